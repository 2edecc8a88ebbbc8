// cc_soaktest: the soak run from the command line (`make soak`, and a sample among the tests).
//   cc_soaktest [--levels 1-500,999] [--seeds 4 | --seeds 5-8] [--player both|bot|random]
//               [--threads N] [--moves N] [--progress SECONDS]
// Prints progress while it plays and a summary at the end: levels, games, moves, frames, and each
// broken rule with the level, seed and player that reproduce it. Exit 0 clean, 1 faults, 2 usage.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "SoakRun.h"
#include "engine/Engine.h"
#include "engine/Resources.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer by a macro, Clang through __has_feature. The Clang test sits
// on a nested line because a compiler without __has_feature could not parse it.
#define CC_SOAK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CC_SOAK_SANITIZED 1
#endif
#endif
#ifdef CC_SOAK_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using namespace cc::soak;

// What the sanitizers' death and std::terminate report on: the run's threads and their plays.
// A process has one soak run, and a dying process can only reach it through this.
SoakBusy* gBusy = nullptr;
// Replaced by argv[0] at start, so the commands printed for reproducing a play name the program as
// it was called.
const char* gProgram = "cc_soaktest";

// The single seed is written as a range, "5-5", because a plain "5" would mean seeds 1 to 5. The
// player is named because the default would choose it by odd or even seed.
std::string reproduce(const SoakGame& g) {
    return std::string(gProgram) + " --levels " + std::to_string(g.level) + " --seeds " + std::to_string(g.seed) + "-" +
           std::to_string(g.seed) + " --player " + playerName(g.player);
}

// Lists the play of every busy thread, since nothing here tells which of them caused the death. It
// prints nothing before the slots exist or after the run has ended.
void reportDying() {
    if (!gBusy) return;
    std::fprintf(stderr, "soak: died while playing:\n");
    for (int i = 0; i < gBusy->count; ++i)
        if (const std::uint64_t v = gBusy->slots[i].load(); v != 0) {
            const SoakGame g = SoakBusy::unpack(v);
            std::fprintf(stderr, "soak:   level %d seed %llu (%s): %s\n", g.level,
                         static_cast<unsigned long long>(g.seed), playerName(g.player), reproduce(g).c_str());
        }
}

