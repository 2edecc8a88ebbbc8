// The map as a player sees it, drawn into a window nobody sees: a new player's first visit, a
// player further on, the level panel, the level popup and the lives popup. The pictures are left
// in build/.../tests/map/screenshots/map for people to look at.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace cc::test
