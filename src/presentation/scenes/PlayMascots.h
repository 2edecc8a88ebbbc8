#pragma once
// PlayMascots: the characters of the play scene's top ("CanvasUp/Mascots": "Coco", "Pip" and the
// "GiftBox"). At the start it hands them to the board (its two mascots and its gift box, which the
// board cheers, saddens and presses through their animations) and shows only the board's mascot
// of this level; while a tutorial step is on screen the mascot steps aside, since the step brings
// its own character.

#include "game/Game.h"

namespace cc {

class PlayMascots : public GameComponent {
public:
    PlayMascots() : GameComponent(kUpdate) {}
    void start() override;
    void update() override;

private:
    ObjectRef shown_;
};

}  // namespace cc
