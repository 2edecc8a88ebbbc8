#pragma once
// UITarget: the target panel of the play scene's top bar ("CanvasUp/Group/Target"). It shows the
// level's used target slots, each with the picture of what it counts, the number still needed
// and a tick once met; the number follows the flights of collected copies, so it lags the board's
// counters by the length of a flight. Parts it expects, for k = 1 to 4: "Target<k>" (the slot,
// hidden when unused, and the anchor copies fly to) with "Icon" (picture), "Amount" (text) and
// "Tick" (picture).

#include <array>
#include <string>

#include "board/TargetType.h"
#include "game/Game.h"

namespace cc {

class UITarget : public GameComponent {
public:
    std::array<ObjectRef, 4> target, targetAmount, targetTick;  // target1 ... target4 and so on
    int targetCount = 0;  // slots shown
    float spacing = 120;  // canvas px between the centres of shown slots

    void start() override;
    // Slot k (1 to 4) received a copy: its number goes down by one; at 0 the tick shows.
    void UpdateTargetAmount(int k);
    // The slot object of k, where copies fly to (nullptr when the panel lacks it).
    GameObject* slot(int k) const;

private:
    bool started_ = false;
};

// TargetImage: a slot's picture. With two slots or fewer on the panel it sits 15 px left of and
// 14 px below its place, beside the larger number.
class TargetImage : public GameComponent {
public:
    ObjectRef targetText;
    void Arrange(int targetCount);

private:
    bool arranged_ = false;
};

// The catalogue path of the picture of a target kind (`color`: a cookie's colour or a
// collectible's number); empty for a kind the panel does not show.
std::string targetLookPath(TARGET_TYPE type, int color);

}  // namespace cc
