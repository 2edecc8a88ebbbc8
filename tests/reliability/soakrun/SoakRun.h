#pragma once
// The soak run: many soak plays (soak/SoakPlay.h) of real levels, each level with several seeds,
// spread over threads, with the tallies a person watches while it runs and reads at the end.
// Every play is reproduced by its level, seed and player alone.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cc {
class ResourceStore;
}

namespace cc::soak {

// Who chooses the swaps: the playtest bot (goes for targets and specials, so it sets off far more
// specials and wins more often) or an even draw among the standing swaps (finds odd corners).
enum class Player : std::uint8_t { Bot, Random };
const char* playerName(Player p);

struct SoakGame {
    int level = 0;
    std::uint64_t seed = 1;
    Player player = Player::Bot;
};

struct SoakRunOptions {
    std::vector<int> levels;
    std::vector<std::uint64_t> seeds;
    // Both: odd seeds with the bot, even seeds with the even draw.
    enum class Players : std::uint8_t { Bot, Random, Both } players = Players::Both;
    int threads = 1;
    int maxMoves = 200;  // past every level's move limit: a play ends with its level
};

// One broken rule (or a level that cannot be played), with the first play that shows it.
struct SoakFault {
    std::string rule;     // the broken rule without its move and frame
    std::string first;    // the first such line in full
    SoakGame game;        // the play that reproduces it (the smallest level, then seed)
    int plays = 0;        // plays that broke it
};

struct SoakTotals {
    std::atomic<std::uint64_t> games{0}, moves{0}, frames{0}, won{0}, lost{0}, stopped{0}, faulty{0};
};

struct SoakSummary {
    std::uint64_t games = 0, moves = 0, frames = 0, won = 0, lost = 0, stopped = 0, faulty = 0;
    std::size_t levels = 0;
    std::vector<SoakFault> faults;  // by rule, in order of the play that reproduces each
    std::vector<std::pair<SoakGame, std::string>> stops;  // plays stopped early, and why
};

// What each thread plays right now (level << 32 | seed << 1 | player, 0 when idle), for a report
// of a play that dies in the sanitizers.
struct SoakBusy {
    explicit SoakBusy(int threads) : slots(new std::atomic<std::uint64_t>[static_cast<std::size_t>(threads)]), count(threads) {
        for (int i = 0; i < threads; ++i) slots[i] = 0;
    }
    std::unique_ptr<std::atomic<std::uint64_t>[]> slots;
    int count;
    static std::uint64_t pack(const SoakGame& g);
    static SoakGame unpack(std::uint64_t v);
};

// The plays of a run: every level with every seed, levels outermost.
std::vector<SoakGame> soakPlan(const SoakRunOptions& options);

// Plays them all; `totals` and `busy` are updated as plays finish and start (read them from
// another thread for progress); `onFault` is called, under a lock, for each faulty play.
SoakSummary runSoak(const SoakRunOptions& options, const std::shared_ptr<ResourceStore>& resources, SoakTotals& totals,
                    SoakBusy& busy, const std::function<void(const SoakGame&, const std::string&)>& onFault);

}  // namespace cc::soak
