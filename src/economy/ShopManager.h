#pragma once
// ShopManager: the behaviour of both coin shops, `ShopPopupMap` on the map and `ShopPopupPlay`
// on the board (template component {"type": "ShopManager", "board": true} on the board's). It
// shows the five coin packs and the no-ads product with their prices (the store's localized
// prices once it has reported them), starts their purchase, offers coins for a rewarded video
// and keeps its balance label and character in step with the coins.
//
// Names in the template: "Pack1" ... "Pack5" each with "Amount" (the pack's coins) and
// "Buy/Text" (its price); "NoAds" with "Text", "Buy" and "Buy/Text"; "Coins/Text" (the balance);
// "AdButton" (the video offer); "Mascot" (the character that cheers). Button actions:
// "BuyPack1" ... "BuyPack5", "BuyNoAds", "WatchVideo", "GameLinkAndroid", "GameLinkiOS",
// "FbLoginPlusCoin".

#include <array>
#include <string>
#include <string_view>

#include "game/Game.h"

namespace cc {

// The labels of a shop (the map's and the board's differ only in the balance and video labels).
struct UIShopPopupMap {
    std::array<ObjectRef, 5> coin;   // coin1 ... coin5
    std::array<ObjectRef, 6> costs;  // packs 1 to 5, then no-ads
};
struct UIShopPopupPlay : UIShopPopupMap {
    ObjectRef coinAmount;
    ObjectRef videocoin;
};

class ShopManager : public GameComponent {
public:
    bool board = false;  // the board's shop (`ShopPopupPlay`)
    bool clicking = false;
    ObjectRef AdButton;
    ObjectRef noAdText, noAdButton;
    UIShopPopupPlay labels;

    void start() override;
    void onDestroy() override;
    bool onAction(std::string_view action, GameObject& source) override;

    // Coin pack 1 ... 5; other numbers do nothing.
    void BuyButtonClick(int product);
    void BuyNoAds();
    void WatchVideoForCoinButtonClick();
    // The shop's video paid `count` coins.
    void CoinsAdReward(int count);
    // Coins for signing in (`FBLoginCoin`): no screen calls it; designer bindings may.
    void FbLoginPlusCoin();
    // The character cheers; the balance labels (and the open lose popup's on the board) show
    // the coins.
    void UpdateCoinAmountLabel();
    // The no-ads product reads "NoAds Purchased" and its button hides.
    void UpdateNodsStatus();
    // The packs' coins and prices, the store's localized prices over the configured ones, and
    // the balance, as at set-up.
    void RefreshLabels();
    // The video offer shows exactly when the device has network and a rewarded video is ready.
    void CheckVideo();

    // The open shop of the current scene, if one is.
    static ShopManager* open(Game& game);

    static constexpr std::string_view kMapShop = "ShopPopupMap";
    static constexpr std::string_view kPlayShop = "ShopPopupPlay";

private:
    Task ClickCooldown();
    void startCooldown();
    int adListener_ = 0;
};

// Opens the store's page of this game: "Android" the app store's web page of the app, "iOS"
// the configured `iOS_link`. Other names do nothing.
void GameLink(Game& game, std::string_view osType);

// A price as the shop writes it: "$" and the shortest decimal form of the value ("$0.99").
std::string shopPrice(float price);

}  // namespace cc