// Takes plain digits only, with no sign or space. The limit of 12 digits keeps the sum far inside
// long long. On failure `out` may hold a part of the number, so callers must give up; range checks
// are theirs too.
bool number(std::string_view s, long long& out) {
    if (s.empty() || s.size() > 12) return false;
    out = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

// "1-500,999" or "1-500/50" (every 50th), each level once; false on anything else.
bool parseLevels(std::string_view s, std::vector<int>& out) {
    while (!s.empty()) {
        const auto comma = s.find(',');
        std::string_view part = s.substr(0, comma);
        s = comma == std::string_view::npos ? std::string_view{} : s.substr(comma + 1);
        long long step = 1;
        // The step is cut off before the dash is looked for, so "1-500/50" leaves "1-500" for the
        // range. A step below 1 is refused, as the loop would never end.
        if (const auto slash = part.find('/'); slash != std::string_view::npos) {
            if (!number(part.substr(slash + 1), step) || step < 1) return false;
            part = part.substr(0, slash);
        }
        long long a = 0, b = 0;
        const auto dash = part.find('-');
        if (!number(part.substr(0, dash), a)) return false;
        // A lone number is a range of one. When there is no dash, substr(0, npos) above takes the
        // whole part.
        b = a;
        if (dash != std::string_view::npos && !number(part.substr(dash + 1), b)) return false;
        // Checked before the loop, so a huge range cannot fill the list and each level fits an
        // int.
        if (a < 1 || b < a || b > 100000) return false;
        // "1-500/50" gives 1, 51 and so on up to 451, ten levels; 500 is not among them. A
        // repeated level keeps its first place in the list.
        for (long long l = a; l <= b; l += step)
            if (std::find(out.begin(), out.end(), static_cast<int>(l)) == out.end()) out.push_back(static_cast<int>(l));
    }
    return !out.empty();
}

// "4" (seeds 1 to 4) or "5-8".
bool parseSeeds(std::string_view s, std::vector<std::uint64_t>& out) {
    // With a = 1 preset, a plain count needs only b: "4" becomes 1 to 4. A count of 0 then fails
    // below as b < a.
    long long a = 1, b = 0;
    const auto dash = s.find('-');
    if (dash == std::string_view::npos) {
        if (!number(s, b)) return false;
    } else if (!number(s.substr(0, dash), a) || !number(s.substr(dash + 1), b)) {
        return false;
    }
    // The upper limit is the 31 bits that SoakBusy::pack keeps of a seed; a larger one would be
    // reported wrongly when a play dies.
    if (a < 1 || b < a || b > 0x7fffffff) return false;
    for (long long x = a; x <= b; ++x) out.push_back(static_cast<std::uint64_t>(x));
    return true;
}

// Returns the usage exit code so that main can print and leave in one statement.
int usage(const char* why) {
    std::fprintf(stderr,
                 "cc_soaktest: %s\nusage: cc_soaktest [--levels 1-500,999] [--seeds N|A-B] [--player both|bot|random]\n"
                 "                   [--threads N] [--moves N] [--progress SECONDS]\n",
                 why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    gProgram = argv[0];
    SoakRunOptions options;
    std::string levels = "1-500,999", seeds = "4";
    long long threads = std::thread::hardware_concurrency(), moves = options.maxMoves, progress = 10;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Every option takes a value, so a lone last argument is refused before its name is looked
        // at. The loop moves on by two for each option.
        if (i + 1 >= argc) return usage(("missing value for " + std::string(a)).c_str());
        const std::string_view v = argv[++i];
        // Kept as text and parsed after the loop, so the defaults take the same path and a
        // repeated option replaces the earlier one.
        if (a == "--levels") levels = v;
        else if (a == "--seeds") seeds = v;
        else if (a == "--player") {
            if (v == "both") options.players = SoakRunOptions::Players::Both;
            else if (v == "bot") options.players = SoakRunOptions::Players::Bot;
            else if (v == "random") options.players = SoakRunOptions::Players::Random;
            else return usage("--player is both, bot or random");
        } else if (a == "--threads") {
            if (!number(v, threads) || threads < 1 || threads > 1024) return usage("--threads needs 1 to 1024");
        } else if (a == "--moves") {
            if (!number(v, moves) || moves < 1 || moves > 100000) return usage("--moves needs 1 to 100000");
        } else if (a == "--progress") {
            if (!number(v, progress) || progress < 1) return usage("--progress needs whole seconds, 1 or more");
        } else {
            return usage(("unknown option " + std::string(a)).c_str());
        }
    }
    if (!parseLevels(levels, options.levels)) return usage("--levels takes numbers and ranges: 1-500,999 or 1-500/50");
    if (!parseSeeds(seeds, options.seeds)) return usage("--seeds takes a count (4) or a range (5-8)");
    options.threads = static_cast<int>(threads);
    options.maxMoves = static_cast<int>(moves);

    // One slot for each thread that runSoak may start. It must be in place before the handlers
    // below are set, as they read it through gBusy.
    SoakBusy busy(options.threads);
    gBusy = &busy;
#ifdef CC_SOAK_SANITIZED
    __sanitizer_set_death_callback(reportDying);
#endif
    // An exception that leaves a worker thread ends here, with its play still in its slot. A
    // terminate handler must not return, hence the abort.
    std::set_terminate([] {
        reportDying();
        std::abort();
    });

    // Built here only for its size; runSoak builds the same plan from the same options.
    const std::size_t planned = soakPlan(options).size();
    std::printf("soak: %zu levels x %zu seeds = %zu games on %d threads\n", options.levels.size(), options.seeds.size(),
                planned, options.threads);
    // Flushed so that the line is out even when stdout is a pipe or file and a play then kills the
    // process.
    std::fflush(stdout);

    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };
    SoakTotals totals;
    std::mutex printing;
    std::condition_variable finished;
    bool done = false;
    // Wakes once per progress interval. A timeout with `done` unset prints a line, and setting
    // `done` ends the loop at once. The mutex is free while it waits and held while it prints, so
    // fault lines do not mix with progress lines.
    std::thread reporter([&] {
        std::unique_lock hold(printing);
        while (!finished.wait_for(hold, std::chrono::seconds(progress), [&] { return done; })) {
            const double t = seconds();
            // The rate is the average since the start: 120 games in 60 s is 2 per second, so with
            // 400 planned the other 280 need about 140 s. Until a game finishes the rate is 0 and
            // the estimate prints as 0.
            const double rate = static_cast<double>(totals.games) / t;
            std::printf("soak: %llu/%zu games, %llu faulty, %.1f games/s, %.0f s, about %.0f s to go\n",
                        static_cast<unsigned long long>(totals.games.load()), planned,
                        static_cast<unsigned long long>(totals.faulty.load()), rate, t,
                        rate > 0 ? static_cast<double>(planned - totals.games) / rate : 0.0);
            std::fflush(stdout);
        }
    });

    const SoakSummary s = runSoak(options, std::make_shared<cc::ResourceStore>(cc::defaultResourceRoot()), totals, busy,
                                  [&](const SoakGame& g, const std::string& line) {
                                      // This runs inside runSoak's own lock. The reporter takes
                                      // only the printing mutex, so the two cannot wait for each
                                      // other.
                                      std::lock_guard hold(printing);
                                      std::printf("soak: FAULT level %d seed %llu (%s): %s\n", g.level,
                                                  static_cast<unsigned long long>(g.seed), playerName(g.player),
                                                  line.c_str());
                                      std::fflush(stdout);
                                  });
    {
        // Set under the mutex, or the reporter could test `done`, miss the notification and sleep
        // a whole interval more.
        std::lock_guard hold(printing);
        done = true;
    }
    finished.notify_all();
    // Joined before the summary, so no progress line lands in it and the thread cannot outlive the
    // locals it refers to.
    reporter.join();
    // The slots go away with main, so the handlers must not reach them any more.
    gBusy = nullptr;

    const double t = seconds();
    std::printf("soak: %zu levels, %llu games, %llu moves, %llu frames in %.1f s (%.1f games/s)\n", s.levels,
                static_cast<unsigned long long>(s.games), static_cast<unsigned long long>(s.moves),
                static_cast<unsigned long long>(s.frames), t, static_cast<double>(s.games) / t);
    std::printf("soak: %llu won, %llu lost, %llu stopped with no standing swap, %llu with broken rules\n",
                static_cast<unsigned long long>(s.won), static_cast<unsigned long long>(s.lost),
                static_cast<unsigned long long>(s.stopped), static_cast<unsigned long long>(s.faulty));
    // With 13 stopped plays, ten are listed and the last line says 3 more.
    constexpr std::size_t kStopsShown = 10;
    for (std::size_t k = 0; k < s.stops.size() && k < kStopsShown; ++k)
        std::printf("soak:   stopped: level %d seed %llu (%s): %s\n", s.stops[k].first.level,
                    static_cast<unsigned long long>(s.stops[k].first.seed), playerName(s.stops[k].first.player),
                    s.stops[k].second.c_str());
    if (s.stops.size() > kStopsShown) std::printf("soak:   stopped: %zu more\n", s.stops.size() - kStopsShown);
    // The exit code depends on faults alone: plays that stopped without a swap still give 0.
    if (s.faults.empty()) {
        std::printf("soak: no broken rule\n");
        return 0;
    }
    std::printf("soak: %zu broken rules:\n", s.faults.size());
    // Each fault gives the rule, how many plays broke it, the full line from its earliest play and
    // the command that runs that play again.
    for (const SoakFault& f : s.faults)
        std::printf("soak:   %s\nsoak:     %d plays; first at level %d seed %llu (%s): %s\nsoak:     reproduce: %s\n",
                    f.rule.c_str(), f.plays, f.game.level, static_cast<unsigned long long>(f.game.seed),
                    playerName(f.game.player), f.first.c_str(), reproduce(f.game).c_str());
    return 1;
}
