/*
 * Maps a booster kind to its own counter, price pair and name, with one switch for each question.
 * Reading goes straight to GameData; a change reads the stock through boosterStock(), clamps the
 * sum and hands it to the saver of the same kind, so the getter and saver switches must agree on
 * which counter belongs to which kind. No switch has a default label, so a new kind needs a case
 * in each of them; without one it gets the neutral answer: 0, {0, 0}, "NONE" or no save.
 */
#include "economy/BoosterStock.h"

#include <climits>

#include "progress/Configure.h"
#include "progress/GameData.h"

namespace cc {

int boosterStock(const GameData& d, BOOSTER_TYPE type) {
    switch (type) {
        case BOOSTER_TYPE::SINGLE_BREAKER: return d.GetSingleBreaker();
        case BOOSTER_TYPE::COLUMN_BREAKER: return d.GetColumnBreaker();
        case BOOSTER_TYPE::ROW_BREAKER: return d.GetRowBreaker();
        case BOOSTER_TYPE::RAINBOW_BREAKER: return d.GetRainbowBreaker();
        case BOOSTER_TYPE::OVEN_BREAKER: return d.GetOvenBreaker();
        case BOOSTER_TYPE::BEGIN_FIVE_MOVES: return d.GetBeginFiveMoves();
        case BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER: return d.GetBeginRainbow();
        case BOOSTER_TYPE::BEGIN_BOMB_BREAKER: return d.GetBeginBombBreaker();
        case BOOSTER_TYPE::NONE: break;
    }
    return 0;
}

void addBoosterStock(GameData& d, BOOSTER_TYPE type, int count) {
    // A zero count leaves here, so no saver runs when there is nothing to add.
    if (type == BOOSTER_TYPE::NONE || count == 0) return;
    // The sum is taken in long long because two ints can overflow an int before the clamp sees the
    // result.
    const long long raised = static_cast<long long>(boosterStock(d, type)) + count;
    // With 3 in stock, a count of -5 gives -2 and is stored as 0; with INT_MAX - 1 in stock, a
    // count of 5 is stored as INT_MAX.
    const int stock = raised > INT_MAX ? INT_MAX : raised < 0 ? 0 : static_cast<int>(raised);
    switch (type) {
        case BOOSTER_TYPE::SINGLE_BREAKER: d.SaveSingleBreaker(stock); break;
        case BOOSTER_TYPE::COLUMN_BREAKER: d.SaveColumnBreaker(stock); break;
        case BOOSTER_TYPE::ROW_BREAKER: d.SaveRowBreaker(stock); break;
        case BOOSTER_TYPE::RAINBOW_BREAKER: d.SaveRainbowBreaker(stock); break;
        case BOOSTER_TYPE::OVEN_BREAKER: d.SaveOvenBreaker(stock); break;
        case BOOSTER_TYPE::BEGIN_FIVE_MOVES: d.SaveBeginFiveMoves(stock); break;
        case BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER: d.SaveBeginRainbow(stock); break;
        case BOOSTER_TYPE::BEGIN_BOMB_BREAKER: d.SaveBeginBombBreaker(stock); break;
        case BOOSTER_TYPE::NONE: break;
    }
}

std::pair<int, int> boosterPrices(const Configure& c, BOOSTER_TYPE type) {
    switch (type) {
        case BOOSTER_TYPE::SINGLE_BREAKER: return {c.singleBreakerCost1, c.singleBreakerCost2};
        case BOOSTER_TYPE::COLUMN_BREAKER: return {c.columnBreakerCost1, c.columnBreakerCost2};
        case BOOSTER_TYPE::ROW_BREAKER: return {c.rowBreakerCost1, c.rowBreakerCost2};
        case BOOSTER_TYPE::RAINBOW_BREAKER: return {c.rainbowBreakerCost1, c.rainbowBreakerCost2};
        case BOOSTER_TYPE::OVEN_BREAKER: return {c.ovenBreakerCost1, c.ovenBreakerCost2};
        case BOOSTER_TYPE::BEGIN_FIVE_MOVES: return {c.beginFiveMovesCost1, c.beginFiveMovesCost2};
        case BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER: return {c.beginRainbowCost1, c.beginRainbowCost2};
        case BOOSTER_TYPE::BEGIN_BOMB_BREAKER: return {c.beginBombBreakerCost1, c.beginBombBreakerCost2};
        case BOOSTER_TYPE::NONE: break;
    }
    return {0, 0};
}

// The views point at string literals, so they stay valid for the whole run and may be kept without
// a copy.
std::string_view boosterTypeName(BOOSTER_TYPE type) {
    switch (type) {
        case BOOSTER_TYPE::SINGLE_BREAKER: return "SINGLE_BREAKER";
        case BOOSTER_TYPE::COLUMN_BREAKER: return "COLUMN_BREAKER";
        case BOOSTER_TYPE::ROW_BREAKER: return "ROW_BREAKER";
        case BOOSTER_TYPE::RAINBOW_BREAKER: return "RAINBOW_BREAKER";
        case BOOSTER_TYPE::OVEN_BREAKER: return "OVEN_BREAKER";
        case BOOSTER_TYPE::BEGIN_FIVE_MOVES: return "BEGIN_FIVE_MOVES";
        case BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER: return "BEGIN_RAINBOW_BREAKER";
        case BOOSTER_TYPE::BEGIN_BOMB_BREAKER: return "BEGIN_BOMB_BREAKER";
        case BOOSTER_TYPE::NONE: break;
    }
    return "NONE";
}

}  // namespace cc
