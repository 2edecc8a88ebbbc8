// The map as a player sees it, drawn into a window nobody sees: a new player's first visit, a
// player further on, the level panel, the level popup and the lives popup. The pictures are left
// in build/.../tests/map/screenshots/map for people to look at.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "WindowCamera.h"
#include "map/MapFixture.h"
#include "map/MenuLevelSelections.h"
#include "map/MapScene.h"
#include "progress/Configure.h"
#include "progress/GameData.h"
#include "progress/StoredSettingKeys.h"

namespace cc::test {
namespace {

class MapScreenshots : public MapFixture {};

TEST_F(MapScreenshots, TheMapAndItsPopups) {
    WindowCamera camera(game(), "map");
    ASSERT_TRUE(camera.ok());
    enterMap();
    tg->runSeconds(1);
    EXPECT_FALSE(camera.shot("first_visit").empty());

    game().settings().setInt(keys::Welcome, 1);
    game().gameData().SaveOpendedLevel(7);
    for (int level = 1; level < 7; ++level) game().gameData().SaveLevelStatistics(level, 1000, 1 + level % 3, 0);
    game().configure().life = 3;
    game().configure().timer = 754;
    enterMap();
    tg->runSeconds(1);
    EXPECT_FALSE(camera.shot("level_7").empty());

    tap("Map/Grounds/Ground 1/Levels/Slot 3/3");  // a level in view: a replay
    tg->runSeconds(1);
    ASSERT_TRUE(popup("LevelPopup"));
    EXPECT_FALSE(camera.shot("level_popup").empty());
    game().input.backKey();
    tg->runSeconds(1);

    findMapScene(game())->LifeButtonClick();
    tg->runSeconds(1);
    EXPECT_FALSE(camera.shot("life_popup").empty());
    game().input.backKey();
    tg->runSeconds(1);

    findGroundController(game())->levelsAssign("1");
    tg->runSeconds(0.5);
    EXPECT_FALSE(camera.shot("level_panel").empty());
}

TEST_F(MapScreenshots, TheFirstTutorialOnTheBoard) {
    std::ifstream in(fixturesDir() / "levels" / "board_9x9.json");
    std::stringstream level;
    level << in.rdbuf();
    store->put(ResourceKind::Text, "Levels/1", level.str());
    WindowCamera camera(game(), "tutorial");
    ASSERT_TRUE(camera.ok());
    game().settings().setInt(keys::Welcome, 1);
    enterMap();
    findMapScene(game())->PlayLevel();
    ASSERT_TRUE(tg->runUntil([&] { return find("Canvas/Help/Level 1 Step 1") != nullptr; }, 30));
    tg->runSeconds(0.5);
    EXPECT_FALSE(camera.shot("level1_step1").empty());
    find("Canvas/Help/Level 1 Step 1/Panel/Next")->sendAction("Next");
    tg->runSeconds(0.8);
    EXPECT_FALSE(camera.shot("level1_step2").empty());
}

}  // namespace
}  // namespace cc::test
