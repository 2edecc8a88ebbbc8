/*
 * Runs a game on real file and settings stores and performs numbered saves without end, reporting
 * each number on a descriptor once its save calls have returned. runChild builds the game, reports
 * kStarted, then loops: opAt gives the operation for a number, perform carries it out, report
 * sends the number. If the process dies between a save and its report, that save may be on disk
 * although its number was never sent. The loop ends by itself only when a save logs a line or a
 * report cannot be written.
 */
#include "CrashChild.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "SaveSchedule.h"
#include "game/Game.h"
#include "platform/desktop/DesktopFileStore.h"
#include "platform/desktop/SqliteSettingsStore.h"
#include "platform/null/NullPlatform.h"
#include "progress/GameData.h"

namespace cc::crashtest {

namespace {

// Echoes each line to standard error and counts them: a save must log nothing.
class ChildLog : public Log {
public:
    void write(std::string_view line) override {
        std::fprintf(stderr, "crashtest child %d: %.*s\n", static_cast<int>(::getpid()), static_cast<int>(line.size()),
                     line.data());
        lines.fetch_add(1);
    }
    std::atomic<int> lines{0};
};

// Sends the tag and then w in eight bytes, low byte first: 300 goes out as 0x2C, 0x01 and six
// zeros.
void report(int fd, char tag, std::uint64_t w) {
    char buf[kReportSize];
    buf[0] = tag;
    for (int i = 0; i < 8; ++i) buf[1 + i] = static_cast<char>((w >> (8 * i)) & 0xFF);
    for (;;) {
        const ssize_t n = ::write(fd, buf, sizeof buf);
        if (n == static_cast<ssize_t>(sizeof buf)) return;
        if (n < 0 && errno == EINTR) continue;
        // A short write ends here too, since sending the whole buffer again would shift every
        // record after it for the reader.
        std::perror("crashtest child: report");
        ::_exit(4);
    }
}

void perform(Game& game, const SaveOp& op) {
    GameData& data = game.gameData();
    SettingsStore& settings = game.settings();
    using Saver = void (GameData::*)(int);
    // For a Booster operation op.level is the index into this table, so it must be 0 to 7, and the
    // order matters: 1 calls SaveRowBreaker.
    static constexpr Saver boosters[] = {
        &GameData::SaveSingleBreaker, &GameData::SaveRowBreaker,     &GameData::SaveColumnBreaker,
        &GameData::SaveRainbowBreaker, &GameData::SaveOvenBreaker,   &GameData::SaveBeginFiveMoves,
        &GameData::SaveBeginRainbow,  &GameData::SaveBeginBombBreaker,
    };
    switch (op.kind) {
        case SaveOp::Kind::Coins: data.SavePlayerCoin(op.value); break;
        case SaveOp::Kind::OpenedLevel: data.SaveOpendedLevel(op.value); break;
        case SaveOp::Kind::Booster: (data.*boosters[op.level])(op.value); break;
        case SaveOp::Kind::LevelResult:
            // As the win screen does: the record first, then one write of the whole file.
            data.SaveLevelStatistics(op.level, op.value, op.star, 0);
            data.SaveGameData(data.PrepareGameData());
            break;
        case SaveOp::Kind::SettingInt: settings.setInt(kStepKey, op.value); break;
        case SaveOp::Kind::SettingFloat: settings.setFloat(kTimerKey, op.number); break;
        case SaveOp::Kind::SettingText: settings.setString(kNoteKey, op.text); break;
        case SaveOp::Kind::SettingRemove: settings.deleteKey(kNoteKey); break;
    }
}

}  // namespace

int runChild(const std::filesystem::path& folder, std::uint64_t resume, int reportFd) {
    auto log = std::make_unique<ChildLog>();
    // Taken before the pointer is moved into the platform; the object itself stays where it is, so
    // the loop can go on reading its count.
    ChildLog& lines = *log;
    Platform platform = makeNullPlatform();
    platform.files = std::make_unique<DesktopFileStore>(folder, lines);
    platform.settings = std::make_unique<SqliteSettingsStore>(folder / "settings.db", lines);
    platform.log = std::move(log);
    Game game(std::move(platform));
    report(reportFd, kStarted, resume);

    for (std::uint64_t w = resume + 1;; ++w) {
        // Read anew for each operation, so lines logged while the game was starting do not count
        // against a save.
        const int before = lines.lines.load();
        perform(game, opAt(w));
        // Returns before the report, so a save that logged something is never announced as
        // committed.
        if (lines.lines.load() != before) {
            std::fprintf(stderr, "crashtest child: operation %llu logged a problem\n",
                         static_cast<unsigned long long>(w));
            return 3;
        }
        report(reportFd, kCommitted, w);
    }
}

}  // namespace cc::crashtest
