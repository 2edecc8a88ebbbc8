#pragma once
// Writes a LevelSpec as a level file: the whole shared tile set, the four layers one board row per
// line, and the properties in the order the loader reads them (optional ones only when used).

#include <string>

#include "LevelSpec.h"

namespace cc::levels {

std::string levelFileText(const LevelSpec& level);

}  // namespace cc::levels
