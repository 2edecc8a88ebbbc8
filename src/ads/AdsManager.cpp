/*
 * Runs the rewarded and interstitial ads from load to close. Ad events pass through the mailbox to
 * handlers on the main loop, which set flags, start named tasks or write settings. A reward
 * travels from the earned event through a short timer to DispatchReward, which picks the grant by
 * the current reward in Configure. Interstitials are counted per level end in ShowAdAt, and
 * adShowned holds the loading screen until the slot's handlers clear it. Start must run before ads
 * are created, because it fills in the unit ids.
 */
#include "ads/AdsManager.h"

#include <climits>
#include <cmath>

#include "ads/RewardedType.h"
#include "game/Game.h"
#include "presentation/PopupOpener.h"
#include "progress/Configure.h"
#include "progress/GameData.h"
#include "progress/StoredSettingKeys.h"
#include "telemetry/GameAnalytics.h"

namespace cc {

const char* toString(AD_REWARD reward) {
    switch (reward) {
        case AD_REWARD::NONE: return "NONE";
        case AD_REWARD::MAP_COINS: return "MAP_COINS";
        case AD_REWARD::COINS: return "COINS";
        case AD_REWARD::LIFE: return "LIFE";
        case AD_REWARD::BOOSTER_COINS: return "BOOSTER_COINS";
        case AD_REWARD::SPIN_COINS: return "SPIN_COINS";
        case AD_REWARD::CONTINUE_GAME: return "CONTINUE_GAME";
    }
    // Reached only by a number outside the enumeration, since each named value returns above.
    return "UNKNOWN";
}

namespace {

// Both parameters are taken by value: the coroutine outlives the call that starts it, so
// references could dangle once it suspends.
Task afterSeconds(double seconds, std::function<void()> then) {
    co_await Seconds(seconds);
    then();
}

// The network reports a floating-point amount; the game counts whole coins and lives.
int rewardAmount(double amount) {
    // Written as a negation so that NaN, which fails every comparison, also gives 0.
    if (!(amount > 0)) return 0;  // nothing for a zero, negative or missing amount
    // Converting a double beyond the int range is undefined behaviour, so large amounts are capped
    // first.
    if (amount >= static_cast<double>(INT_MAX)) return INT_MAX;
    // The fraction is dropped: 2.9 pays 2, and 0.5 pays 0.
    return static_cast<int>(amount);
}

}  // namespace

// INT_LevelWin is built before the mailbox and the remote settings, as it is declared first. Its
// constructor only stores the references, so it must not use this object there.
AdsManager::AdsManager(Game& game) : INT_LevelWin(game, *this), game_(game), mailbox_(game), remote_(game) {}

// These tasks capture this object, so they must end with it. A task started under a new name has
// to be added to the list.
AdsManager::~AdsManager() {
    for (const char* name : {"AdsManager.rewardLoading", "AdsManager.reload", "AdsManager.reward"})
        game_.tasks.stopAll(name);
}

void AdsManager::Start() {
    if (started_) return;
    started_ = true;
    // The ids must be in place before the network starts, because its ready callback leads to ads
    // created with them.
    ids = AdNetworkIds::load(game_);
    INT_LevelWin.ad_interstitialID = ids.interstitialUnitId;
    mailbox_.expect();
    game_.platform().ads->initialize([send = mailbox_.sender(), this](const std::vector<AdapterStatus>& adapters) {
        int ready = 0;
        for (const auto& a : adapters) ready += a.ready ? 1 : 0;
        // Only the count crosses to the main loop; the adapter list belongs to the callback.
        send([this, ready] {
            // One call per ready adapter, as the network reports them; the guards absorb repeats.
            for (int i = 0; i < ready; ++i) CreateAndLoadRewardedAd();
        }, true);
    });
}

AdRequest AdsManager::request() const {
    AdRequest r;
    r.addKeyword(kKeyword);
    return r;
}

void AdsManager::after(double seconds, const char* name, std::function<void()> then) {
    game_.tasks.start(name, afterSeconds(seconds, std::move(then)));
}

// --- rewarded video ---

void AdsManager::CreateAndLoadRewardedAd() {
    // The flag covers the first second of a load and isLoaded the time after it succeeds, so
    // repeated calls do not replace a fresh or usable ad.
    if (isRewardLoading || (rewardedAd && rewardedAd->isLoaded())) return;
    rewardedAd = game_.platform().ads->createRewardedAd(ids.rewardedUnitId);
    isRewardLoading = true;
    // Each callback keeps its own copy of the sender. Sends marked true end a load or a show
    // announced by expect(); opening and the earned reward are steps in between and carry no mark.
    const MainLoopMailbox::Sender send = mailbox_.sender();
    RewardedAd::Events events;
    events.loaded = [send, this] { send([this] { HandleRewardedAdLoaded(); }, true); };
    // The message is captured by value because the lambda runs after this callback may have
    // returned.
    events.failedToLoad = [send, this](const std::string& m) { send([this, m] { HandleRewardedAdFailedToLoad(m); }, true); };
    events.opening = [send, this] { send([this] { HandleRewardedAdOpening(); }); };
    events.failedToShow = [send, this](const std::string& m) { send([this, m] { HandleRewardedAdFailedToShow(m); }, true); };
    events.earnedReward = [send, this](const std::string&, double amount) {
        send([this, amount] { HandleUserEarnedReward(amount); });
    };
    events.closed = [send, this] { send([this] { HandleRewardedAdClosed(); }, true); };
    rewardedAd->setEvents(std::move(events));
    // The flag falls after one second whatever became of the load, so a failed or slow load does
    // not block later attempts.
    after(1.0, "AdsManager.rewardLoading", [this] { isRewardLoading = false; });
    mailbox_.expect();
    rewardedAd->load(request());
}

void AdsManager::HandleRewardedAdLoaded() {
    game_.log().write("HandleRewardedAdLoaded event received");
    // A copy: a listener may subscribe or unsubscribe while being told.
    const std::vector<Listener> now = listeners_;
    // Ownership is tested just before each call, since an earlier listener may have destroyed a
    // later one's owner.
    for (const auto& l : now)
        if (alive(l.owner) && l.call) l.call();
}

void AdsManager::HandleRewardedAdFailedToLoad(const std::string& message) {
    game_.log().write("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void AdsManager::HandleRewardedAdOpening() {
    game_.log().write("HandleRewardedAdOpening event received");
    // The next ad loads while this one plays. An ad opened within a second of its load's start
    // would find the 1 s guard still up and never be replaced (no rewarded ad for the rest of
    // the run): the reload waits for the guard to come down instead of being dropped.
    game_.tasks.start("AdsManager.reload", ReloadAfterOpening());
}

Task AdsManager::ReloadAfterOpening() {
    co_await Seconds(0.1);
    co_await WhileTrue([this] { return isRewardLoading; }, 0.1);
    CreateAndLoadRewardedAd();
}

void AdsManager::HandleRewardedAdFailedToShow(const std::string& message) {
    game_.log().write("HandleRewardedAdFailedToShow event received with message: " + message);
}

// The amount is converted now, but the reward kind is read only when the timer fires, so
// currentReward must stay set until then.
void AdsManager::HandleUserEarnedReward(double amount) {
    const int count = rewardAmount(amount);
    after(0.1, "AdsManager.reward", [this, count] { DispatchReward(count); });
}

void AdsManager::HandleRewardedAdClosed() {
    game_.log().write("HandleRewardedAdClosed event received");
    SettingsStore& s = game_.settings();
    s.setInt(keys::AD_FREQUENCY, s.getInt(keys::AD_FREQUENCY, 0) + 1);
}

void AdsManager::ShowRewardedVideoButtonClicked() {
    if (!game_.device().networkReachable()) {
        game_.dialogs().message("Network", "No Internet Access", "OK");
        return;
    }
    ShowRewardedAd();
}

void AdsManager::ShowRewardedAd() {
    // Checked again here because this method can be called without going through the button entry.
    if (!game_.device().networkReachable() || !isVideoAdAvailable()) return;
    mailbox_.expect();  // until it closes (or fails to show)
    rewardedAd->show();
}

bool AdsManager::isVideoAdAvailable() const { return rewardedAd && rewardedAd->isLoaded(); }

int AdsManager::subscribeRewardAdLoaded(ObjectId owner, std::function<void()> listener) {
    // Ids count up from 1 and are not reused, so unsubscribing late cannot remove someone else's
    // listener.
    const int id = nextListener_++;
    listeners_.push_back({id, {owner, !owner.valid()}, std::move(listener)});
    return id;
}

void AdsManager::unsubscribeRewardAdLoaded(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

bool AdsManager::alive(const Owned& o) const { return o.forRun || game_.world.alive(o.owner); }

void AdsManager::setGrant(AD_REWARD reward, ObjectId owner, Grant grant) {
    grants_[reward] = {{owner, !owner.valid()}, std::move(grant)};
}

void AdsManager::clearGrant(AD_REWARD reward, ObjectId owner) {
    auto it = grants_.find(reward);
    // The owner must match: when a new screen has already replaced the grant, the old one's
    // clean-up leaves it in place.
    if (it != grants_.end() && it->second.owner.owner == owner) grants_.erase(it);
}

bool AdsManager::hasGrant(AD_REWARD reward) const {
    auto it = grants_.find(reward);
    // An empty function counts as no grant, so DispatchReward does not call it.
    return it != grants_.end() && alive(it->second.owner) && it->second.grant;
}

void AdsManager::DispatchReward(int amount) {
    Configure& config = game_.configure();
    const AD_REWARD reward = config.currentReward;
    if (reward == AD_REWARD::NONE) return;  // nobody asked for this video: nothing changes
    // Set before the grant and the popup run, so both can read what was paid and how much.
    config.rewardedPack = reward;
    config.rewardedVideoCount = amount;
    if (hasGrant(reward)) {
        // A copy: the grant may replace itself (a screen closing and opening again).
        const Grant grant = grants_[reward].grant;
        grant(amount);
        if (reward != AD_REWARD::CONTINUE_GAME) RewardPopUp();
    } else {
        // The screen that asked is gone; no popup for a reward nobody granted.
        game_.log().write(std::string("Rewarded video reward ") + toString(reward) + " has no screen to receive it");
    }
    // Reset on both paths, so another earned event without a new request pays nothing.
    config.currentReward = AD_REWARD::NONE;
}

void AdsManager::RewardPopUp() {
    GameObject* popup = OpenPopup(game_, kRewardPopup);
    // The component is added only when the popup opened and its template does not already carry
    // one.
    if (popup && !popup->get<RewardedType>()) popup->add<RewardedType>();
}

// --- interstitials ---

void AdsManager::LoadInterstitialButtonClicked() {
    if (game_.settings().getInt(keys::no_ads, 0) != 0) return;
    if (!INT_LevelWin.isInterstitial_loaded) INT_LevelWin.Load();
}

void AdsManager::ShowInterstitialButtonClicked() {
    // Ad removal is checked here too, so that no caller shows an interstitial to a player who
    // paid not to see them.
    if (game_.settings().getInt(keys::no_ads, 0) != 0) return;
    if (!game_.device().networkReachable() || !INT_LevelWin.interstitialAD || !INT_LevelWin.isInterstitial_loaded) return;
    adShowned = true;
    INT_LevelWin.Show();
    SettingsStore& s = game_.settings();
    const int shown = s.getInt(keys::ShowAdFrequency, 0) + 1;
    s.setInt(keys::ShowAdFrequency, shown);
    if (GameAnalytics* analytics = game_.gameAnalytics()) analytics->AdFrequency(shown);
}

void AdsManager::ShowAdAt_Win() { ShowAdAt(true); }
void AdsManager::ShowAdAt_Fail() { ShowAdAt(false); }

void AdsManager::ShowAdAt(bool win) {
    if (game_.settings().getInt(keys::no_ads, 0) != 0) return;
    // The general switch and the switch for this kind of end must both be on; otherwise the
    // occasion is not even counted.
    if (!remote_.isAdsEnabled || !(win ? remote_.isAds_WinEnabled : remote_.isAds_FailEnabled)) return;
    Configure& config = game_.configure();
    // A reference, so the count is kept in Configure, separately for wins and losses.
    int& counter = win ? config.adsWinIncrementel : config.adsFailIncrementel;
    counter += 1;
    const int threshold = win ? remote_.adsWinCounter : remote_.adsFailCounter;
    // With a threshold of 3 and a start level of 5, the third win shows an ad if the opened level
    // is 6 or more. At level 5 the count keeps growing, so the first win after level 6 opens
    // qualifies at once.
    if (counter >= threshold && remote_.adsStartlevel < game_.gameData().GetOpendedLevel()) {
        // The count restarts even when the call below finds no ad to show.
        counter = 0;
        ShowInterstitialButtonClicked();
    }
}

Task AdsManager::LoadingScreenAds() {
    Configure& config = game_.configure();
    if (config.adType == AD_TYPE::WIN) {
        co_await Seconds(1);
        ShowAdAt_Win();
    } else if (config.adType == AD_TYPE::FAIL) {
        co_await Seconds(1);
        ShowAdAt_Fail();
    }
    // Cleared before the wait, so the same level end is not counted again at the next scene
    // change.
    config.adType = AD_TYPE::NONE;
    co_await While([this] { return adShowned; });
}

// --- the interstitial slot ---

void Interstitial_Units::Load() {
    if (isInterstitial_loaded) return;
    // The old object is released before its replacement is made, so the slot holds one ad at a
    // time.
    if (interstitialAD) interstitialAD->destroy();
    interstitialAD = game_.platform().ads->createInterstitialAd(ad_interstitialID);
    const MainLoopMailbox::Sender send = ads_.mailbox().sender();
    InterstitialAd::Events events;
    events.loaded = [send, this] { send([this] { HandleLoaded(); }, true); };
    events.failedToLoad = [send, this](const std::string& m) { send([this, m] { HandleFailedToLoad(m); }, true); };
    events.opening = [send, this] { send([this] { HandleOpening(); }); };
    events.failedToShow = [send, this](const std::string& m) { send([this, m] { HandleFailedToShow(m); }, true); };
    events.closed = [send, this] { send([this] { HandleClosed(); }, true); };
    events.leftApplication = [send, this] { send([this] { HandleLeftApplication(); }); };
    interstitialAD->setEvents(std::move(events));
    ads_.mailbox().expect();
    interstitialAD->load(ads_.request());
}

void Interstitial_Units::Show() {
    if (!game_.device().networkReachable()) return;
    if (!interstitialAD || !isInterstitial_loaded) {
        ads_.adShowned = false;
        Load();
        return;
    }
    // Set before show(), so that a close or failure reported afterwards has the last word.
    ads_.adShowned = true;
    ads_.mailbox().expect();  // until it closes (or fails to show)
    interstitialAD->show();
}

void Interstitial_Units::HandleLoaded() { isInterstitial_loaded = true; }

void Interstitial_Units::HandleFailedToLoad(const std::string& message) {
    isInterstitial_loaded = false;
    game_.log().write("HandleInterstitialFailedToLoad event received with message: " + message);
}

// A shown ad is used up; clearing the flag lets the next Load make a new one instead of returning
// early.
void Interstitial_Units::HandleOpening() { isInterstitial_loaded = false; }

// Not one of the network's documented interstitial events for this game, but a show can fail;
// without this the loading screen would wait for a close that never comes.
void Interstitial_Units::HandleFailedToShow(const std::string& message) {
    ads_.adShowned = false;
    game_.log().write("HandleInterstitialFailedToShow event received with message: " + message);
}

// Ends the wait in LoadingScreenAds.
void Interstitial_Units::HandleClosed() { ads_.adShowned = false; }

void Interstitial_Units::HandleLeftApplication() { ads_.adShowned = false; }

}  // namespace cc
