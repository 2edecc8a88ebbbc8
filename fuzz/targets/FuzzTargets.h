#pragma once
// The fuzz targets: one entry per parser of input from outside the program, each taking the raw
// bytes of one file or answer. libFuzzer drives them (fuzz/FuzzMain.cpp); the regression test
// runs the saved crash inputs of tests/fixtures/fuzz/<name>/ and the seeds through the same
// entries. Each returns 0; a fault aborts.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace cc::fuzz {

// A level file ("Levels/<n>") through the level loader, then the draws and codes it feeds.
int fuzzLevelFile(const std::uint8_t* data, std::size_t size);
// The bytes of "cookie.dat" as the game starts on them: wrapper, JSON, the start-up writes.
int fuzzProgressFile(const std::uint8_t* data, std::size_t size);
// The text inside the wrapper of "cookie.dat", wrapped soundly, so the fuzzer works on the JSON.
int fuzzProgressJson(const std::uint8_t* data, std::size_t size);
// A template read, instantiated, animated and hit-tested.
int fuzzTemplate(const std::uint8_t* data, std::size_t size);
// The build's configuration files: "config/Configure", "config/Ads", "config/Attribution",
// "config/DailyRewards".
int fuzzConfigFiles(const std::uint8_t* data, std::size_t size);
// A remote-config document through the remote ad settings.
int fuzzRemoteConfig(const std::uint8_t* data, std::size_t size);
// The local store's files in the data folder: pending purchases, the tester's overrides, and the
// purchase ledger.
int fuzzPurchaseFiles(const std::uint8_t* data, std::size_t size);
// Stored moments: tick texts, round-trip and US general date-time texts.
int fuzzStoredMoments(const std::uint8_t* data, std::size_t size);
// A replay file of the headless runner, read and written back.
int fuzzReplayFile(const std::uint8_t* data, std::size_t size);

struct FuzzTarget {
    std::string_view name;
    int (*run)(const std::uint8_t*, std::size_t);
};

inline constexpr FuzzTarget kFuzzTargets[] = {
    {"level_file", fuzzLevelFile},       {"progress_file", fuzzProgressFile}, {"progress_json", fuzzProgressJson},
    {"template", fuzzTemplate},          {"config_files", fuzzConfigFiles},   {"remote_config", fuzzRemoteConfig},
    {"purchase_files", fuzzPurchaseFiles}, {"stored_moments", fuzzStoredMoments}, {"replay_file", fuzzReplayFile},
};

}  // namespace cc::fuzz
