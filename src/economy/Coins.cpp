/*
 * Reads the balance, checks or limits the change, then saves, so a refused call writes nothing.
 */
#include "economy/Coins.h"

#include <climits>

#include "game/Game.h"
#include "progress/GameData.h"

namespace cc {

int addCoins(Game& game, int count) {
    GameData& data = game.gameData();
    const int balance = data.GetPlayerCoin();
    if (count <= 0) return balance;
    // Comparing against INT_MAX - count avoids overflow in the test: INT_MAX - 5 plus 10 gives
    // INT_MAX.
    const int next = balance > INT_MAX - count ? INT_MAX : balance + count;
    data.SavePlayerCoin(next);
    return next;
}

bool spendCoins(Game& game, int price) {
    GameData& data = game.gameData();
    const int balance = data.GetPlayerCoin();
    if (price < 0 || balance < price) return false;
    data.SavePlayerCoin(balance - price);
    return true;
}

}  // namespace cc
