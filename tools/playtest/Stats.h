#pragma once
// Summaries of many playouts of one level: the pass rate with its Wilson score interval, the
// moves used, score percentiles of the won games and how many games reached each star count.

#include <array>
#include <vector>

#include "Playout.h"

namespace cc::playtest {

struct Interval {
    double low = 0, high = 0;
};
// The Wilson score interval of `wins` out of `n` at about 95 % confidence (z = 1.96).
Interval wilson(int wins, int n, double z = 1.96);
// The value below which `q` (0 to 1) of the sorted values lie (nearest rank); 0 for none.
int percentile(const std::vector<int>& sorted, double q);

struct LevelStats {
    int level = 0;
    int playouts = 0;
    int wins = 0;
    int stuck = 0;
    int broken = 0;  // games the board's own fault ended; left out of the pass rate
    double passRate = 0;
    Interval interval;
    double meanMovesUsed = 0;      // of won games
    int medianMovesUsed = 0;       // of won games
    std::array<int, 5> score{};    // 10th, 25th, 50th, 75th, 90th percentile of won games
    std::array<int, 4> stars{};    // games ending with 0, 1, 2, 3 stars (won games)
    std::vector<int> winScores;    // sorted
};

LevelStats summarize(int level, const std::vector<PlayoutResult>& games);

}  // namespace cc::playtest
