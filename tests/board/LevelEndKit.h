#pragma once
// The board tests' kit on the game's own play scene (top bar, booster bar, mascots, the real win
// and lose screens), for the level's end and the boosters.

#include <string>

#include "BoardTestKit.h"

namespace cc::test {

struct PlaySceneKit : BoardKit {
    explicit PlaySceneKit(std::uint64_t seed = 1);
    // Loads the play scene for the level loaded and runs its opening until the board takes input.
    Board& playScene();
    // A press and release at a canvas point, one frame each.
    void tap(Vec2 at);
    // Taps an object of the canvas (a button) at its position.
    void tapObject(const std::string& path);
    GameObject* find(const std::string& path) { return game().world.find(path); }
    std::string textOf(const std::string& path);
};

}  // namespace cc::test
