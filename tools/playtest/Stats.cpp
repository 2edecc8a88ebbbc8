/*
 * Turns the playouts of one level into summary figures. summarize passes once over the games,
 * counting outcomes and collecting the moves and scores of the won ones, then gives the counts to
 * wilson and the sorted lists to percentile. No state is kept between calls.
 */
#include "Stats.h"

#include <algorithm>
#include <cmath>

namespace cc::playtest {

Interval wilson(int wins, int n, double z) {
    // No games means no knowledge, so the interval is the whole range; this also keeps n out of
    // the divisions below.
    if (n <= 0) return {0, 1};
    const double p = static_cast<double>(wins) / n, z2 = z * z;
    const double centre = (p + z2 / (2.0 * n)) / (1 + z2 / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4.0 * n * n)) / (1 + z2 / n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

int percentile(const std::vector<int>& sorted, double q) {
    if (sorted.empty()) return 0;
    // A one-based rank: 10 values at q = 0.25 give ceil(2.5) = 3, hence index 2.
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size())));
    return sorted[std::min(sorted.size() - 1, rank == 0 ? 0 : rank - 1)];
}

LevelStats summarize(int level, const std::vector<PlayoutResult>& games) {
    LevelStats s;
    s.level = level;
    std::vector<int> moves;
    for (const PlayoutResult& g : games) {
        if (g.broken) {
            ++s.broken;
            continue;
        }
        ++s.playouts;
        s.stuck += g.stuck ? 1 : 0;
        if (!g.won) continue;
        ++s.wins;
        moves.push_back(g.movesUsed);
        s.winScores.push_back(g.score);
        s.stars[static_cast<std::size_t>(std::clamp(g.stars, 0, 3))]++;
    }
    s.passRate = s.playouts ? static_cast<double>(s.wins) / s.playouts : 0;
    s.interval = wilson(s.wins, s.playouts);
    // percentile indexes straight into its list, so both lists must be in order before the calls
    // below.
    std::sort(moves.begin(), moves.end());
    std::sort(s.winScores.begin(), s.winScores.end());
    if (!moves.empty()) {
        double sum = 0;
        for (int m : moves) sum += m;
        s.meanMovesUsed = sum / static_cast<double>(moves.size());
        s.medianMovesUsed = percentile(moves, 0.5);
    }
    const double qs[] = {0.10, 0.25, 0.50, 0.75, 0.90};
    for (std::size_t k = 0; k < 5; ++k) s.score[k] = percentile(s.winScores, qs[k]);
    return s;
}

}  // namespace cc::playtest
