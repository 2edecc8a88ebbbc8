/*
 * Plays a list of level, seed and player combinations on several threads and merges what they find
 * into one summary. The plan is built first, then each worker takes the next index from a shared
 * counter, plays that game on a fresh engine, adds to the atomic totals and records broken rules
 * under one mutex. The same rule broken in many plays becomes one fault that keeps its earliest
 * play in plan terms, not in finishing time. The summary is put together after all workers have
 * joined, so it needs no lock.
 */
#include "SoakRun.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>

#include "playtest/BotPlayer.h"
#include "engine/Resources.h"
#include "game/Game.h"
#include "platform/null/NullPlatform.h"
#include "soak/SoakPlay.h"

namespace cc::soak {

namespace {

// "move 3, frame 41 (at rest): cell 2,5: ..." -> "cell 2,5: ...": one rule broken at different
// moments of different plays is one fault.
// The cell is left out as well ("cell r,c: ..."): one fault shows in whichever cell it strikes.
std::string ruleOf(const std::string& line) {
    // A line with neither prefix, such as "cannot be played: ...", is kept whole, so each
    // different reason counts as a rule of its own.
    std::string rule = line;
    if (rule.starts_with("move "))
        if (const auto colon = rule.find(": "); colon != std::string::npos) rule = rule.substr(colon + 2);
    // The cut starts at the colon and keeps it: "cell 2,5: its piece has no view" becomes "cell
    // r,c: its piece has no view".
    if (rule.starts_with("cell "))
        if (const auto colon = rule.find(": "); colon != std::string::npos) rule = "cell r,c" + rule.substr(colon);
    return rule;
}

// Orders by level, then seed, then player with the bot first. It decides which play stands for a
// fault, so the result does not hang on which thread finished first.
bool before(const SoakGame& a, const SoakGame& b) {
    return a.level != b.level ? a.level < b.level : a.seed != b.seed ? a.seed < b.seed : a.player < b.player;
}

}  // namespace

const char* playerName(Player p) { return p == Player::Bot ? "bot" : "random"; }

// One 64-bit word lets a single atomic store publish the whole game. Level 3, seed 5, random gives
// 3 in the high half and 5 * 2 + 1 = 11 in the low half. The seed keeps its low 31 bits.
std::uint64_t SoakBusy::pack(const SoakGame& g) {
    return (std::uint64_t(std::uint32_t(g.level)) << 32) | ((g.seed & 0x7fffffffu) << 1) |
           (g.player == Player::Random ? 1u : 0u);
}

// The reverse: a low half of 11 gives seed 11 >> 1 = 5, and its last bit, 1, means random.
SoakGame SoakBusy::unpack(std::uint64_t v) {
    return {static_cast<int>(v >> 32), (v & 0xffffffffu) >> 1, (v & 1u) ? Player::Random : Player::Bot};
}

std::vector<SoakGame> soakPlan(const SoakRunOptions& o) {
    std::vector<SoakGame> plan;
    for (int level : o.levels)
        for (std::uint64_t seed : o.seeds) {
            Player p = o.players == SoakRunOptions::Players::Random ? Player::Random : Player::Bot;
            // With both players, seeds 1 to 4 give bot, random, bot, random.
            if (o.players == SoakRunOptions::Players::Both && seed % 2 == 0) p = Player::Random;
            plan.push_back({level, seed, p});
        }
    return plan;
}

SoakSummary runSoak(const SoakRunOptions& options, const std::shared_ptr<ResourceStore>& resources, SoakTotals& totals,
                    SoakBusy& busy, const std::function<void(const SoakGame&, const std::string&)>& onFault) {
    const std::vector<SoakGame> plan = soakPlan(options);
    std::atomic<std::size_t> next{0};
    std::mutex lock;
    std::map<std::string, SoakFault> faults;
    std::vector<std::pair<SoakGame, std::string>> stops;

    // Counts a play once for each rule, however many of its lines break it. The lines must not be
    // empty, since the first one goes to onFault, still under the lock.
    auto record = [&](const SoakGame& g, const std::vector<std::string>& lines) {
        std::lock_guard hold(lock);
        std::vector<std::string> seen;
        for (const std::string& line : lines) {
            const std::string rule = ruleOf(line);
            if (std::find(seen.begin(), seen.end(), rule) != seen.end()) continue;
            seen.push_back(rule);
            SoakFault& f = faults[rule];
            // The example is replaced when an earlier play in the order turns up later in time, so
            // rule, line and game stay from one play.
            if (f.plays == 0 || before(g, f.game)) {
                f.rule = rule;
                f.first = line;
                f.game = g;
            }
            ++f.plays;
        }
        onFault(g, lines.front());
    };

    auto work = [&](int slot) {
        // The atomic step hands each index to one thread; the first index past the end stops the
        // worker.
        for (std::size_t k; (k = next.fetch_add(1)) < plan.size();) {
            const SoakGame& g = plan[k];
            busy.slots[slot] = SoakBusy::pack(g);
            const std::string source = "Levels/" + std::to_string(g.level);
            SoakReport r;
            if (std::optional<std::string> text = resources->readText(ResourceKind::Text, source)) {
                EngineOptions engineOptions;
                engineOptions.seed = g.seed;
                engineOptions.resources = resources;
                // Each play has its own game and platform; the resource store is what the workers
                // share.
                Game game(makeNullPlatform(), std::move(engineOptions));
                SoakOptions o;
                o.maxMoves = options.maxMoves;
                o.seed = g.seed;
                // The bot's choices come from its own source, so the game's draws stay the game's.
                playtest::BotPlayer bot(g.seed * 0x9E3779B97F4A7C15ull + 1);
                if (g.player == Player::Bot)
                    o.choose = [&bot](Board& b, const std::vector<SwapMove>& swaps) {
                        // A move that is not in the list gives swaps.size(), which the soak play
                        // turns into index 0.
                        const SwapMove m = bot.choose(b, swaps);
                        return static_cast<std::size_t>(std::find(swaps.begin(), swaps.end(), m) - swaps.begin());
                    };
                r = soakLevel(game, *text, source, o);
            } else {
                r.problem = source + ": no such level file";
            }
            ++totals.games;
            totals.moves += static_cast<std::uint64_t>(r.moves);
            totals.frames += r.frames;
            // A play that reaches its move limit or stops early is neither won nor lost, so these
            // need not add up to the games.
            if (r.won) ++totals.won;
            else if (r.ended) ++totals.lost;
            if (!r.stopped.empty()) {
                ++totals.stopped;
                std::lock_guard hold(lock);
                stops.emplace_back(g, r.stopped);
            }
            // Put in front so that onFault reports the reason the level could not be played.
            if (!r.problem.empty()) r.violations.insert(r.violations.begin(), "cannot be played: " + r.problem);
            if (!r.violations.empty()) {
                ++totals.faulty;
                record(g, r.violations);
            }
            // Cleared only after a finished play: an exception that leaves the worker keeps the
            // slot set for the report of a dying run.
            busy.slots[slot] = 0;
        }
    };
    // No more threads than plays, but at least one, as this thread works slot 0 itself. `busy`
    // needs a slot for each.
    const int n = std::max(1, std::min<int>(options.threads, static_cast<int>(plan.size())));
    std::vector<std::thread> threads;
    for (int t = 1; t < n; ++t) threads.emplace_back(work, t);
    work(0);
    for (std::thread& t : threads) t.join();

    SoakSummary s;
    s.games = totals.games;
    s.moves = totals.moves;
    s.frames = totals.frames;
    s.won = totals.won;
    s.lost = totals.lost;
    s.stopped = totals.stopped;
    s.faulty = totals.faulty;
    std::vector<int> levels = options.levels;
    // Sorted first because unique drops only neighbouring repeats: 3,1,3 counts as 2 levels.
    std::sort(levels.begin(), levels.end());
    s.levels = static_cast<std::size_t>(std::unique(levels.begin(), levels.end()) - levels.begin());
    for (auto& [rule, f] : faults) s.faults.push_back(f);
    std::sort(s.faults.begin(), s.faults.end(), [](const SoakFault& a, const SoakFault& b) { return before(a.game, b.game); });
    std::sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return before(a.first, b.first); });
    s.stops = std::move(stops);
    return s;
}

}  // namespace cc::soak
