#pragma once
// UIBoosterPopup: the booster purchase popup, one behaviour for all eight kinds (template
// component {"type": "UIBoosterPopup", "booster": 1 ... 8}): on the board the five in-game
// boosters' `SingleBoosterPopup` ... `OvenBoosterPopup`, on the map the level popup's
// `BeginBooster1Popup` ... `BeginBooster3Popup`. It sells two packs for coins, shows the balance
// and the stock, opens the coin shop when the coins do not reach a price, and offers coins for a
// rewarded video.
//
// Names in the template: "Coins/Text" (balance), "Pack1/Amount", "Pack1/Buy/Text", "Pack2/Amount",
// "Pack2/Buy/Text" (pack sizes and prices), "Icon/Count/Text" (stock), "AdButton", "NoAdButton",
// "Reward" (the reward coin picture), "Mascot" (the character). Button actions: "BuyPack1",
// "BuyPack2", "WatchVideo", "BoosterClose" (the close button).

#include <string_view>

#include "board/BoosterType.h"
#include "game/Game.h"

namespace cc {

class UIBoosterPopup : public GameComponent {
public:
    ObjectRef coinAmount;
    BOOSTER_TYPE booster = BOOSTER_TYPE::NONE;
    ObjectRef cost1, cost2;
    ObjectRef boosterCount;
    bool clicking = false;
    ObjectRef AdButton, NoAdButton;
    ObjectRef reward;

    void start() override;
    void onDestroy() override;
    bool onAction(std::string_view action, GameObject& source) override;

    // Buys pack 1 or 2 (any other number is a pack of nothing for nothing).
    void BuyButtonClick(int package);
    void WatchVideoForCoinButtonClick();
    // A board video paid `coinValue` coins.
    void CoinsAdReward(int coinValue);
    void UpdateCoinAmountLabel();
    void CheckAds();
    void RewardCoinsImage();
    // Click sound; on the board the board waits for a swap again; the popup closes.
    void CloseButtonClick();

    // The open booster purchase popup of the current scene, if one is.
    static UIBoosterPopup* open(Game& game);

private:
    Task ClickCooldown();
    void showStock(int stock);
    bool closed_ = false;
};

}  // namespace cc
