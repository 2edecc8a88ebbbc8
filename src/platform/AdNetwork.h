#pragma once
// The ad network with mediation: rewarded and interstitial ads. The game creates an ad object for
// a unit id, subscribes to its events, loads it with a request and shows it once loaded.
//
// Events may be called on any thread, the network's own included, and at any time after the
// call that causes them (or inside it). A handler must not block and must not touch the game:
// it hands the work to the main loop. An ad keeps its events until its last one (closed) even
// when the game has dropped its reference: the network holds an ad that is loading or showing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cc {

// What an ad request carries. Every request of this game carries one keyword.
struct AdRequest {
    std::vector<std::string> keywords;

    AdRequest& addKeyword(std::string keyword) {
        keywords.push_back(std::move(keyword));
        return *this;
    }
};

// The state of one mediation adapter when the network has started.
struct AdapterStatus {
    std::string name;
    bool ready = false;
    std::string description;
};

// A rewarded ad: the player chooses to watch it and earns a reward configured on the network's
// side for the unit (a type and an amount).
class RewardedAd {
public:
    struct Events {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void()> opening;
        std::function<void(const std::string& message)> failedToShow;
        std::function<void(const std::string& type, double amount)> earnedReward;
        std::function<void()> closed;
    };

    virtual ~RewardedAd() = default;
    // Replaces the handlers; set them before loading.
    virtual void setEvents(Events events) = 0;
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    // Shows a loaded ad full screen; an ad that is not loaded reports failedToShow.
    virtual void show() = 0;
};

// An interstitial: a full-screen ad shown between screens.
class InterstitialAd {
public:
    struct Events {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void()> opening;
        std::function<void(const std::string& message)> failedToShow;
        std::function<void()> closed;
        std::function<void()> leftApplication;  // the player followed the ad out of the game
    };

    virtual ~InterstitialAd() = default;
    virtual void setEvents(Events events) = 0;
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
    // Frees the ad; no event follows.
    virtual void destroy() = 0;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    // Starts the network once; `done` gets the state of every mediation adapter.
    virtual void initialize(std::function<void(const std::vector<AdapterStatus>&)> done) = 0;
    virtual std::shared_ptr<RewardedAd> createRewardedAd(const std::string& unitId) = 0;
    virtual std::shared_ptr<InterstitialAd> createInterstitialAd(const std::string& unitId) = 0;
};

}  // namespace cc
