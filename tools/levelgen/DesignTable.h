#pragma once
// The design table of the generated levels (7 to 500): which mechanic first appears at which
// level, what each level features, its board shape and how its targets grow. README.md shows the
// same table for people; this is the one the generator follows.

#include <cstdint>
#include <string>
#include <vector>

#include "LevelSpec.h"

namespace cc::levels {

inline constexpr int kLastLevel = 500;
inline constexpr int kTestLevel = 999;

// What a level is about; each generated level features one and may add a second.
enum class Theme { Cookies, Breakers, Marshmallow, Waffle, Cage, Chocolate, Collectible, RockCandy, Gingerbread };

struct Introduction {
    int level;
    std::string what;
};
// Where each mechanic first appears (tutorial levels included), in level order.
const std::vector<Introduction>& introductions();

// True when level `n` is one of the harder levels every ten, or the easier one after it.
bool isHardLevel(int n);
bool isReliefLevel(int n);

// Builds the generated level `n` (7 to 500) from the design table and the seed: the same inputs
// always give the same level. Moves and stars are placeholders until the level's tuning is
// applied; `amountPercent` (from the tuning) scales the targets and the blockers placed for them.
LevelSpec generateLevel(int n, std::uint64_t seed, int amountPercent = 100);

// The theme level `n` features (for the report and the README).
Theme featuredTheme(int n, std::uint64_t seed);
const char* themeName(Theme t);

}  // namespace cc::levels
