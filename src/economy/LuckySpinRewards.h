#pragma once
// LUCKY_SPIN_REWARDS: what a sector of the lucky-spin wheel holds (fixed values), and the award
// table of the eight boosters: the stock each raises, its picture entry and its name.

#include <cstdint>
#include <optional>
#include <string_view>

#include "board/BoosterType.h"

namespace cc {

enum class LUCKY_SPIN_REWARDS : std::int32_t {
    FIVE_COINS_REWARD = 0,
    TEN_COINS_REWARD = 1,
    TWENTY_COINS_REWARD = 2,
    THIRTY_COINS_REWARD = 3,
    SINGLE_BREAKER_REWARD = 4,
    ROW_BREAKER_REWARD = 5,
    COL_BREAKER_REWARD = 6,
    RAINBOW_BREAKER_REWARD = 7,
    OVEN_BREAKER_REWARD = 8,
    BEGIN_FIVE_MOVE_REWARD = 9,
    BEGIN_RAINBOW_REWARD = 10,
    BEGIN_BOMB_BREAKER_REWARD = 11,
};

struct SpinAward {
    BOOSTER_TYPE stock;    // the stock raised
    int awardImage;        // entry of `awardImage` (0 is the coin picture)
    std::string_view name; // `RewardText`
};

// The award of a booster reward; nullopt for the four coin rewards, which have none.
constexpr std::optional<SpinAward> spinAward(LUCKY_SPIN_REWARDS r) {
    switch (r) {
        case LUCKY_SPIN_REWARDS::SINGLE_BREAKER_REWARD: return SpinAward{BOOSTER_TYPE::SINGLE_BREAKER, 1, "Push Pin"};
        case LUCKY_SPIN_REWARDS::ROW_BREAKER_REWARD: return SpinAward{BOOSTER_TYPE::ROW_BREAKER, 2, "Row Fire Works"};
        case LUCKY_SPIN_REWARDS::COL_BREAKER_REWARD: return SpinAward{BOOSTER_TYPE::COLUMN_BREAKER, 3, "Column Fire Cracker"};
        case LUCKY_SPIN_REWARDS::RAINBOW_BREAKER_REWARD: return SpinAward{BOOSTER_TYPE::RAINBOW_BREAKER, 4, "Party Ball"};
        case LUCKY_SPIN_REWARDS::OVEN_BREAKER_REWARD: return SpinAward{BOOSTER_TYPE::OVEN_BREAKER, 5, "Hap Power"};
        case LUCKY_SPIN_REWARDS::BEGIN_FIVE_MOVE_REWARD: return SpinAward{BOOSTER_TYPE::BEGIN_FIVE_MOVES, 6, "Plus 5 Moves"};
        case LUCKY_SPIN_REWARDS::BEGIN_RAINBOW_REWARD: return SpinAward{BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER, 7, "Party Balloons"};
        case LUCKY_SPIN_REWARDS::BEGIN_BOMB_BREAKER_REWARD:
            return SpinAward{BOOSTER_TYPE::BEGIN_BOMB_BREAKER, 8, "Fire Balloon"};
        default: return std::nullopt;
    }
}

}  // namespace cc
