#pragma once
// A headless game on the real map scene (its templates from the source tree), with a small level
// file standing in for every level the map may load, the calendar at a fixed moment and the
// device online. Taps go through the pointer as a player's would.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/Game.h"
#include "support/TestGame.h"

namespace cc::test {

class MapFixture : public ::testing::Test {
protected:
    void SetUp() override;
    Game& game() { return tg->game(); }
    GameObject* find(const std::string& path) { return game().world.find(path); }
    bool popup(const std::string& name);
    // Builds the map scene and runs its first frames.
    void enterMap();
    // A finger down and up on the middle of the object at `path` (canvas or world).
    void tap(const std::string& path);
    void tapObject(GameObject& o);
    // Level files "Levels/<n>" for the levels a test needs (the basic fixture level).
    void addLevel(int level);

    std::shared_ptr<ResourceStore> store;
    std::unique_ptr<TestGame> tg;
};

}  // namespace cc::test
