/*
 * Sells boosters for coins and carries the result to the places that show it. A purchase goes
 * through spendCoins(), then the stock, then this popup's labels, then the board's booster bar or
 * the level popup, depending on the kind of booster. Buying and watching a video share the
 * one-second `clicking` flag. On the board the popup also controls the game state: while it is
 * open the board can be in OPENING_POPUP, and either the close button or onDestroy() returns it to
 * waiting for a swap.
 */
#include "economy/UIBoosterPopup.h"

#include "ads/AdsManager.h"
#include "board/Board.h"
#include "economy/BoosterBarLink.h"
#include "economy/BoosterStock.h"
#include "economy/CoinShop.h"
#include "economy/Coins.h"
#include "economy/StartBoosterSlots.h"
#include "engine/Animator.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/popups/Popup.h"
#include "progress/Configure.h"
#include "progress/GameData.h"
#include "telemetry/GameAnalytics.h"

namespace cc {

namespace {

void setText(const ObjectRef& ref, const std::string& text) {
    if (GameObject* o = ref.get(); o && o->text) o->text->text = text;
}

// The bar's slot of an in-game booster, by the names of the play scene's booster bar.
const char* barSlot(BOOSTER_TYPE type) {
    // Start-of-level boosters and NONE have no place in the bar and give null, which callers must
    // check.
    switch (type) {
        case BOOSTER_TYPE::SINGLE_BREAKER: return "SingleBreaker";
        case BOOSTER_TYPE::ROW_BREAKER: return "RowBreaker";
        case BOOSTER_TYPE::COLUMN_BREAKER: return "ColumnBreaker";
        case BOOSTER_TYPE::RAINBOW_BREAKER: return "RainbowBreaker";
        case BOOSTER_TYPE::OVEN_BREAKER: return "OvenBreaker";
        default: return nullptr;
    }
}

bool inGameBooster(BOOSTER_TYPE t) {
    // Relies on the enum keeping the in-game boosters in one unbroken run from SINGLE_BREAKER to
    // OVEN_BREAKER; a value placed between them would count as in-game.
    return static_cast<int>(t) >= static_cast<int>(BOOSTER_TYPE::SINGLE_BREAKER) &&
           static_cast<int>(t) <= static_cast<int>(BOOSTER_TYPE::OVEN_BREAKER);
}

}  // namespace

// Finds the bar by interface and not by concrete class, so whichever component implements
// BoosterBarLink is used. Null when there is no board, no bar object or no such component.
BoosterBarLink* boosterBar(Game& game) {
    Board* board = game.board();
    if (!board) return nullptr;
    GameObject* bar = board->boosterScript.get();
    if (!bar) return nullptr;
    for (const auto& c : bar->components())
        if (auto* link = dynamic_cast<BoosterBarLink*>(c.get())) return link;
    return nullptr;
}

bool showStartBoosterStock(Game& game, int slot, int stock) {
    GameObject* popup = game.world.find("Canvas/PopUps/LevelPopup(Clone)");
    // A level popup that exists but is hidden counts as not open.
    if (!popup || !popup->activeInHierarchy()) return false;
    for (const auto& c : popup->components())
        if (auto* slots = dynamic_cast<StartBoosterSlots*>(c.get())) {
            slots->showPurchasedStock(slot, stock);
            return true;
        }
    // No component took the stock, so the popup's objects are set directly: slot 2 uses
    // "Boosters/Booster2". A missing object is skipped and the result is still true.
    const std::string base = "Boosters/Booster" + std::to_string(slot);
    if (GameObject* add = popup->find(base + "/Add")) add->setActive(false);
    if (GameObject* count = popup->find(base + "/Count")) {
        count->setActive(true);
        if (GameObject* text = count->find("Text"); text && text->text) text->text->text = std::to_string(stock);
    }
    return true;
}

// Skips popups that are hidden or on their way out. `closed_` covers the popup's own close button
// and Popup::closing() the other ways of closing, so a caller does not get one that is about to
// vanish.
UIBoosterPopup* UIBoosterPopup::open(Game& game) {
    GameObject* popUps = game.world.find("Canvas/PopUps");
    if (!popUps) return nullptr;
    for (std::size_t i = 0; i < popUps->childCount(); ++i)
        if (GameObject* p = popUps->child(i); p && p->activeInHierarchy())
            if (auto* b = p->get<UIBoosterPopup>(); b && !b->closed_)
                if (Popup* closing = p->get<Popup>(); !closing || !closing->closing()) return b;
    return nullptr;
}

void UIBoosterPopup::start() {
    GameObject& root = gameObject();
    Game& g = game();
    reward = ObjectRef(root.find("Reward"));
    coinAmount = ObjectRef(root.find("Coins/Text"));
    cost1 = ObjectRef(root.find("Pack1/Buy/Text"));
    cost2 = ObjectRef(root.find("Pack2/Buy/Text"));
    boosterCount = ObjectRef(root.find("Icon/Count/Text"));
    AdButton = ObjectRef(root.find("AdButton"));
    NoAdButton = ObjectRef(root.find("NoAdButton"));
    UpdateCoinAmountLabel();
    // The prices depend on the booster kind, so `booster` has to be set before start() runs; the
    // pack sizes are the same for every kind.
    const auto [price1, price2] = boosterPrices(g.configure(), booster);
    setText(cost1, std::to_string(price1));
    setText(cost2, std::to_string(price2));
    setText(ObjectRef(root.find("Pack1/Amount")), "x" + std::to_string(g.configure().package1Amount));
    setText(ObjectRef(root.find("Pack2/Amount")), "x" + std::to_string(g.configure().package2Amount));
    setText(boosterCount, std::to_string(boosterStock(g.gameData(), booster)));
    CheckAds();
    // Only the board's popup takes video coins itself. On the map WatchVideoForCoinButtonClick()
    // asks for MAP_COINS, a reward this popup does not register for.
    if (onBoardScene(g))
        g.ads().setGrant(AD_REWARD::BOOSTER_COINS, objectId(), [this](int coins) { CoinsAdReward(coins); });
}

// `closed_` means CloseButtonClick() has already released the board, whose state may have moved on
// since then and must not be overwritten. A state other than OPENING_POPUP is left alone as well.
void UIBoosterPopup::onDestroy() {
    Game& g = game();
    g.ads().clearGrant(AD_REWARD::BOOSTER_COINS, objectId());
    // However the popup went (its close button, the back key), the board must not stay waiting
    // on it.
    if (Board* board = g.board(); board && board->state == GAME_STATE::OPENING_POPUP && !closed_)
        board->state = GAME_STATE::WAITING_USER_SWAP;
}

void UIBoosterPopup::UpdateCoinAmountLabel() { setText(coinAmount, std::to_string(game().gameData().GetPlayerCoin())); }

void UIBoosterPopup::CheckAds() {
    Game& g = game();
    // One condition drives both buttons, so exactly one of the two shows.
    const bool video = g.device().networkReachable() && g.ads().isVideoAdAvailable();
    if (GameObject* a = AdButton.get()) a->setActive(video);
    if (GameObject* n = NoAdButton.get()) n->setActive(!video);
}

void UIBoosterPopup::RewardCoinsImage() {
    if (GameObject* r = reward.get()) r->setActive(false);
}

Task UIBoosterPopup::ClickCooldown() {
    co_await Seconds(1);
    clicking = false;
}

void UIBoosterPopup::showStock(int stock) { setText(boosterCount, std::to_string(stock)); }

// The cooldown starts before the coins are checked, so a press that only opens the coin shop also
// blocks the next one for a second.
void UIBoosterPopup::BuyButtonClick(int package) {
    Game& g = game();
    if (clicking) return;
    clicking = true;
    g.tasks.start(objectId(), "UIBoosterPopup.clicking", ClickCooldown());

    const Configure& config = g.configure();
    const auto [price1, price2] = boosterPrices(config, booster);
    const int price = package == 1 ? price1 : package == 2 ? price2 : 0;
    const int quantity = package == 1 ? config.package1Amount : package == 2 ? config.package2Amount : 0;

    // spendCoins() both tests and takes the price. On false the stock, labels and analytics stay
    // as they were and the player is sent to the coin shop.
    if (!spendCoins(g, price)) {
        OpenCoinShop(g);
    } else {
        g.audioManager().CoinPayAudio();
        GameData& data = g.gameData();
        addBoosterStock(data, booster, quantity);
        // Read back after the addition, so the labels show the total and not the pack: a stock of
        // 2 plus a pack of 3 shows 5.
        const int stock = boosterStock(data, booster);
        showStock(stock);
        // In-game boosters update the bar through its component or, without one, its text object.
        // The others become a slot by their distance from BEGIN_FIVE_MOVES plus 1: that kind
        // itself is slot 1, the next value slot 2.
        if (inGameBooster(booster)) {
            if (BoosterBarLink* bar = boosterBar(g)) {
                bar->showStock(booster, stock);
            } else if (const char* slot = barSlot(booster)) {
                if (GameObject* t = g.world.find(std::string("CanvasUp/Booster/") + slot + "/Count/Text"); t && t->text)
                    t->text->text = std::to_string(stock);
            }
        } else {
            // The level popup shows the stock; the booster is chosen there, not here.
            showStartBoosterStock(g, static_cast<int>(booster) - static_cast<int>(BOOSTER_TYPE::BEGIN_FIVE_MOVES) + 1, stock);
            refreshMapCoinLabel(g);
        }
        if (GameAnalytics* a = g.gameAnalytics()) {
            a->SpendVirtualCurrency(boosterTypeName(booster), quantity, "Coins", price);
            a->Booster_Track(boosterTypeName(booster), package);
        }
        UpdateCoinAmountLabel();
    }
    // Runs after a refused purchase too, so no booster stays active in the bar either way.
    if (onBoardScene(g))
        if (BoosterBarLink* bar = boosterBar(g)) bar->ResetAllActivepowers();
}

void UIBoosterPopup::WatchVideoForCoinButtonClick() {
    Game& g = game();
    if (clicking) return;
    clicking = true;
    g.tasks.start(objectId(), "UIBoosterPopup.clicking", ClickCooldown());
    // The reward kind must be set before the video is requested, as it decides who is paid: this
    // popup on the board, another receiver on the map.
    g.configure().currentReward = onBoardScene(g) ? AD_REWARD::BOOSTER_COINS : AD_REWARD::MAP_COINS;
    g.ads().ShowRewardedVideoButtonClicked();
}

void UIBoosterPopup::CoinsAdReward(int coinValue) {
    addCoins(game(), coinValue);
    UpdateCoinAmountLabel();
    if (GameObject* mascot = gameObject().find("Mascot"))
        if (auto* animator = mascot->get<Animator>(); animator && animator->has("Cheer")) animator->play("Cheer");
}

void UIBoosterPopup::CloseButtonClick() {
    Game& g = game();
    if (closed_) return;
    g.audioManager().ButtonClickAudio();
    if (onBoardScene(g))
        if (Board* board = g.board()) board->state = GAME_STATE::WAITING_USER_SWAP;
    // Set before Close(), so that from here on open() passes this popup over, a second press does
    // nothing and onDestroy() leaves the board's state alone.
    closed_ = true;
    if (Popup* popup = gameObject().get<Popup>()) popup->Close();
}

bool UIBoosterPopup::onAction(std::string_view action, GameObject&) {
    if (action == "BuyPack1") BuyButtonClick(1);
    else if (action == "BuyPack2") BuyButtonClick(2);
    else if (action == "WatchVideo") WatchVideoForCoinButtonClick();
    else if (action == "BoosterClose") CloseButtonClick();
    else return false;
    return true;
}

}  // namespace cc
