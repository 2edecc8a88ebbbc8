#pragma once
// HelpPopup: the behaviour of one tutorial step overlay. Its arrow (or hand) bobs to draw the eye;
// its buttons go on to the next step or skip the tutorial; its mask dims the screen around the
// place to touch and swallows touches that land on it, so the board ignores them.
//
// Where the overlay points is the step's own data: a board cell and a drag direction (the taught
// swap; the hand is placed over the cell of the current level's board and slides to its
// neighbour, and the mask leaves both cells uncovered), or a fixed canvas rectangle (a button of
// the screen). Template: {"type": "HelpPopup", "cell": 5, "direction": "BOTTOM"} or
// {"type": "HelpPopup", "hole": [x, y, w, h]}; parts "Arrow" or "Hand", "Mask/Top", "Mask/Bottom",
// "Mask/Left", "Mask/Right", buttons with the actions "Next" and "Skip" (and "Mask" on the mask).

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "game/Game.h"

namespace cc {

class HelpPopup : public GameComponent {
public:
    HelpPopup() : GameComponent(kUpdate) {}

    ObjectRef arrow;
    int cell = -1;            // board order of the taught piece; -1 none
    std::string direction;    // "TOP", "BOTTOM", "LEFT", "RIGHT"
    bool hasHole = false;
    Vec2 holeCentre{}, holeSize{};

    void start() override;
    void update() override;
    bool needsFrame() const override { return false; }
    bool onAction(std::string_view action, GameObject& source) override;

    // The canvas rectangle of the taught pair of cells on the current board.
    bool taughtCellsRect(Vec2& centre, Vec2& size) const;

private:
    void layOutMask();
    bool ownsTouchTarget(GameObject* hit) const;
};

}  // namespace cc
