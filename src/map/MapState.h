#pragma once
// MapState: what the map keeps for the whole run (class-wide in the map's rules), owned by the
// Game so several games can run side by side.

namespace cc {

struct MapState {
    // The daily reward may open by itself; false once a first-visit hint has been shown.
    bool dailyRewardOpen = true;
    // Friends' avatars were placed on the map (the online work sets it).
    bool friendsLoaded = false;
    // The stored lives were taken into the settings record this run (by the first lives bar).
    bool livesLoaded = false;
};

}  // namespace cc
