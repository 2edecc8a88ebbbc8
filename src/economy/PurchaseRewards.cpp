/*
 * Applies a finished purchase: the lasting values are changed first, then whatever shop or booster
 * popup is open is brought up to date, so the labels are redrawn from the new state. Both popups
 * are optional and are looked up at that moment.
 */
#include "economy/PurchaseRewards.h"

#include "economy/CoinShop.h"
#include "economy/Coins.h"
#include "economy/ShopManager.h"
#include "economy/UIBoosterPopup.h"
#include "game/Game.h"
#include "presentation/audio/AudioManager.h"
#include "progress/Configure.h"
#include "progress/StoredSettingKeys.h"
#include "telemetry/GameAnalytics.h"

namespace cc {

void PurchaseSucceded(Game& game, int pack) {
    Configure& config = game.configure();
    // Packs count from 1 and the configuration's lists from 0, so pack 3 reads entry 2.
    if (pack < 1 || pack > static_cast<int>(config.productCoin.size())) return;
    const int coins = config.productCoin[pack - 1];
    const float price = config.productPrice[pack - 1];
    addCoins(game, coins);
    refreshMapCoinLabel(game);

    // Running totals over all packs bought: with 2 purchases worth 3.0 stored, a pack of 1.5
    // stores and reports 3 and 4.5.
    SettingsStore& s = game.settings();
    const int count = s.getInt(keys::InApp_PurchaseCount, 0) + 1;
    const float value = s.getFloat(keys::InApp_PurchaseValue, 0.0f) + price;
    s.setInt(keys::InApp_PurchaseCount, count);
    s.setFloat(keys::InApp_PurchaseValue, value);
    if (GameAnalytics* a = game.gameAnalytics()) a->PurchasedCount(count, value);

    if (ShopManager* shop = ShopManager::open(game)) shop->RefreshLabels();
    game.audioManager().CoinAddAudio();
    game.dialogs().message("PURCHASE", std::to_string(coins) + " Coins Added", "OK");

    // Ends the pending pack that ShopManager::BuyButtonClick noted here.
    config.purchaseCoinCount = 0;
    if (UIBoosterPopup* booster = UIBoosterPopup::open(game)) booster->UpdateCoinAmountLabel();
}

void PurchaseNoAds(Game& game) {
    game.settings().setInt(keys::no_ads, 1);
    if (ShopManager* shop = ShopManager::open(game)) shop->UpdateNodsStatus();
    game.audioManager().CoinAddAudio();
}

}  // namespace cc
