#pragma once
// What the booster purchase popup needs of the booster bar under the board (the component on
// `Board::boosterScript`): show a booster's new stock, and clear the selected highlights
// (`ResetAllActivepowers`) after a purchase attempt. The bar's component implements this
// interface; until one does, the popup writes the stock into the bar's count text itself
// ("CanvasUp/Booster/<SingleBreaker|RowBreaker|ColumnBreaker|RainbowBreaker|OvenBreaker>/Count/Text").

#include "board/BoosterType.h"

namespace cc {

class Game;

class BoosterBarLink {
public:
    virtual ~BoosterBarLink() = default;
    // `singleAmount` ... `ovenAmount`: the count of an in-game booster (1 to 5) reads `stock`.
    virtual void showStock(BOOSTER_TYPE booster, int stock) = 0;
    // CancelBooster for 1, 3, 2, 4, 5 in that order.
    virtual void ResetAllActivepowers() = 0;
};

// The bar of the current board, when it carries a BoosterBarLink.
BoosterBarLink* boosterBar(Game& game);

}  // namespace cc
