#pragma once
// What the booster purchase popup needs of the level popup when a start-of-level booster is
// bought from it: the booster's slot (1 five moves, 2 rainbow, 3 bomb breaker) hides its buy
// mark and shows its stock text with the new stock, without choosing the booster. The level
// popup's component implements this interface; until one does, the purchase popup shows the
// stock in "Boosters/Booster<n>/Count/Text" of "LevelPopup(Clone)" and hides "Boosters/Booster<n>/Add".

namespace cc {

class Game;

class StartBoosterSlots {
public:
    virtual ~StartBoosterSlots() = default;
    virtual void showPurchasedStock(int slot, int stock) = 0;
};

// Shows a bought start booster's stock in the open level popup; false when none is open.
bool showStartBoosterStock(Game& game, int slot, int stock);

}  // namespace cc
