#pragma once
// Runs many playouts of many levels on several threads: each thread takes the next game from a
// shared counter and plays it in its own Game, so games never share state (only each level's
// parsed file, read-only). Seeds depend only on the level, the game's index and the base seed, so
// a run is repeatable whatever the thread count.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Playout.h"

namespace cc::playtest {

struct LevelJob {
    int level = 0;
    std::string text;  // the level file
    PlayoutOptions options;
};

struct RunSettings {
    int playouts = 1000;
    int threads = 10;
    std::uint64_t seed = 1;
    // Called now and then from one thread with the games finished and the total.
    std::function<void(std::size_t done, std::size_t total)> progress;
};

// Results per job, each with `playouts` games in index order.
std::vector<std::vector<PlayoutResult>> runPlayouts(const std::vector<LevelJob>& jobs, const RunSettings& settings,
                                                    const std::shared_ptr<ResourceStore>& resources);
std::uint64_t playoutSeed(std::uint64_t base, int level, int index);

}  // namespace cc::playtest
