#pragma once
// LifePopup: the behaviour of the lives popup ("LifePopup(Clone)" on the map). It shows how many
// lives are left and offers a refill for coins and one life for watching a rewarded video; when
// the lives are full it says so instead.
//
// Template parts found by name: "LifeRemain", "RecoveryCost", "CostOfLife" (texts), "Refill"
// (the refill button), "Video" with an inner "AdButton" (the video button), "FullLife" (the
// full-lives sign), "OldMan" (the cheering character, optional), "Heart/Lives" and "NextLife". Actions:
// "RecoveryButtonClick" (all lives), "RecoveryButtonClickSingleLife" (one life),
// "WatchVideoForLifeButtonClick", "ButtonClickAudio".

#include <string_view>

#include "game/Game.h"

namespace cc {

class LifePopup : public GameComponent {
public:
    ObjectRef lifeRemain, recoveryCost, costofLife, recoveryButton, AdButton, FullLife, OldMan;
    int cost = 0;
    bool clicking = false;

    LifePopup() : GameComponent(kUpdate) {}

    void start() override;
    // Keeps the count in the heart and the time to the next life ("NextLife") up to date.
    void update() override;
    void onDestroy() override;
    bool onAction(std::string_view action, GameObject& source) override;

    void RecoveryButtonClick();
    void RecoveryButtonClickSingleLife();
    void WatchVideoForLifeButtonClick();
    void LifeAdReward();

private:
    bool payRefill();
    void showFull();
    void afterOneLife();
    void cheer();
};

}  // namespace cc
