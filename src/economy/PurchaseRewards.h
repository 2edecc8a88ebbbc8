#pragma once
// What a completed in-app purchase gives (the configuration's two purchase operations): a coin
// pack's coins, counted in the purchase totals and announced, or the end of ads.

namespace cc {

class Game;

// Credits coin pack `pack` (1 to 5) with its configured coins and price: coins, the stored
// purchase count and value, the analytics totals, the open shop's labels, the coin sound, the
// native "PURCHASE" message, and the open booster popup's balance. Other pack numbers do nothing.
void PurchaseSucceded(Game& game, int pack);
// "no_ads" = 1; the open shop shows the no-ads product as purchased; the coin sound.
void PurchaseNoAds(Game& game);

}  // namespace cc
