#pragma once
// AnimePoppup: the animated characters of a popup (a waving baker, a cheering cookie), shown
// only while the popup is the newest one open. Template: {"type": "AnimePoppup",
// "animeCharacters": ["Baker", "Panel/Cookie"]} names them by path below the popup.

#include <vector>

#include "game/Game.h"

namespace cc {

class AnimePoppup : public GameComponent {
public:
    static constexpr double kShowDelay = 0.15;

    std::vector<ObjectRef> animeCharacters;

    // Shows the characters 0.15 s from now.
    void MakeTrue();
    // Hides the active characters at once, and cancels a showing still pending.
    void MakeFalse();

private:
    Task DelayMakeTrue();
};

// Decides which popup shows its characters: the newest of Configure::uiPopups does, the older
// ones do not. An entry destroyed without closing empties the whole list.
void checkPopUps(Game& game);

}  // namespace cc
