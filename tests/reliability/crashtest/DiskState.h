#pragma once
// Reads what a killed child left in its data folder the way the next start of the game reads it:
// "cookie.dat" through GameData's loader (on a headless probe game, so the folder is not
// touched), and the settings database through the SQLite settings store (on a copy of the
// database and its journal, so a hot journal is rolled back in the copy only). Anything that is
// not a clean load is a problem: a damaged or unwrappable progress file, a database that is moved
// aside or unusable, a value of the wrong kind, temporary files piling up.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "SaveSchedule.h"
#include "platform/null/NullPlatform.h"

namespace cc {
class Game;
}

namespace cc::crashtest {

struct Leftovers {
    int tempFiles = 0;   // half-written progress files of a killed write
    bool hotJournal = false;  // a settings transaction cut short
};

class DiskState {
public:
    // `scratchBase`: where the copies of the database are opened.
    explicit DiskState(const std::filesystem::path& scratchBase);
    ~DiskState();

    // The state in `folder`, or nullopt with `problem` set.
    std::optional<SaveModel> read(const std::filesystem::path& folder, std::string& problem, Leftovers& left);
    // The starting values a first run writes (from the game's configuration).
    SaveModel startingState() const;

private:
    bool readProgress(const std::string& bytes, SaveModel& m, std::string& problem);
    bool readSettings(const std::filesystem::path& folder, SaveModel& m, std::string& problem);

    NullPlatformParts parts_;
    std::unique_ptr<Game> probe_;
    std::filesystem::path scratch_;
};

}  // namespace cc::crashtest
