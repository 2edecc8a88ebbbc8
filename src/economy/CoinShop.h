#pragma once
// Opening the coin shop from the other economy screens when the coins do not reach a price: on
// the board `ShopPopupPlay`; on the map `ShopPopupMap` through the map's coin button, with its
// rules (not while that shop, the daily rewards, the invite or the rating popup is open, nor
// while the lucky-spin wheel turns). Returns the shop opened, or nullptr. And the map's coin
// label, refreshed after a change of coins while the map is shown.

namespace cc {

class Game;
class GameObject;

GameObject* OpenCoinShop(Game& game);

// The map's coin label shows the coins (nothing when the map is not shown).
void refreshMapCoinLabel(Game& game);

// True on the board scene ("Play").
bool onBoardScene(Game& game);

}  // namespace cc
