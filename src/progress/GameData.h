#pragma once
// GameData: the player's progress record (coins, the highest opened level, the stock of the eight
// boosters, the total score, and the best score and stars of each level played) and the only
// reader and writer of the progress file "cookie.dat". Every saver writes the file at once;
// savers of counters also pass the new value to the cloud controller. The Game owns one, created
// at start-up; it survives scene changes.
//
// The file is never a casualty: writes are atomic (the FileStore replaces it whole), a write that
// fails keeps the last good file and the values in memory, and a damaged file is copied aside
// under a dated name before anything is written over it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/LevelRecord.h"

namespace cc {

class Game;

class GameData {
public:
    // The creation steps: starting values from the configuration, then the file is loaded (or,
    // when there is none, written with the starting values), then the total score is brought up
    // to date.
    explicit GameData(Game& game);

    // --- counters: each saver sets the value, writes the file, and forwards counters to the cloud ---
    int GetPlayerCoin() const { return playerCoin; }
    void SavePlayerCoin(int coin);
    int GetSingleBreaker() const { return singleBreaker; }
    void SaveSingleBreaker(int number);
    int GetRowBreaker() const { return rowBreaker; }
    void SaveRowBreaker(int number);
    int GetColumnBreaker() const { return columnBreaker; }
    void SaveColumnBreaker(int number);
    int GetRainbowBreaker() const { return rainbowBreaker; }
    void SaveRainbowBreaker(int number);
    int GetOvenBreaker() const { return ovenBreaker; }
    void SaveOvenBreaker(int number);
    int GetBeginFiveMoves() const { return beginFiveMoves; }
    void SaveBeginFiveMoves(int number);
    int GetBeginRainbow() const { return beginRainbow; }
    void SaveBeginRainbow(int number);
    int GetBeginBombBreaker() const { return beginBombBreaker; }
    void SaveBeginBombBreaker(int number);
    // These two are not sent to the cloud by their savers.
    int GetOpendedLevel() const { return openedLevel; }
    void SaveOpendedLevel(int level);
    int GetTotalScores() const { return totalLevelsScore; }
    void SaveTotalScores(int number);

    // --- level results ---
    // The first record's "level_score" / "level_star" for the level; 0 when there is none.
    int GetLevelScore(int level) const;
    int GetLevelStar(int level) const;
    // Raises the level's best score and, independently, its best stars (or adds a record).
    // Does not write the file: the caller does. `parseValue` is not used.
    void SaveLevelStatistics(int level, int score, int star, int parseValue);
    // Sets score, stars and "level_parseStatus" whatever they were (a new record gets no
    // "level_parseStatus"). Does not write the file.
    void SaveLevelStatisticsRemove(int level, int score, int star, int parseValue);
    // Raises the total to the sum of the best scores of levels 1 to the opened level and writes
    // the file; a smaller sum leaves the total as it is.
    void Update_All_Scores();
    // The level records in the order they were added.
    const std::vector<LevelRecord>& levelRecords() const { return levelStatistics; }

    // --- the file ---
    // The text of a normal save (an opened level of 0 becomes 1 first).
    std::string PrepareGameData();
    // Writes `jsonString` in its wrapper as the progress file. False when it could not be written
    // (one log line per run of failures); the last good file and the values in memory stay.
    bool SaveGameData(std::string_view jsonString);
    // Reads the file into the fields; nullopt when there is none or it holds no wrapped text.
    // A damaged file is read as far as it is sound and then copied aside; loading writes nothing
    // over it.
    std::optional<std::string> LoadGameData();
    // The text of a reset: 50 coins, 2 of each booster, total 0, the opened level and the current
    // records. Changes no field (but an opened level of 0 becomes 1).
    std::string ResetGameDataValues();
    // Zeroes the records of levels 1 to the opened level, opens level 1 only and writes the reset.
    // Coins and stock in memory are left for the caller to reload from the file.
    void ResetData();

    // The names under which damaged files are kept: "cookie.dat.damaged-" + local date and time.
    static constexpr std::string_view kDamagedPrefix = "cookie.dat.damaged-";

private:
    struct Damage {
        std::string reason;
        std::optional<std::string> bytes;  // nullopt when the file could not even be read
    };

    void saveCounter(int& field, int value, std::string_view cloudKey);
    void normalSave() { SaveGameData(PrepareGameData()); }
    LevelRecord* findRecord(int level);
    const LevelRecord* findRecord(int level) const;
    // Notes a damaged file found by the loader and tries at once to keep it aside.
    void damaged(std::string reason, std::optional<std::string> bytes);
    // Copies (or, unreadable, moves) a damaged file aside; true once it is safe to write over it.
    // Logs the damage when `atLoad`, and the late keeping-aside otherwise.
    bool keepDamagedAside(bool atLoad);
    std::string freeDamagedName() const;

    Game& game_;
    std::optional<Damage> damage_;  // a damaged "cookie.dat" not yet kept aside
    bool writeFailing_ = false;

    int playerCoin = 0;
    int openedLevel = 1;
    int totalLevelsScore = 0;
    int singleBreaker = 0, rowBreaker = 0, columnBreaker = 0, rainbowBreaker = 0, ovenBreaker = 0;
    int beginFiveMoves = 0, beginRainbow = 0, beginBombBreaker = 0;
    std::vector<LevelRecord> levelStatistics;
};

}  // namespace cc
