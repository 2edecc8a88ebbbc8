/*
 * Runs the coin shop from set-up to destruction. start() binds the labels, fills them and
 * registers with the ads service; button presses arrive through onAction(), which hands them to
 * the purchase, video or link code. The purchase and video buttons share one flag, `clicking`,
 * that holds off a second press for a second. Coins from a video come back later through the grant
 * registered in start(), and the labels are then read again from the game data.
 */
#include "economy/ShopManager.h"

#include <charconv>

#include "ads/AdsManager.h"
#include "economy/CoinShop.h"
#include "economy/Coins.h"
#include "economy/InAppsIntegration.h"
#include "economy/UIBoosterPopup.h"
#include "engine/Animator.h"
#include "presentation/audio/AudioManager.h"
#include "progress/Configure.h"
#include "progress/GameData.h"
#include "progress/StoredSettingKeys.h"
#include "telemetry/AnalyticsU.h"

namespace cc {

namespace {

// A label the template lacks, or an object without text, is passed over, so callers need no
// checks.
void setText(const ObjectRef& ref, const std::string& text) {
    if (GameObject* o = ref.get(); o && o->text) o->text->text = text;
}

ObjectRef child(GameObject& root, std::string_view path) { return ObjectRef(root.find(path)); }

}  // namespace

std::string shopPrice(float price) {
    char buf[32];
    // to_chars writes no terminating null, so the string is cut at result.ptr. The shortest form
    // drops trailing zeros: 5.0 reads "$5" and 2.5 reads "$2.5".
    const auto result = std::to_chars(buf, buf + sizeof buf, price);
    return "$" + std::string(buf, result.ptr);
}

// The map's shop is looked for before the board's; an object of that name without this component
// is passed over.
ShopManager* ShopManager::open(Game& game) {
    for (std::string_view name : {kMapShop, kPlayShop})
        if (GameObject* o = game.world.find("Canvas/PopUps/" + std::string(name) + "(Clone)"))
            if (ShopManager* shop = o->get<ShopManager>()) return shop;
    return nullptr;
}

void ShopManager::start() {
    GameObject& root = gameObject();
    // Names count from 1 and the arrays from 0: i = 0 binds "Pack1". Entry 5 of `costs`, past the
    // packs, is the no-ads price.
    for (int i = 0; i < 5; ++i) {
        const std::string pack = "Pack" + std::to_string(i + 1);
        labels.coin[i] = child(root, pack + "/Amount");
        labels.costs[i] = child(root, pack + "/Buy/Text");
    }
    labels.costs[5] = child(root, "NoAds/Buy/Text");
    labels.coinAmount = child(root, "Coins/Text");
    labels.videocoin = child(root, "AdButton/Text");
    noAdText = child(root, "NoAds/Text");
    noAdButton = child(root, "NoAds/Buy");
    AdButton = child(root, "AdButton");

    Game& g = game();
    if (g.settings().getInt(keys::no_ads, 0) == 1) UpdateNodsStatus();
    CheckVideo();
    RefreshLabels();
    // Both callbacks capture `this`, so onDestroy() has to take them back before the shop is gone;
    // the object id tells whose grant to clear.
    g.ads().setGrant(AD_REWARD::COINS, objectId(), [this](int count) { CoinsAdReward(count); });
    adListener_ = g.ads().subscribeRewardAdLoaded(objectId(), [this] { CheckVideo(); });
}

void ShopManager::onDestroy() {
    game().ads().clearGrant(AD_REWARD::COINS, objectId());
    // 0 means start() never subscribed, and there is nothing to take back.
    if (adListener_) game().ads().unsubscribeRewardAdLoaded(adListener_);
}

// Called at set-up and whenever a rewarded ad loads, so the offer can appear while the shop is
// already open.
void ShopManager::CheckVideo() {
    Game& g = game();
    if (GameObject* ad = AdButton.get()) ad->setActive(g.device().networkReachable() && g.ads().isVideoAdAvailable());
}

void ShopManager::RefreshLabels() {
    const Configure& config = game().configure();
    for (int i = 0; i < 5; ++i) {
        setText(labels.coin[i], "+" + std::to_string(config.productCoin[i]));
        setText(labels.costs[i], shopPrice(config.productPrice[i]));
    }
    // The configured prices go in first and the store's are laid over them, which leaves a full
    // set of prices when the store has reported none or only some.
    setText(labels.costs[5], shopPrice(config.productNoAdsPrice));
    // A store that knows no real price for a product reports "$0.01": the configured one stays.
    const std::vector<std::string>& local = game().purchases().localPrices;
    // `localPrices` follows the order of `costs`: 0 to 4 are the packs, 5 is no-ads. The loop
    // stops at the shorter of the two lists.
    for (std::size_t i = 0; i < local.size() && i < labels.costs.size(); ++i)
        if (local[i] != "$0.01") setText(labels.costs[i], local[i]);
    setText(labels.coinAmount, std::to_string(game().gameData().GetPlayerCoin()));
}

void ShopManager::UpdateNodsStatus() {
    setText(noAdText, "NoAds Purchased");
    if (GameObject* b = noAdButton.get()) b->setActive(false);
}

Task ShopManager::ClickCooldown() {
    co_await Seconds(1);
    clicking = false;
}

// The flag goes up before the task starts, so a second press in the same frame is already turned
// away.
void ShopManager::startCooldown() {
    clicking = true;
    game().tasks.start(objectId(), "ShopManager.clicking", ClickCooldown());
}

// The checks run in order: pack number, network, then cooldown. Without network the message
// appears and no cooldown starts, so the player can retry at once; a press during the cooldown
// gives only the click sound.
void ShopManager::BuyButtonClick(int product) {
    Game& g = game();
    Configure& config = g.configure();
    if (product < 1 || product > 5) return;
    if (!g.device().networkReachable()) {
        g.dialogs().message("Network", "No Internet Access", "OK");
        return;
    }
    g.audioManager().ButtonClickAudio();
    if (clicking) return;
    startCooldown();
    // Noted before the store is asked, because PurchaseSucceded() sets it back to 0 and a later
    // write would leave a finished purchase looking pending.
    config.purchaseCoinCount = config.productCoin[product - 1];
    const std::size_t index = static_cast<std::size_t>(product - 1);
    // A pack without a configured product id starts no purchase.
    if (index < config.InAppIDs.size()) g.purchases().BuyProductID(config.InAppIDs[index]);
    config.priceofPack = config.productPrice[product - 1];
    if (AnalyticsU* a = g.analyticsU()) a->TrackData("InApp_Pack_" + std::to_string(product) + " Clicked");
}

void ShopManager::BuyNoAds() {
    Game& g = game();
    if (!g.device().networkReachable()) {
        g.dialogs().message("Network", "No Internet Access", "OK");
        return;
    }
    if (clicking) return;
    startCooldown();
    g.purchases().BuyProductID(g.configure().NoAdsID);
}

void ShopManager::WatchVideoForCoinButtonClick() {
    Game& g = game();
    // Names the same reward kind that start() registered its grant for, which is what ties the
    // video to CoinsAdReward().
    g.configure().currentReward = AD_REWARD::COINS;
    if (clicking) return;
    startCooldown();
    g.ads().ShowRewardedVideoButtonClicked();
}

// The coins are added before the labels are refreshed, since those read the balance from the game
// data. A booster popup open at the same time shows its own balance and is refreshed too.
void ShopManager::CoinsAdReward(int count) {
    Game& g = game();
    addCoins(g, count);
    g.audioManager().CoinAddAudio();
    UpdateCoinAmountLabel();
    if (UIBoosterPopup* booster = UIBoosterPopup::open(g)) booster->UpdateCoinAmountLabel();
}

void ShopManager::FbLoginPlusCoin() {
    addCoins(game(), game().configure().FBLoginCoin);
    game().audioManager().CoinAddAudio();
    UpdateCoinAmountLabel();
}

void ShopManager::UpdateCoinAmountLabel() {
    Game& g = game();
    if (GameObject* mascot = gameObject().find("Mascot"))
        if (auto* animator = mascot->get<Animator>(); animator && animator->has("Cheer")) animator->play("Cheer");
    const std::string coins = std::to_string(g.gameData().GetPlayerCoin());
    setText(labels.coinAmount, coins);
    // The board has no map coin label; there the lose popup may be open with a balance of its own.
    if (board) {
        if (GameObject* lose = g.world.find("Canvas/PopUps/LosePopup(Clone)/Coins/Text"); lose && lose->text)
            lose->text->text = coins;
    } else {
        refreshMapCoinLabel(g);
    }
}

bool ShopManager::onAction(std::string_view action, GameObject&) {
    static constexpr std::string_view kBuyPack = "BuyPack";
    // Takes "BuyPack" and exactly one more character: "BuyPack3" gives 3, while "BuyPack10" is too
    // long and falls through to the other names. "BuyPack9" counts as handled, but
    // BuyButtonClick() ignores pack 9.
    if (action.substr(0, kBuyPack.size()) == kBuyPack && action.size() == kBuyPack.size() + 1) {
        BuyButtonClick(action.back() - '0');
        return true;
    }
    if (action == "BuyNoAds") BuyNoAds();
    else if (action == "WatchVideo") WatchVideoForCoinButtonClick();
    else if (action == "GameLinkAndroid") GameLink(game(), "Android");
    else if (action == "GameLinkiOS") GameLink(game(), "iOS");
    else if (action == "FbLoginPlusCoin") FbLoginPlusCoin();
    else return false;
    return true;
}

void GameLink(Game& game, std::string_view osType) {
    if (osType == "Android") {
        game.device().openUrl("https://play.google.com/store/apps/details?id=" + game.device().appIdentifier() + "&hl=en");
    } else if (osType == "iOS") {
        const std::string& link = game.configure().iOS_link;
        // An empty link opens nothing.
        if (!link.empty()) game.device().openUrl(link);
    }
}

}  // namespace cc
