#pragma once
// What the next earned rewarded-video reward pays for, and which level end the next scene change
// follows. Fixed values: stored data and the screens that set them rely on them.

#include <cstdint>

namespace cc {

enum class AD_REWARD : std::int32_t {
    NONE = 0,
    MAP_COINS = 1,
    COINS = 2,
    LIFE = 3,
    BOOSTER_COINS = 4,
    SPIN_COINS = 5,
    CONTINUE_GAME = 6,
};

enum class AD_TYPE : std::int32_t {
    NONE = 0,
    WIN = 1,
    FAIL = 2,
};

}  // namespace cc
