#pragma once
// Interstitial_Units: the interstitial slot shown after a level end (`INT_LevelWin`): the
// current interstitial object, its unit id and whether it has loaded. Its handlers arrive on
// the network's thread and only set flags, through the main loop's mailbox.

#include <memory>
#include <string>

#include "platform/AdNetwork.h"

namespace cc {

class AdsManager;
class Game;

class Interstitial_Units {
public:
    Interstitial_Units(Game& game, AdsManager& ads) : game_(game), ads_(ads) {}

    std::shared_ptr<InterstitialAd> interstitialAD;
    std::string ad_interstitialID;
    bool isInterstitial_loaded = false;

    // Nothing when one is loaded; otherwise a fresh ad object replaces the old one and loads.
    void Load();
    // Without network access nothing. Not loaded: `adShowned` cleared and a load started.
    // Loaded: shown, and `adShowned` set.
    void Show();

private:
    void HandleLoaded();
    void HandleFailedToLoad(const std::string& message);
    void HandleOpening();
    void HandleFailedToShow(const std::string& message);
    void HandleClosed();
    void HandleLeftApplication();

    Game& game_;
    AdsManager& ads_;
};

}  // namespace cc
