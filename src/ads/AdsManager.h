#pragma once
// AdsManager: the game's one ad controller (game.ads()), kept for the whole run. It owns the
// rewarded ad and its reloading, the reward dispatch by `Configure.currentReward` to the grant
// of the screen that asked, the reward popup, the interstitial slot and the frequency rule of
// interstitials after level ends, and the remote ad settings. It is also the single shared
// watch-video entry (`ShowRewardedVideoScript1`) and interstitial entry (`ShowInterstitialScript1`)
// the screens call.
//
// Every SDK event comes back on the network's thread and is handed to the main loop through the
// mailbox; the earned reward and the opening start 0.1 s timers, the rest set flags, log or bump
// a stored counter.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdNetworkIds.h"
#include "ads/AdReward.h"
#include "ads/Interstitial_Units.h"
#include "ads/MainLoopMailbox.h"
#include "ads/RemoteAdSettings.h"
#include "engine/ObjectId.h"
#include "engine/Task.h"
#include "platform/AdNetwork.h"

namespace cc {

class Game;

class AdsManager {
public:
    // The one keyword every ad request carries.
    static constexpr const char* kKeyword = "Quillamar";
    // The reward popup's template (Prefabs/Popups/RewardedPopup).
    static constexpr const char* kRewardPopup = "RewardedPopup";

    explicit AdsManager(Game& game);
    ~AdsManager();
    AdsManager(const AdsManager&) = delete;
    AdsManager& operator=(const AdsManager&) = delete;

    // The creation steps: interstitial unit id into the slot, the network started; every ready
    // mediation adapter then asks for a rewarded ad.
    void Start();

    // --- rewarded video ---
    std::shared_ptr<RewardedAd> rewardedAd;  // absent until the first load
    bool isRewardLoading = false;            // a load was started less than 1 s ago
    void CreateAndLoadRewardedAd();
    // The watch-video entry: callers set `currentReward` first. Without network access the
    // native "Network" / "No Internet Access" message, otherwise ShowRewardedAd.
    void ShowRewardedVideoButtonClicked();
    // With network access and a loaded ad, shows it; otherwise nothing.
    void ShowRewardedAd();
    bool isVideoAdAvailable() const;

    // RewardAdLoaded: called when a rewarded ad has loaded, while `owner` exists (the map
    // subscribes while it is shown and refreshes its ad button). Returns an id to unsubscribe.
    int subscribeRewardAdLoaded(ObjectId owner, std::function<void()> listener);
    void unsubscribeRewardAdLoaded(int id);

    // Grants: each screen that offers a rewarded video registers what the reward does
    // (MAP_COINS: MapScene.CoinAdReward, COINS: ShopManager.CoinsAdReward, LIFE:
    // LifePopup.LifeAdReward, BOOSTER_COINS: UIBoosterPopup.CoinsAdReward, SPIN_COINS:
    // FortuneWheelManager.CoinsAdReward, CONTINUE_GAME: UILosePopup.ContinueAdReward). A grant
    // runs only while its owner object exists; an invalid owner means for the whole run.
    // Registering again replaces the grant of that reward.
    using Grant = std::function<void(int amount)>;
    void setGrant(AD_REWARD reward, ObjectId owner, Grant grant);
    // Removes the grant of `reward` when `owner` registered it.
    void clearGrant(AD_REWARD reward, ObjectId owner);
    bool hasGrant(AD_REWARD reward) const;

    // The dispatch, 0.1 s after the earned reward: `rewardedPack` and `rewardedVideoCount` set,
    // the grant of `currentReward` run, the reward popup opened (not for CONTINUE_GAME), and
    // `currentReward` back to NONE. A reward while `currentReward` is NONE changes nothing.
    void DispatchReward(int amount);
    // Opens the reward popup in the scene on screen (the map's, else the board's).
    void RewardPopUp();

    // --- interstitials ---
    Interstitial_Units INT_LevelWin;
    bool adShowned = false;  // an interstitial is on screen; the loading screen waits on it
    // Loads the interstitial when none is loaded and the player has not bought ad removal.
    void LoadInterstitialButtonClicked();
    // Shows a loaded interstitial (network access, object present, loaded, no ad removal):
    // `adShowned`, "ShowAdFrequency" + 1 and the new count to analytics.
    void ShowInterstitialButtonClicked();
    // The frequency rule after a won or lost level: counts the occasion and shows an
    // interstitial at the remote threshold when the opened level is above the remote start level.
    // Nothing after ad removal or while the remote settings disable it. The board's routines of
    // the same names call these after their 0.1 s wait.
    void ShowAdAt_Win();
    void ShowAdAt_Fail();
    // The loading screen's part between two scenes: after a level end, 1 s, then the rule for
    // that end; `adType` back to NONE; then wait while an interstitial is on screen.
    Task LoadingScreenAds();

    AdNetworkIds ids;
    RemoteAdSettings& remote() { return remote_; }
    MainLoopMailbox& mailbox() { return mailbox_; }

private:
    friend class Interstitial_Units;
    struct Owned {
        ObjectId owner;
        bool forRun;  // registered without an owner: lasts the whole run
    };
    struct RegisteredGrant {
        Owned owner;
        Grant grant;
    };
    struct Listener {
        int id;
        Owned owner;
        std::function<void()> call;
    };

    void ShowAdAt(bool win);
    bool alive(const Owned& o) const;
    AdRequest request() const;
    void after(double seconds, const char* name, std::function<void()> then);

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    Task ReloadAfterOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleUserEarnedReward(double amount);
    void HandleRewardedAdClosed();

    Game& game_;
    MainLoopMailbox mailbox_;
    RemoteAdSettings remote_;
    std::map<AD_REWARD, RegisteredGrant> grants_;
    std::vector<Listener> listeners_;
    int nextListener_ = 1;
    bool started_ = false;
};

// The name of a reward for log lines ("LIFE").
const char* toString(AD_REWARD reward);

}  // namespace cc
