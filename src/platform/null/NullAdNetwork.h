#pragma once
// An ad network for headless runs that never has an ad to show ("no fill"), as a real network
// does without inventory. It answers at once, on the caller's thread, and counts what it was
// asked so tests can look.

#include <string>
#include <vector>

#include "platform/AdNetwork.h"

namespace cc {

class NullAdNetwork : public AdNetwork {
public:
    static constexpr const char* kNoFill = "No fill";

    void initialize(std::function<void(const std::vector<AdapterStatus>&)> done) override {
        ++initializeCalls;
        if (done) done({});
    }
    std::shared_ptr<RewardedAd> createRewardedAd(const std::string&) override {
        ++rewardedCreated;
        return std::make_shared<Rewarded>(*this);
    }
    std::shared_ptr<InterstitialAd> createInterstitialAd(const std::string&) override {
        ++interstitialsCreated;
        return std::make_shared<Interstitial>(*this);
    }

    int initializeCalls = 0, rewardedCreated = 0, interstitialsCreated = 0, loads = 0;
    std::vector<std::string> lastKeywords;

private:
    struct Rewarded : RewardedAd {
        explicit Rewarded(NullAdNetwork& n) : net(n) {}
        void setEvents(Events e) override { events = std::move(e); }
        void load(const AdRequest& r) override {
            ++net.loads;
            net.lastKeywords = r.keywords;
            if (events.failedToLoad) events.failedToLoad(kNoFill);
        }
        bool isLoaded() const override { return false; }
        void show() override {
            if (events.failedToShow) events.failedToShow("Ad is not ready");
        }
        NullAdNetwork& net;
        Events events;
    };
    struct Interstitial : InterstitialAd {
        explicit Interstitial(NullAdNetwork& n) : net(n) {}
        void setEvents(Events e) override { events = std::move(e); }
        void load(const AdRequest& r) override {
            ++net.loads;
            net.lastKeywords = r.keywords;
            if (events.failedToLoad) events.failedToLoad(kNoFill);
        }
        bool isLoaded() const override { return false; }
        void show() override {
            if (events.failedToShow) events.failedToShow("Ad is not ready");
        }
        void destroy() override { events = {}; }
        NullAdNetwork& net;
        Events events;
    };
};

}  // namespace cc
