#pragma once
// The ad network identifiers of this build: the application id and the unit ids of the
// interstitial, the rewarded and the banner unit. They are settings of the build
// ("config/Ads"), never shown to players. No banner is ever created; its id is kept with the
// others because the network's console lists it.

#include <string>

namespace cc {

class Game;

struct AdNetworkIds {
    std::string appId;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    std::string bannerUnitId;

    // Reads "config/Ads"; a missing file leaves the ids empty (the local network takes any id).
    // An id that is not in the network's published form is logged, and used as it is.
    static AdNetworkIds load(Game& game);
    // "ca-app-pub-" + 16 digits + "/" (a unit) or "~" (an application) + 10 digits: 38 characters.
    static bool wellFormed(const std::string& id);
};

}  // namespace cc
