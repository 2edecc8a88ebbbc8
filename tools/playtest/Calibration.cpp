#include "Calibration.h"

#include <algorithm>
#include <cmath>

#include "Runner.h"
#include "levelgen/DesignTable.h"
#include "levelgen/LevelSet.h"
#include "levelgen/LevelWriter.h"
#include "levelgen/TargetCurve.h"

namespace cc::playtest {

// Sweeps m upwards over the sorted completion moves, so k only grows and counts the games done
// within m moves. With {5, 7, 7, 9}, 4 games and target 0.7, m = 7 gives 3 / 4 = 0.75, the
// closest. Games that never completed are absent from the list but still count in `games`.
int movesForTarget(std::vector<int> completedAt, int games, double target, int budget) {
    std::sort(completedAt.begin(), completedAt.end());
    int best = budget;
    double bestGap = 2;
    std::size_t k = 0;
    for (int m = 3; m <= budget; ++m) {
        while (k < completedAt.size() && completedAt[k] <= m) ++k;
        const double rate = games ? static_cast<double>(k) / games : 0;
        const double gap = std::abs(rate - target);
        // The margin makes a tie keep the smaller m, whatever the rounding error in the two gaps.
        if (gap < bestGap - 1e-12) {
            bestGap = gap;
            best = m;
        }
    }
    return best;
}

std::array<int, 3> starScores(const std::vector<int>& s) {
    // Rounds down to a ten but not below 10, so a lowest win of 7 still gives a threshold above
    // zero.
    auto tens = [](int v) { return std::max(10, v / 10 * 10); };
    if (s.empty()) return {1000, 2000, 3000};
    std::array<int, 3> stars = {tens(s.front()), tens(percentile(s, 0.5)), tens(percentile(s, 0.8))};
    // Thresholds that land on the same ten are pushed apart in order: 1230, 1230, 1230 becomes
    // 1230, 1240, 1250. The third is compared after the second has been raised.
    if (stars[1] <= stars[0]) stars[1] = stars[0] + 10;
    if (stars[2] <= stars[1]) stars[2] = stars[1] + 10;
    return stars;
}

int starsFor(int score, const std::array<int, 3>& stars) {
    return score < stars[0] ? 0 : score < stars[1] ? 1 : score < stars[2] ? 2 : 3;
}

std::vector<LevelReport> calibrateLevels(const std::vector<int>& numbers, levels::TuningTable& tuning,
                                         const CalibrationSettings& settings, const std::shared_ptr<ResourceStore>& resources,
                                         long long& gamesPlayed) {
    auto say = [&](const std::string& s) {
        if (settings.log) settings.log(s);
    };
    std::vector<levels::LevelSpec> specs;
    // A level that cannot be built is logged and dropped, so a position in specs or in the
    // returned reports need not match one in `numbers`.
    for (int n : numbers) {
        std::string error;
        auto spec = levels::makeLevel(n, settings.designSeed, tuning, error);
        if (!spec) {
            say("level " + std::to_string(n) + ": " + error);
            continue;
        }
        specs.push_back(*spec);
    }
    RunSettings run;
    run.playouts = settings.playouts;
    run.threads = settings.threads;
    run.progress = [&](std::size_t done, std::size_t total) {
        if (done % 20000 == 0 || done == total) say("  " + std::to_string(done) + " / " + std::to_string(total) + " games");
    };
    // 1. The budget pass. A generated level the bot cannot win often enough even with the whole
    //    budget asks for less (its targets, and the blockers placed for them, scaled down) and is
    //    played again.
    std::vector<std::vector<PlayoutResult>> budget(specs.size());
    std::vector<std::size_t> todo(specs.size());
    for (std::size_t k = 0; k < specs.size(); ++k) todo[k] = k;
    for (int round = 0; round < 6 && !todo.empty(); ++round) {
        say("budget pass " + std::to_string(round + 1) + ": " + std::to_string(todo.size()) + " levels, " +
            std::to_string(settings.moveBudget) + " moves each");
        std::vector<LevelJob> jobs;
        for (std::size_t k : todo) {
            LevelJob j{specs[k].number, levels::levelFileText(specs[k]), {}};
            j.options.moves = settings.moveBudget;
            j.options.stopAtCompletion = true;
            jobs.push_back(std::move(j));
        }
        // A new base seed each round gives a changed level different games.
        run.seed = settings.playSeed + static_cast<std::uint64_t>(round) * 7919;
        auto results = runPlayouts(jobs, run, resources);
        gamesPlayed += static_cast<long long>(jobs.size()) * settings.playouts;
        std::vector<std::size_t> again;
        for (std::size_t q = 0; q < todo.size(); ++q) {
            const std::size_t k = todo[q];
            budget[k] = std::move(results[q]);
            const int n = specs[k].number;
            int played = 0, won = 0;
            for (const PlayoutResult& r : budget[k]) {
                // Broken games count neither as played nor as won; stuck ones stay in the rate as
                // not won.
                played += r.broken ? 0 : 1;
                won += !r.broken && r.completed ? 1 : 0;
            }
            const double rate = played ? static_cast<double>(won) / played : 0;
            const double target = levels::targetPassRate(n);
            levels::LevelTuning& t = tuning[n];
            if (t.moves == 0) t = {settings.moveBudget, {500, 1500, 3000}, 100};
            // A little above the target, so the moves chosen stay inside the budget.
            if (n <= 6 || rate >= target + 0.05 || t.amountPercent <= 10) continue;
            // Far below the target the cut is steeper: at target 0.7, a rate of 0.3 takes 100 to
            // 70, and then a rate of 0.6 takes 70 to 59 (integer division). t refers into the
            // table, so makeLevel below is given the new amount.
            t.amountPercent = std::max(10, t.amountPercent * (rate < target / 2 ? 70 : 85) / 100);
            std::string error;
            if (auto spec = levels::makeLevel(n, settings.designSeed, tuning, error)) {
                specs[k] = *spec;
                again.push_back(k);
                say("level " + std::to_string(n) + ": " + std::to_string(static_cast<int>(rate * 100)) +
                    "% at the budget, asks for " + std::to_string(t.amountPercent) + "% of its targets");
            }
        }
        todo = again;
    }
    std::vector<int> moves(specs.size());
    for (std::size_t k = 0; k < specs.size(); ++k) {
        std::vector<int> done;
        int played = 0;
        for (const PlayoutResult& r : budget[k]) {
            if (r.broken) continue;
            ++played;
            if (r.completed) done.push_back(r.movesUsed);
        }
        moves[k] = movesForTarget(done, played, levels::calibrationTarget(specs[k].number), settings.moveBudget);
        if (specs[k].number <= 6) moves[k] = std::max(moves[k], kLessonMoves);
    }
    // 2. The check at exactly those moves, with fresh games; levels outside the band are nudged a
    //    move at a time and checked again.
    std::vector<LevelReport> reports(specs.size());
    std::vector<std::size_t> pending(specs.size());
    for (std::size_t k = 0; k < specs.size(); ++k) pending[k] = k;
    for (int round = 0; round < 4 && !pending.empty(); ++round) {
        say("check " + std::to_string(round + 1) + ": " + std::to_string(pending.size()) + " levels");
        std::vector<LevelJob> check;
        for (std::size_t k : pending) {
            // Only this copy gets the trial moves. The job's default options then play the level's
            // own count to its real end.
            levels::LevelSpec s = specs[k];
            s.moves = moves[k];
            check.push_back({s.number, levels::levelFileText(s), {}});
        }
        run.seed = settings.playSeed + 1000 + static_cast<std::uint64_t>(round);
        auto results = runPlayouts(check, run, resources);
        gamesPlayed += static_cast<long long>(check.size()) * settings.playouts;
        std::vector<std::size_t> again;
        for (std::size_t q = 0; q < pending.size(); ++q) {
            const std::size_t k = pending[q];
            LevelReport& rep = reports[k];
            rep.stats = summarize(specs[k].number, results[q]);
            rep.target = levels::targetPassRate(specs[k].number);
            rep.moves = moves[k];
            rep.theme = specs[k].number <= 6 ? "lesson" : levels::themeName(levels::featuredTheme(specs[k].number, settings.designSeed));
            const double gap = rep.stats.passRate - rep.target;
            // Too many wins take a move away, too few add one. The last round only measures: a
            // nudge there would leave moves[k] at a count that its report was not played with.
            if (std::abs(gap) > levels::kPassTolerance && round < 3) {
                const int step = gap > 0 ? -1 : 1;
                if (moves[k] + step >= 3 && moves[k] + step <= settings.moveBudget * 2) {
                    moves[k] += step;
                    again.push_back(k);
                }
            }
        }
        pending = again;
    }
    // 3. Stars from the check's won games; the report counts stars under the new scores.
    for (std::size_t k = 0; k < specs.size(); ++k) {
        LevelReport& rep = reports[k];
        rep.starScores = starScores(rep.stats.winScores);
        // The games were played before these star scores existed, so their own star counts are
        // dropped and the wins counted again. Lost games are not in winScores and so appear in no
        // count.
        rep.stats.stars = {};
        for (int score : rep.stats.winScores) rep.stats.stars[static_cast<std::size_t>(starsFor(score, rep.starScores))]++;
        // The amount is carried over from the existing entry, since the whole entry is replaced.
        tuning[specs[k].number] = {moves[k], rep.starScores, tuning[specs[k].number].amountPercent};
    }
    return reports;
}

}  // namespace cc::playtest
