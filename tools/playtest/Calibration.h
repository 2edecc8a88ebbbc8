#pragma once
// Calibration: sets each level's moves and star scores from bot play so that its pass rate meets
// the target curve. First every game is played with a generous move budget, recording when the
// targets were met; the bot does not look at the moves left, so a game with M moves plays the
// same as the budget game up to move M, and the pass rate at M is the share of games done within
// M moves. The M closest to the target is then checked with fresh games at exactly M moves (to
// the level's real end), nudged when the check falls outside the band, and the star scores are
// taken from the won games of the check: one star at the lowest winning scores, two at the
// median, three for about the best 20 %.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Report.h"
#include "levelgen/Tuning.h"

namespace cc::playtest {

// The fewest moves a lesson level (1 to 6) gets: a first-time player is still finding out how the
// swaps work and should not lose the first levels for want of moves; the pass rate stays inside
// the band of the 95 % target.
inline constexpr int kLessonMoves = 20;

struct CalibrationSettings {
    int playouts = 1000;
    int threads = 10;
    int moveBudget = 100;  // the generous budget of the first pass
    std::uint64_t designSeed = 0;
    std::uint64_t playSeed = 1;
    std::function<void(const std::string&)> log;
};

// Calibrates `levels`, updating `tuning` and returning the check's report of each level.
std::vector<LevelReport> calibrateLevels(const std::vector<int>& levels, levels::TuningTable& tuning,
                                         const CalibrationSettings& settings, const std::shared_ptr<ResourceStore>& resources,
                                         long long& gamesPlayed);

// Moves whose pass rate, among the budget games' completion moves, is closest to `target`.
int movesForTarget(std::vector<int> completedAt, int games, double target, int budget);
// Star scores from sorted winning scores (rounded to tens, strictly rising).
std::array<int, 3> starScores(const std::vector<int>& sortedWinScores);
// Stars a score earns under `stars`.
int starsFor(int score, const std::array<int, 3>& stars);

}  // namespace cc::playtest
