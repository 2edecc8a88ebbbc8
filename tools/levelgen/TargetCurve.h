#pragma once
// The pass rate each level is tuned to: about 95 % for levels 1 to 10, easing down to 50 % at
// level 150 and on to 40 % by level 500, with a harder level every ten (15 points lower) and an
// easier one right after it (10 points higher).

namespace cc::levels {

// The target pass rate of level `n`, 0 to 1.
double targetPassRate(int n);
// The pass rate the moves of level `n` are set for: the target, except on the lesson levels (1 to
// 6), which are set near certain (still inside the band of their 95 % target) so that a first-time
// player, who is still learning the swaps, finishes them.
double calibrationTarget(int n);
// The smooth curve under the hard and relief levels.
double baseCurve(int n);
// How far a level's measured pass rate may be from its target (0.10 = 10 points).
inline constexpr double kPassTolerance = 0.10;

}  // namespace cc::levels
