#pragma once
// The eight boosters as the economy sells and gives them: each kind's stock in GameData, its
// two pack prices in the configuration, and its name in analytics (the BOOSTER_TYPE member).

#include <string_view>
#include <utility>

#include "board/BoosterType.h"

namespace cc {

class Configure;
class GameData;

// The stock of a booster kind; 0 for NONE.
int boosterStock(const GameData& data, BOOSTER_TYPE type);
// Raises the stock by `count` through its saver (saturating, never below 0); NONE does nothing.
void addBoosterStock(GameData& data, BOOSTER_TYPE type, int count);
// Pack 1 and pack 2 prices of a booster kind; {0, 0} for NONE.
std::pair<int, int> boosterPrices(const Configure& config, BOOSTER_TYPE type);
// "SINGLE_BREAKER" ... "BEGIN_BOMB_BREAKER"; "NONE" otherwise.
std::string_view boosterTypeName(BOOSTER_TYPE type);

}  // namespace cc
