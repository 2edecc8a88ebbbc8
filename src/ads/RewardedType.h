#pragma once
// RewardedType: the behaviour of the reward popup ("RewardedPopup") that follows a paid-out
// rewarded video. When shown, its count text reads "+ " and the amount of the last reward, and
// its picture shows a life for a life and coins for anything else.
//
// Template component: {"type": "RewardedType", "countText": "Amount", "picture": "Coin",
// "coinsImage": "Sprites/UI/Icons/coin", "lifeImage": "Sprites/UI/Icons/heart"}: the names of
// the two children (found anywhere below the popup) and the two images; these are the defaults.
// The reward dispatch adds the component to a reward popup whose template does not name it.

#include <string>

#include "game/Game.h"

namespace cc {

class RewardedType : public GameComponent {
public:
    std::string countText = "Amount";
    std::string picture = "Coin";
    std::string coinsImage = "Sprites/UI/Icons/coin";
    std::string lifeImage = "Sprites/UI/Icons/heart";

    void start() override;

    static void registerType(Game& game);
};

}  // namespace cc
