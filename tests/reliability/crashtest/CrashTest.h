#pragma once
// The checker side of the crash test: starts the child again and again on one data folder,
// kills it with SIGKILL at a random instant (drawn from the test's own seeded generator), and
// after each kill reads the folder as the next start would. The progress file and the settings
// must together hold exactly the state before the operation in flight or after it; anything
// else (a lost save, a torn or mixed file, a database that needs recovery) fails the run.

#include <cstdint>
#include <filesystem>

namespace cc::crashtest {

struct CrashTestOptions {
    std::uint64_t kills = 1000;
    std::uint64_t seed = 13;
    std::filesystem::path folder;      // lanes in folder/lane-<n>; empty: fresh folders in memory (/dev/shm)
    int maxDelayMicros = 4000;         // after the child has started
    int earlyKillOneIn = 8;            // this share of kills lands during the game's start instead
    std::uint64_t freshFolderEvery = 250;  // start over from an empty folder (a first run) this often
    int lanes = 4;                     // independent folders tested side by side, each by its own process
    bool verbose = false;
};

// 0 when every kill left a sound state; prints a summary line either way. Lane n uses seed + n.
int runCrashTest(const CrashTestOptions& options);

}  // namespace cc::crashtest
