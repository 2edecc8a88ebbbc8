#pragma once
// The coin balance's two moves, the only ones the economy makes: adding (purchases, videos,
// daily gifts) saturates at the largest balance instead of wrapping round, and spending checks
// the balance first, so coins never go below 0. Both save through GameData.

namespace cc {

class Game;

// Adds `count` coins (nothing for count <= 0); returns the new balance.
int addCoins(Game& game, int count);
// Takes `price` coins when the balance holds them: true and saved; false and nothing changed
// when it does not (or the price is negative).
bool spendCoins(Game& game, int price);

}  // namespace cc
