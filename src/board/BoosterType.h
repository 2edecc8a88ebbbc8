#pragma once
// BOOSTER_TYPE: the in-game boosters (1 to 5) and the start-of-level boosters (6 to 8).

#include <cstdint>

namespace cc {

enum class BOOSTER_TYPE : std::int32_t {
    NONE = 0,
    SINGLE_BREAKER = 1,
    COLUMN_BREAKER = 2,
    ROW_BREAKER = 3,
    RAINBOW_BREAKER = 4,
    OVEN_BREAKER = 5,
    BEGIN_FIVE_MOVES = 6,
    BEGIN_RAINBOW_BREAKER = 7,
    BEGIN_BOMB_BREAKER = 8,
};

}  // namespace cc
