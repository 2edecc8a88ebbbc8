/*
 * Runs the choices after a lost level. Paying coins or finishing a rewarded video puts the board
 * back into play through continuePlaying, while skip, replay and exit change to the map, with
 * autoPopup telling the map which level popup to open. leaving_ is shared by these paths: once it
 * is set, the keep, video reward and skip paths do nothing, so one lost level is not continued or
 * paid for twice.
 */
#include "presentation/popups/UILosePopup.h"

#include <string>

#include "ads/AdsManager.h"
#include "board/Board.h"
#include "board/LevelLoader.h"
#include "board/UITop.h"
#include "economy/CoinShop.h"
#include "economy/Coins.h"
#include "presentation/PopupOpener.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/flow/SceneTransition.h"
#include "progress/Configure.h"
#include "progress/GameData.h"
#include "telemetry/GameAnalytics.h"

namespace cc {

namespace {
// A missing object, or one without a text, is skipped, so a template may leave a label out.
void setText(const ObjectRef& ref, const std::string& text) {
    if (GameObject* o = ref.get(); o && o->text) o->text->text = text;
}
}  // namespace

void UILosePopup::start() {
    Game& g = game();
    Configure& config = g.configure();
    GameObject& root = gameObject();
    coinText = ObjectRef(root.find("Coins/Text"));
    keepCost = ObjectRef(root.find("KeepPlaying/Text"));
    skipCost = ObjectRef(root.find("Skip/Text"));
    AdButton = ObjectRef(root.find("WatchVideo"));
    NoAd = ObjectRef(root.find("NoVideo"));

    config.adType = AD_TYPE::FAIL;
    UpdateCoinAmountLabel();
    setText(keepCost, std::to_string(config.keepPlayingCost));
    setText(skipCost, std::to_string(config.skipLevelCost));
    // The offer needs both a connection and a loaded video; otherwise the "NoVideo" part takes the
    // button's place.
    const bool video = g.device().networkReachable() && g.ads().isVideoAdAvailable();
    if (GameObject* ad = AdButton.get()) {
        ad->setActive(video);
        if (video)  // a wobble that draws the eye to the free offer
            g.tweens.shakeRotation(*ad, 5, 1).ease(Ease::OutBack).loops(-1, LoopType::PingPong).delay(2);
    }
    if (GameObject* no = NoAd.get()) no->setActive(!video);
    // The video's reward runs here while this screen exists.
    g.ads().setGrant(AD_REWARD::CONTINUE_GAME, objectId(), [this](int) { ContinueAdReward(); });
    if (GameAnalytics* a = g.gameAnalytics()) a->LevelEndFail(g.levelLoader().level);
}

// The grant's callback holds this component's pointer, so it is cleared under the same object id
// before the component goes.
void UILosePopup::onDestroy() { game().ads().clearGrant(AD_REWARD::CONTINUE_GAME, objectId()); }

bool UILosePopup::onAction(std::string_view action, GameObject&) {
    if (action == "KeepPlaying") KeepButtonClick();
    else if (action == "WatchVideo") WatchVideoForContinueButtonClick();
    else if (action == "SkipLevel") SkipButtonClick();
    else if (action == "Replay") ReplayButtonClick();
    else if (action == "Exit") ExitButtonClick();
    else return false;
    return true;
}

// Remembers the amount it shows, which is what update() compares against. The initial -1 stands
// for nothing shown yet.
void UILosePopup::UpdateCoinAmountLabel() {
    shownCoins_ = game().gameData().GetPlayerCoin();
    setText(coinText, std::to_string(shownCoins_));
}

void UILosePopup::update() {
    if (game().gameData().GetPlayerCoin() != shownCoins_) UpdateCoinAmountLabel();
}

// Takes back the lost state: moves are added, the level end is cleared and the board waits for a
// swap again. With 0 moves left the player goes on with 5. Shared by the paid and the video path,
// so neither charging nor leaving_ is handled here.
void UILosePopup::continuePlaying(Board& b) {
    b.moveLeft += kExtraMoves;
    if (UITop* top = b.topBar()) top->Set5Moves();
    b.levelEnd = LevelEnd::None;
    b.state = GAME_STATE::WAITING_USER_SWAP;
    b.checkHintCall = 0;
    b.Hint();
    ClosePopup(game(), "LosePopup(Clone)");
    if (GameAnalytics* a = game().gameAnalytics()) a->ExtraMovesTrack(game().levelLoader().level);
}

void UILosePopup::KeepButtonClick() {
    Game& g = game();
    g.audioManager().ButtonClickAudio();
    Board* b = g.board();
    // Tested before any coins are spent, so a second press during the close costs nothing.
    if (!b || leaving_) return;
    const int cost = g.configure().keepPlayingCost;
    // When the coins do not suffice, leaving_ stays false and the player can press again after
    // buying some.
    if (!spendCoins(g, cost)) {
        OpenCoinShop(g);
        return;
    }
    g.audioManager().CoinPayAudio();
    UpdateCoinAmountLabel();
    leaving_ = true;
    continuePlaying(*b);
    if (GameAnalytics* a = g.gameAnalytics()) a->SpendVirtualCurrency("Extra_Moves", 1, "Coins", cost);
}

// The clicking flag ignores further presses until ClickCooldown clears it 0.8 s later. leaving_ is
// not set here, because the player may still choose another way if no reward comes.
void UILosePopup::WatchVideoForContinueButtonClick() {
    Game& g = game();
    if (clicking) return;
    clicking = true;
    g.tasks.start(objectId(), "UILosePopup.clicking", ClickCooldown());
    g.configure().currentReward = AD_REWARD::CONTINUE_GAME;
    g.ads().ShowRewardedVideoButtonClicked();
}

Task UILosePopup::ClickCooldown() {
    co_await Seconds(0.8);
    clicking = false;
}

// Reached through the grant set in start(). If the player has already paid or left in the
// meantime, the reward changes nothing.
void UILosePopup::ContinueAdReward() {
    Board* b = game().board();
    if (!b || leaving_) return;
    leaving_ = true;
    continuePlaying(*b);
}

void UILosePopup::SkipButtonClick() {
    Game& g = game();
    g.audioManager().ButtonClickAudio();
    Board* b = g.board();
    if (b) b->mapBtnClicked = true;
    if (leaving_) return;
    const int cost = g.configure().skipLevelCost;
    if (!spendCoins(g, cost)) {
        OpenCoinShop(g);
        if (b) b->mapBtnClicked = false;  // still on this screen: the back key works again
        return;
    }
    g.audioManager().CoinPayAudio();
    UpdateCoinAmountLabel();
    leaving_ = true;
    if (b) b->SaveLevelInfo();  // won with the score so far, whatever its stars
    // After level 7 the map opens the popup of level 8. After the last level the number exceeds
    // maxLevel and MapBasics::start opens none.
    g.configure().autoPopup = g.levelLoader().level + 1;
    PerformTransition(g, "Map");
    if (GameAnalytics* a = g.gameAnalytics()) a->SpendVirtualCurrency("Skip_Level", 1, "Coins", cost);
}

void UILosePopup::ReplayButtonClick() {
    Game& g = game();
    g.audioManager().ButtonClickAudio();
    if (Board* b = g.board()) b->mapBtnClicked = true;
    leaving_ = true;
    // The same level is handed over, so the map offers it again; the replay does not start
    // directly from here.
    g.configure().autoPopup = g.levelLoader().level;
    PerformTransition(g, "Map");
}

// Unlike skip and replay, this sets no autoPopup, so it asks for no level popup on the map.
void UILosePopup::ExitButtonClick() {
    Game& g = game();
    g.audioManager().ButtonClickAudio();
    if (Board* b = g.board()) b->mapBtnClicked = true;
    leaving_ = true;
    PerformTransition(g, "Map");
}

}  // namespace cc
