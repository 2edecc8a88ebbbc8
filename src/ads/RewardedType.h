#pragma once
// RewardedType: the behaviour of the reward popup ("RewardedPopup") that follows a paid-out
// rewarded video. When shown, its count text reads "+ " and the amount of the last reward, and
// it shows the life picture for a life and the coins picture for anything else.
//
// Template component: {"type": "RewardedType", "countText": "Count", "lifePicture": "Life",
// "coinsPicture": "Coins"}: the names of the three children (found anywhere below the popup;
// these are the defaults).

#include <string>

#include "game/Game.h"

namespace cc {

class RewardedType : public GameComponent {
public:
    std::string countText = "Count";
    std::string lifePicture = "Life";
    std::string coinsPicture = "Coins";

    void start() override;

    static void registerType(Game& game);
};

}  // namespace cc
