#pragma once
// The crash test's plan of play. Operation w (1, 2, 3, ...) is one durable save, fixed by w
// alone: a coin count, an opened level, a level result or a booster stock through the savers of
// GameData (each writes "cookie.dat"), or a stored setting set or removed through the settings
// store (each its own committed write). The child process carries the operations out through the
// game; the checker applies them to SaveModel, a plain copy of what the two files must hold, and
// so knows exactly what the disk holds after any operation.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cc::crashtest {

// The stored settings the plan writes, one of each kind.
inline constexpr const char* kStepKey = "crashtest_step";    // integer: the operation number
inline constexpr const char* kTimerKey = "crashtest_timer";  // floating-point
inline constexpr const char* kNoteKey = "crashtest_note";    // text of varying length, sometimes removed

struct SaveOp {
    enum class Kind { Coins, OpenedLevel, LevelResult, Booster, SettingInt, SettingFloat, SettingText, SettingRemove };
    Kind kind = Kind::Coins;
    int value = 0;  // coins, opened level, score, stock or setting
    int level = 0;  // LevelResult: the level; Booster: which of the eight stocks (GameData's order)
    int star = 0;   // LevelResult
    float number = 0;
    std::string text;
};

SaveOp opAt(std::uint64_t w);

// What "cookie.dat" and the plan's stored settings hold. Records are in file order, each as the
// (key, value) entries GameData keeps.
struct SaveModel {
    bool fileExists = false;
    int coins = 0, openedLevel = 1, totalScore = 0;
    std::array<int, 8> boosters{};  // single, row, column, rainbow, oven, five moves, rainbow, bomb
    std::vector<std::vector<std::pair<std::string, int>>> records;
    std::optional<int> step;
    std::optional<float> timer;
    std::optional<std::string> note;

    friend bool operator==(const SaveModel&, const SaveModel&) = default;
};

// Whether two states leave the same bytes' worth of meaning on disk: without a progress file its
// fields (the values the first write will have) do not count.
bool sameOnDisk(const SaveModel& a, const SaveModel& b);

// The starting values of a first run: no file yet, GameData's configured starting values kept for
// the first write.
SaveModel emptyFolder(int startCoins, int startOpenedLevel, int startBoosterStock);

void apply(SaveModel& m, const SaveOp& op);
// What a start of the game does to the disk before the first operation: the very first start
// writes the starting values; every start raises the total score to the sum of the best scores of
// the opened levels when that sum is larger (and writes the file then).
void applyStartup(SaveModel& m);

// One line per field, for failure messages.
std::string describe(const SaveModel& m);

}  // namespace cc::crashtest
