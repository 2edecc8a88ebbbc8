/*
 * Runs the map screen: start() fills the labels, connects the rewarded ad and decides which popups
 * open without a tap, onAction() turns button names into handlers, and update() watches the back
 * key. The free spin, rating and daily reward checks share one pattern, a moment stored as text in
 * the settings and tested with dayNotYetPassed. Popups that need a delay run as tasks started
 * under this object's id. The coin label is a copy of the stored amount, so code here that changes
 * the coins must refresh it afterwards.
 */
#include "map/MapScene.h"

#include <array>
#include <string>

#include "ads/AdsManager.h"
#include "board/LevelLoader.h"
#include "map/Help.h"
#include "map/MapCamera.h"
#include "map/MapRules.h"
#include "map/MapState.h"
#include "map/MenuLevelSelections.h"
#include "map/UILevelPopup.h"
#include "presentation/PopupOpener.h"
#include "presentation/ScreenReports.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/flow/SceneFlow.h"
#include "presentation/popups/PopupRules.h"
#include "progress/Configure.h"
#include "progress/GameData.h"
#include "progress/StoredSettingKeys.h"
#include "progress/Ticks.h"
#include "telemetry/GameAnalytics.h"

namespace cc {

namespace {

// A popup on screen is known by its name plus "(Clone)", and ClosePopup is given that form too,
// while OpenPopup takes the bare name. Callers of this helper pass the bare name.
bool open(Game& g, std::string_view name) { return popupPresent(g, std::string(name) + "(Clone)"); }

bool anyOpen(Game& g, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (open(g, n)) return true;
    return false;
}

// Keeps a repeated tap from stacking a second copy of the same popup.
void openUnlessOpen(Game& g, std::string_view name) {
    if (!open(g, name)) OpenPopup(g, name);
}

// A stored moment in ticks; nullopt when missing or unreadable.
std::optional<std::int64_t> storedTicks(Game& g, std::string_view key) {
    if (!g.settings().hasKey(key)) return std::nullopt;
    return ticks::parseText(g.settings().getString(key));
}

// Writes now minus 7 days under `key` when it holds no readable moment.
void ensureWeekAgo(Game& g, std::string_view key) {
    // Text that cannot be parsed counts as missing here, so it is overwritten as well.
    if (storedTicks(g, key)) return;
    // Seven days back puts the moment plus 24 hours six days in the past, so the day test reports
    // it as passed at once.
    g.settings().setString(key, ticks::toText(g.calendar().nowTicks() - 7 * ticks::kPerDay));
}

// Reads the spin's state from its Close button, which cannot be pressed while the wheel turns. A
// missing or inactive popup, or one without that button, counts as not turning.
bool luckySpinTurning(Game& g) {
    GameObject* popup = g.world.find("Canvas/PopUps/LuckySpinPopup(Clone)");
    if (!popup || !popup->activeInHierarchy()) return false;
    GameObject* close = popup->findInChildren("Close");
    return close && close->button && !close->button->interactable;
}

}  // namespace

// Null when there is no "Canvas" object or it carries no MapScene.
MapScene* findMapScene(Game& game) {
    GameObject* canvas = game.world.find("Canvas");
    return canvas ? canvas->get<MapScene>() : nullptr;
}

// The object references are looked up first because the steps after them use them. Each is tested
// before use, so a layout that lacks a part simply goes without it.
void MapScene::start() {
    Game& g = game();
    GameObject& o = gameObject();
    coinText = o.find("TopBar/Coins/Text");
    starText = o.find("TopBar/Stars/Text");
    spinnerIndicator = o.findInChildren("SpinnerIndicator");
    spinnerTweenIndicator = o.findInChildren("SpinnerTweenIndicator");
    foundTarget = o.findInChildren("FoundTarget");
    AdButton = o.findInChildren("AdButton");
    // The camera hides and shows this button in its own lateUpdate(), so it needs the reference.
    if (MapCamera* cam = findMapCamera(g)) cam->foundTarget = foundTarget;

    // 1-2
    nextTime_quitpopup = static_cast<float>(g.clock.time()) + 1;
    if (GameObject* marker = spinnerTweenIndicator.get())
        g.tweens.shakeRotation(*marker, 20, 1).ease(Ease::OutBack).loops(-1, LoopType::PingPong).delay(1);
    // 3
    g.gameData().Update_All_Scores();
    // 4
    ensureWeekAgo(g, keys::LastFreeTurnTimeTicks);
    // Must follow ensureWeekAgo: on a first run the moment just written is a week old, so the
    // shaking marker shows straight away.
    PlaceFreeSpinMarkers();
    // 5
    g.sceneFlow().popupEnabled = false;
    // 6
    UpdateCoinAmountLabel();
    // Adds up the stars of levels 1 to the opened one. With level 3 opened and 3, 2 and 0 stars
    // the label reads "5/9".
    const int opened = g.gameData().GetOpendedLevel();
    int earned = 0;
    for (int level = 1; level <= opened; ++level) earned += g.gameData().GetLevelStar(level);
    if (GameObject* t = starText.get(); t && t->text) t->text->text = starTotalText(earned, opened);
    // 7: the online work adds friends and sign-in here.
    reportScreen(g, "Game Map");
    // 8
    refreshAdButton();
    // Both callbacks capture this, so onDestroy() has to remove them before the object goes away.
    adListener_ = g.ads().subscribeRewardAdLoaded(objectId(), [this] { refreshAdButton(); });
    g.ads().setGrant(AD_REWARD::MAP_COINS, objectId(), [this](int amount) { CoinAdReward(amount); });
    // 9
    ensureWeekAgo(g, keys::LastRateTimeTicks);
    // Runs after ensureWeekAgo, so on a first run the day test does not hold the offer back.
    RatingCheck();
    // 10
    if (g.settings().getInt(keys::Welcome, 0) == 1 && g.settings().hasKey(keys::LastRewardTimeTicks))
        DailyRewardCheck();
    // 11
    const int autoPopup = g.configure().autoPopup;
    // Zero means no level is waiting; a number above maxLevel is ignored.
    if (autoPopup > 0 && autoPopup <= g.configure().maxLevel)
        g.tasks.start(objectId(), "MapScene.AutoPopup", AutoPopup());
    // 12
    if (opened > 9)
        if (GameAnalytics* a = g.gameAnalytics()) a->Completed_10_Level();
}

// Undoes the two registrations made in start(). The grant is cleared with this object's id, the
// same one it was set with.
void MapScene::onDestroy() {
    Game& g = game();
    g.ads().unsubscribeRewardAdLoaded(adListener_);
    g.ads().clearGrant(AD_REWARD::MAP_COINS, objectId());
}

void MapScene::refreshAdButton() {
    if (GameObject* b = AdButton.get()) b->setActive(game().ads().isVideoAdAvailable());
}

// Shows one of two markers by position: the chosen one at its origin, the other 500 units below.
// While the day since the last free turn is running the still one shows; otherwise, also when no
// moment can be read, the shaking one does.
void MapScene::PlaceFreeSpinMarkers() {
    Game& g = game();
    const auto stored = storedTicks(g, keys::LastFreeTurnTimeTicks);
    const bool waiting = stored && dayNotYetPassed(*stored, g.calendar().nowTicks());
    GameObject* still = spinnerIndicator.get();
    GameObject* shaking = spinnerTweenIndicator.get();
    const Vec3 shown{0, 0, 0}, away{0, -500, 0};
    if (still) still->localPosition = waiting ? shown : away;
    if (shaking) shaking->localPosition = waiting ? away : shown;
}

// Offers the rating popup only when every gate passes: a day since the stored moment, RateUsOpened
// still 0, enough counted in rateIncrementer, a reachable network and no map tutorial level. A
// gate that fails leaves the counters alone, so the next visit to the map can try again.
void MapScene::RatingCheck() {
    Game& g = game();
    Configure& c = g.configure();
    const auto stored = storedTicks(g, keys::LastRateTimeTicks);
    if (stored && dayNotYetPassed(*stored, g.calendar().nowTicks())) return;
    if (!g.settings().hasKey(keys::RateUsOpened)) g.settings().setInt(keys::RateUsOpened, 0);
    if (g.settings().getInt(keys::RateUsOpened, 0) != 0) return;
    if (c.rateIncrementer < c.ratePerCount || !g.device().networkReachable()) return;
    // The loader still holds the level it was last given, which is what the tutorial exclusion
    // goes by.
    const int last = g.levelLoader().level;
    if (last == 10 || last == 20 || last == 23) return;  // these levels show map tutorials
    // The counters restart when the popup is scheduled, not when it appears, so the count towards
    // the next offer begins here.
    c.rateIncrementer = 0;
    c.rateTemp = 0;
    g.tasks.start(objectId(), "MapScene.RatePopup", OpenRatePopupLater());
}

// Whether the popup is already open is tested after the wait, because that can change during the
// half second.
Task MapScene::OpenRatePopupLater() {
    co_await Seconds(0.5);
    openUnlessOpen(game(), "RatePopup");
}

void MapScene::DailyRewardCheck() {
    Game& g = game();
    const auto stored = storedTicks(g, keys::LastRewardTimeTicks);
    // start() has checked that the key exists, but its text may still be unreadable; then no
    // reward is offered.
    if (!stored) return;
    // Two things must hold: the day has run out and dailyRewardOpen is set.
    if (!dayNotYetPassed(*stored, g.calendar().nowTicks()) && g.mapState().dailyRewardOpen) DailyRewardsButtonClick();
}

// Opens the level popup for the level left in configure().autoPopup, then the map tutorial in a
// later frame, once the popup has been opened.
Task MapScene::AutoPopup() {
    co_await EndOfFrame();
    Game& g = game();
    Configure& c = g.configure();
    // LoadLevel is not given a level number, so the loader's level has to be set first.
    g.levelLoader().level = c.autoPopup;
    g.levelLoader().LoadLevel(false);
    // Cleared so that the next visit to the map does not open the same level again.
    c.autoPopup = 0;
    OpenPopup(g, "LevelPopup");
    co_await NextFrame();
    co_await EndOfFrame();
    showMapHelp(g);
}

void MapScene::update() {
    if (game().input.backPressed()) BackKey();
}

// Repeated each frame so the markers swap as soon as the day runs out, even while the map stays
// open.
void MapScene::lateUpdate() { PlaceFreeSpinMarkers(); }

// Handles at most one thing per press. With a popup up, the order is rewarded popup, level panel,
// then the list below; with none, it offers to quit.
void MapScene::BackKey() {
    Game& g = game();
    if (g.sceneFlow().loading()) return;
    MenuLevelSelections* ground = findGroundController(g);
    const bool panelOpen = ground && ground->panelOpen();
    if (g.sceneFlow().popupEnabled) {
        // A map tutorial swallows the press, so the back key cannot close the popup it is shown
        // with.
        if (mapHelpOnScreen(g)) return;
        if (open(g, "RewardedPopup")) return ClosePopup(g, "RewardedPopup(Clone)");
        // The popups named here take the press before the level panel does; the panel closes only
        // when none of them is open.
        if (panelOpen && !anyOpen(g, {"RatePopup", "BeginBooster3Popup", "BeginBooster2Popup", "BeginBooster1Popup",
                                      "QuitPopup", "LifePopup", "LevelPopup", "ShopPopupMap"}))
            return ground->RemoveLevels();
        // The order decides which popup closes first: with RatePopup and LevelPopup both open,
        // this press closes RatePopup and the next one LevelPopup.
        static constexpr std::array<std::string_view, 12> kOrder{
            "RatePopup", "BeginBooster1Popup", "BeginBooster2Popup", "BeginBooster3Popup",
            "DailyRewardsPopup", "SettingsPopupMap", "ShopPopupMap", "LuckySpinPopup",
            "LifePopup", "PackagePopup", "LevelPopup", "QuitPopup"};
        for (std::string_view name : kOrder) {
            if (!open(g, name)) continue;
            if (name == "LuckySpinPopup" && luckySpinTurning(g)) return;  // nothing closes mid-spin
            return ClosePopup(g, std::string(name) + "(Clone)");
        }
        // Reached when popupEnabled is set but no listed popup is open; the press is spent without
        // offering to quit.
        return;
    }
    // nextTime_quitpopup lies one second after start(), so a back press carried over from the
    // previous screen does not bring up the quit question.
    if (!open(g, "QuitPopup") && g.clock.time() > nextTime_quitpopup && !panelOpen) OpenPopup(g, "QuitPopup");
}

// An open lucky spin blocks the shop only while the wheel turns, unlike the life button, which it
// blocks the whole time it is open.
void MapScene::CoinButtonClick() {
    Game& g = game();
    if (anyOpen(g, {"ShopPopupMap", "DailyRewardsPopup", "InvitePopup", "RatePopup"}) || luckySpinTurning(g)) return;
    OpenPopup(g, "ShopPopupMap");
}

void MapScene::LifeButtonClick() {
    Game& g = game();
    if (anyOpen(g, {"LifePopup", "ShopPopupMap", "DailyRewardsPopup", "LuckySpinPopup", "InvitePopup", "RatePopup"}))
        return;
    OpenPopup(g, "LifePopup");
}

void MapScene::DailyRewardsButtonClick() { openUnlessOpen(game(), "DailyRewardsPopup"); }
void MapScene::LuckySpinButtonClick() { openUnlessOpen(game(), "LuckySpinPopup"); }
void MapScene::PackageButtonClick() { openUnlessOpen(game(), "PackagePopup"); }
void MapScene::InviteFriendClick() { openUnlessOpen(game(), "InvitePopup"); }
void MapScene::SettingClicked() { openUnlessOpen(game(), "SettingsPopupMap"); }

void MapScene::ADButtonClicked() {
    // Ignores further taps for one second, so a double tap asks for one ad only.
    if (clicking) return;
    clicking = true;
    Game& g = game();
    // The lambda captures nothing and takes the scene as a parameter: the lambda object is gone
    // once this statement ends, while a coroutine keeps its parameters in its own frame. A
    // captured this would dangle after the wait.
    g.tasks.start(objectId(), "MapScene.clicking", [](MapScene& self) -> Task {
        co_await Seconds(1);
        self.clicking = false;
    }(*this));
    // Set before the ad is requested, and to the same reward kind under which start() registered
    // CoinAdReward.
    g.configure().currentReward = AD_REWARD::MAP_COINS;
    g.ads().ShowRewardedVideoButtonClicked();
}

// Saves before refreshing, because the label reads the stored amount: 120 coins and a reward of 20
// store and show 140.
void MapScene::CoinAdReward(int count) {
    Game& g = game();
    g.gameData().SavePlayerCoin(g.gameData().GetPlayerCoin() + count);
    g.audioManager().CoinAddAudio();
    UpdateCoinAmountLabel();
}

void MapScene::UpdateCoinAmountLabel() {
    if (GameObject* t = coinText.get(); t && t->text) t->text->text = std::to_string(game().gameData().GetPlayerCoin());
}

void MapScene::FoundTargetButtonClick() {
    game().audioManager().ButtonClickAudio();
    if (MapCamera* cam = findMapCamera(game())) cam->FoundTarget();
}

// Starts the highest opened level directly, without going through the level popup.
void MapScene::PlayLevel() {
    Game& g = game();
    g.levelLoader().level = g.gameData().GetOpendedLevel();
    g.levelLoader().LoadLevel(false);
    Configure& c = g.configure();
    // Clears the three starting boosters so that choices made earlier for another level are not
    // carried into this one.
    c.beginFiveMoves = c.beginRainbow = c.beginBombBreaker = false;
    playChosenLevel(g);
}

void MapScene::LoadAchivementsButtonClicked() {
    Game& g = game();
    g.audioManager().ButtonClickAudio();
    if (!g.device().networkReachable()) {
        g.dialogs().message("Network", "No Internet Access", "OK");
        return;
    }
    g.dialogs().message("Achievements", "Sign in to play games to see your achievements.", "OK");
}

// Without a ground controller the result is the zero vector, which a caller cannot tell from a
// real position at the origin. This one is a local position, GetLevelPosition below gives a world
// position.
Vec3 MapScene::TargetPosition() const {
    MenuLevelSelections* ground = findGroundController(game());
    return ground ? ground->currentLevelLocalPosition() : Vec3{};
}

Vec3 MapScene::GetLevelPosition(int levelValue) const {
    MenuLevelSelections* ground = findGroundController(game());
    return ground ? ground->levelWorldPosition(levelValue) : Vec3{};
}

// Matches the exact names used in the button data, odd spellings included, so a renamed action
// must change in both places. False tells the caller that the name is not handled here.
bool MapScene::onAction(std::string_view action, GameObject&) {
    if (action == "CoinButtonClick") CoinButtonClick();
    else if (action == "LifeButtonClick") LifeButtonClick();
    else if (action == "DailyRewardsButtonClick") DailyRewardsButtonClick();
    else if (action == "LuckySpinButtonClick") LuckySpinButtonClick();
    else if (action == "PackageButtonClick") PackageButtonClick();
    else if (action == "InviteFriendClick") InviteFriendClick();
    else if (action == "SettingClicked") SettingClicked();
    else if (action == "ADButtonClicked") ADButtonClicked();
    else if (action == "FoundTargetButtonClick") FoundTargetButtonClick();
    else if (action == "PlayLevel") PlayLevel();
    else if (action == "LoadAchivementsButtonClicked" || action == "LeaderBoardButtonClicked") LoadAchivementsButtonClicked();
    else if (action == "makeRewardCoinImagefalse") {
        if (GameObject* coin = gameObject().findInChildren("RewardCoin")) coin->setActive(false);
    } else return false;
    return true;
}

}  // namespace cc
