#pragma once
// A stand-in for a phone ad network with mediation, behaving toward the game as the real one
// does: ads load after a delay (or fail to), only with network access, and a loaded ad shows
// full screen, here as a house-ad panel drawn in the game's own window (LocalAdPanel). Every
// event reaches the game on the network's own thread, never on the main loop. Delays run on
// the game clock, so headless runs at full speed see the same order of events as the window.

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "platform/AdNetwork.h"
#include "platform/local/SdkThread.h"

namespace cc {

class Engine;

struct LocalAdOptions {
    double initializeDelaySeconds = 0.2;  // start-up of the network and its adapters
    double loadDelaySeconds = 1.0;        // from load to loaded (or failed to load)
    bool failLoads = false;               // every load fails with failMessage
    std::string failMessage = "No fill";
    bool needsNetwork = true;             // loads fail without network access, as on a phone
    std::string rewardType = "coins";
    double rewardAmount = 50;             // the amount the rewarded unit pays, set on the network's side
    double rewardedSeconds = 5;           // the video: the reward and the close button come after it
    double interstitialSkipSeconds = 3;   // an interstitial's close button shows after this
    double autoCloseSeconds = -1;         // a shown ad closes by itself this long after it can be; < 0 never
    std::string clickUrl;                 // the install button opens it; empty hides the button
    std::vector<std::string> adapters{"LocalHouseAds"};  // mediation adapters, all ready
    std::string panelTemplate = "Prefabs/Ads/HouseAd";
};

class LocalAdNetwork : public AdNetwork {
public:
    explicit LocalAdNetwork(LocalAdOptions options = {});
    ~LocalAdNetwork() override;

    // Gives the network the engine it shows its ads with and times its work by. Until then loads
    // fail, as a network does that cannot reach its screen.
    void attach(Engine& engine) { engine_ = &engine; }

    void initialize(std::function<void(const std::vector<AdapterStatus>&)> done) override;
    std::shared_ptr<RewardedAd> createRewardedAd(const std::string& unitId) override;
    std::shared_ptr<InterstitialAd> createInterstitialAd(const std::string& unitId) override;

    // Main loop only: the behaviour may be changed between requests.
    LocalAdOptions& options() { return options_; }
    // What the game asked for, for tests and the developer.
    const std::vector<std::string>& lastKeywords() const { return lastKeywords_; }
    int loadsStarted() const { return loads_; }
    // The panel of the ad on screen, if one is.
    GameObject* panel() const { return panel_.get(); }

    struct Unit;  // the state of one ad, shared with its timers and panel

private:
    class Rewarded;
    class Interstitial;

    void load(const std::shared_ptr<Unit>& unit, const AdRequest& request);
    void show(const std::shared_ptr<Unit>& unit);
    void finishLoad(const std::shared_ptr<Unit>& unit);
    void emit(const std::shared_ptr<Unit>& unit, std::function<void(Unit&)> call);

    Engine* engine_ = nullptr;
    LocalAdOptions options_;
    std::vector<std::string> lastKeywords_;
    int loads_ = 0;
    ObjectRef panel_;
    SdkThread thread_;  // last: joined first, while everything it may touch still exists
};

}  // namespace cc
