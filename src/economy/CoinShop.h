#pragma once
// Opening the coin shop from the other economy screens when the coins do not reach a price: on
// the board `ShopPopupPlay`; on the map `ShopPopupMap` with the map's coin-button rules (not
// while that shop, the daily rewards, the invite or the rating popup is open, nor while the
// lucky-spin wheel turns). Returns the shop opened, or nullptr.

namespace cc {

class Game;
class GameObject;

GameObject* OpenCoinShop(Game& game);

// True on the board scene ("Play").
bool onBoardScene(Game& game);

}  // namespace cc
