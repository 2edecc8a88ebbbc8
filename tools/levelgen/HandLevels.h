#pragma once
// The levels drawn by hand: 1 to 6, which teach the game with the tutorial's steps and so must
// fit the tutorial's swap filter cell for cell, and the test level 999 that shows every piece,
// blocker and special at once. Their moves and star scores come from calibration like the rest.

#include <optional>
#include <string>

#include "LevelSpec.h"

namespace cc::levels {

// The hand-made level `number`, or nothing when that level is generated.
std::optional<LevelSpec> handLevel(int number, std::string& error);

}  // namespace cc::levels
