#pragma once
// DailyRewardUI: one day of the daily rewards list (made from the template
// "Prefabs/Economy/DailyRewardDay"): the day's title, its gift picture and amount in one of three
// looks (claimed with a tick, available today, not yet available).
//
// Names in the template: "Day" (title), the groups "Available", "NotAvailable" and "Claimed"
// each with "Icon" and "Amount", and "Tick".

#include <string>

#include "game/Game.h"

namespace cc {

class DailyRewardUI : public GameComponent {
public:
    ObjectRef imgBackground;  // the entry itself
    ObjectRef txtDay;
    ObjectRef txtRewardAvailable, txtRewardNotAvailable, txtRewardClaimed;
    ObjectRef boardIconAvailable, boardIconNotAvailable, boardIconClaimed;
    int day = 0;
    int reward = 0;
    bool isClaimed = false;
    bool isAvailable = false;
    ObjectRef Tick;
    std::string geticon;
    std::string availablesprite = "Sprites/UI/Panels/panel_blue";
    std::string claimedsprite = "Sprites/UI/Panels/panel_main";
    std::string lockedsprite = "Sprites/UI/Panels/panel_inner";
    ObjectRef Available, NotAvailable, Claimed;

    // Finds the parts by name (called once the entry exists).
    void bind();
    // Shows the entry in the look of its state.
    void Refresh();
};

}  // namespace cc
