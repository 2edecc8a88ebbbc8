/*
 * Dresses one calendar entry from its public fields. bind() looks up the child objects and keeps
 * references to them; Refresh() then rebuilds the look from the day, the reward and the two flags,
 * so bind() and the field values must come first.
 */
#include "economy/DailyRewardUI.h"

namespace cc {

void DailyRewardUI::bind() {
    GameObject& o = gameObject();
    imgBackground = ObjectRef(&o);
    txtDay = ObjectRef(o.find("Day"));
    Available = ObjectRef(o.find("Available"));
    NotAvailable = ObjectRef(o.find("NotAvailable"));
    Claimed = ObjectRef(o.find("Claimed"));
    txtRewardAvailable = ObjectRef(o.find("Available/Amount"));
    txtRewardNotAvailable = ObjectRef(o.find("NotAvailable/Amount"));
    txtRewardClaimed = ObjectRef(o.find("Claimed/Amount"));
    boardIconAvailable = ObjectRef(o.find("Available/Icon"));
    boardIconNotAvailable = ObjectRef(o.find("NotAvailable/Icon"));
    boardIconClaimed = ObjectRef(o.find("Claimed/Icon"));
    Tick = ObjectRef(o.find("Tick"));
}

void DailyRewardUI::Refresh() {
    auto text = [](const ObjectRef& r, const std::string& t) {
        if (GameObject* o = r.get(); o && o->text) o->text->text = t;
    };
    auto show = [](const ObjectRef& r, bool on) {
        if (GameObject* o = r.get()) o->setActive(on);
    };
    auto background = [&](const std::string& image) {
        if (GameObject* o = imgBackground.get(); o && o->sprite) o->sprite->image = image;
    };
    text(txtDay, " DAY " + std::to_string(day));
    // Everything is hidden first, so a repeated call after a state change leaves no group of the
    // old look showing.
    show(Available, false);
    show(NotAvailable, false);
    show(Claimed, false);
    show(Tick, false);
    ObjectRef icon;
    // Claimed is tested before available, so an entry with both flags set gets the claimed look.
    if (isClaimed) {
        show(Tick, true);
        background(claimedsprite);
        text(txtRewardClaimed, std::to_string(reward));
        show(Claimed, true);
        icon = boardIconClaimed;
    } else if (isAvailable) {
        background(availablesprite);
        // Replaces the numbered title written above.
        text(txtDay, " TODAY ");
        text(txtRewardAvailable, std::to_string(reward));
        show(Available, true);
        icon = boardIconAvailable;
    } else {
        background(lockedsprite);
        text(txtRewardNotAvailable, std::to_string(reward));
        show(NotAvailable, true);
        icon = boardIconNotAvailable;
    }
    // An empty geticon keeps the picture the icon already has.
    if (GameObject* o = icon.get(); o && o->sprite && !geticon.empty()) o->sprite->image = geticon;
}

}  // namespace cc
