#pragma once
// The playtest report: one JSON document (data/levels/playtest/report.json) with every level's pass rate,
// its confidence interval and target, moves, score percentiles and stars, and a chart of pass
// rate by level against the target curve (data/levels/playtest/difficulty.svg) that opens in a browser.

#include <string>
#include <vector>

#include "Stats.h"

namespace cc::playtest {

struct LevelReport {
    LevelStats stats;
    double target = 0;
    int moves = 0;
    std::array<int, 3> starScores{};
    std::string theme;
    bool withinBand() const;
};

struct RunFacts {
    int playouts = 0;
    int threads = 0;
    double wallSeconds = 0;
    long long games = 0;  // every game played, calibration passes included
    std::string notes;
};

std::string reportJson(const std::vector<LevelReport>& levels, const RunFacts& facts);
std::string difficultySvg(const std::vector<LevelReport>& levels, const RunFacts& facts);

}  // namespace cc::playtest
