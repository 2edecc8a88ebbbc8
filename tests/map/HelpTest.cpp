// Tutorials: the step sequences of the board levels as the board calls them (Show when it waits,
// Hide at a swap, HideOnSwapBack at a swap undone), the next and skip buttons, the mask that
// swallows touches, the map steps of the level popup, and replays without tutorials.

#include <gtest/gtest.h>

#include "board/LevelLoader.h"
#include "map/Help.h"
#include "map/HelpPopup.h"
#include "map/HelpSteps.h"
#include "map/MapFixture.h"
#include "map/MapSetup.h"
#include "map/UILevelPopup.h"
#include "progress/Configure.h"
#include "progress/GameData.h"
#include "progress/StoredSettingKeys.h"

namespace cc::test {
namespace {

class HelpTest : public MapFixture {
protected:
    // A board-side controller as the play scene has it ("Canvas/Help"), for `level` played first.
    Help& boardHelp(int level, int opened = -1) {
        game().gameData().SaveOpendedLevel(opened < 0 ? level : opened);
        game().levelLoader().level = level;
        game().levelLoader().column = level == 1 ? 9 : level == 2 ? 7 : 8;
        game().levelLoader().row = 9;
        GameObject& canvas = game().world.create("Canvas");
        canvas.setSpace(Space::Canvas);
        game().world.create("PopUps", &canvas);
        attachPlayScene(game());
        tg->runFrames(1);
        return *find("Canvas/Help")->get<Help>();
    }
    GameObject* overlay(const std::string& name) { return find("Canvas/Help/" + name); }
    bool overlayShown(const std::string& name) {
        GameObject* o = overlay(name);
        return o && o->activeInHierarchy();
    }
    void press(const std::string& overlayName, const std::string& action) {
        overlay(overlayName)->findInChildren(action)->sendAction(action);
    }
};

TEST_F(HelpTest, LevelOneShowsItsThreeStepsInTurn) {
    Help& help = boardHelp(1);
    ASSERT_TRUE(help.help());
    help.Show();
    EXPECT_TRUE(overlayShown("Level 1 Step 1"));
    EXPECT_EQ(help.step(), 1);
    help.Hide();  // the player swaps while the first step is up
    EXPECT_FALSE(overlayShown("Level 1 Step 1"));
    help.Show();  // nothing for step 1 on the board's next wait
    EXPECT_EQ(help.step(), 1);
    EXPECT_EQ(overlay("Level 1 Step 2"), nullptr);

    // Replayed from the top: the first step's next button brings the taught swap.
    help.step_ = 0;
    help.Show();
    press("Level 1 Step 1", "Next");
    EXPECT_EQ(help.step(), 2);
    EXPECT_TRUE(overlayShown("Level 1 Step 2"));
    EXPECT_FALSE(find("Canvas/Help/Level 1 Step 1")->activeSelf());
    help.Hide();
    EXPECT_FALSE(overlayShown("Level 1 Step 2"));
    help.Show();
    EXPECT_TRUE(overlayShown("Level 1 Step 3"));
    EXPECT_EQ(help.step(), 3);
    press("Level 1 Step 3", "Skip");
    EXPECT_EQ(help.step(), 0);
    EXPECT_FALSE(help.help());
    EXPECT_FALSE(find("Canvas/Help")->activeSelf());
}

TEST_F(HelpTest, TheTaughtSwapIsWhereTheHandPointsAndTheMaskLeavesItOpen) {
    Help& help = boardHelp(1);
    help.step_ = 1;
    help.createOverlay("Level1Step2", "Level 1 Step 2");
    tg->runFrames(1);
    GameObject* o = overlay("Level 1 Step 2");
    HelpPopup* popup = o->get<HelpPopup>();
    ASSERT_NE(popup, nullptr);
    // Cell 5 of a 9 x 9 board is row 0, column 5; the pair reaches down to row 1.
    const Camera& cam = game().camera;
    const Vec2 cell5 = cam.worldToCanvas({-0.48f * 8 + 0.96f * 5, 0.48f * 8 - 1.5f, 0});
    const Vec2 cell14 = cam.worldToCanvas({-0.48f * 8 + 0.96f * 5, 0.48f * 8 - 1.5f - 0.96f, 0});
    EXPECT_NEAR(popup->holeCentre.x, cell5.x, 0.5);
    EXPECT_NEAR(popup->holeCentre.y, (cell5.y + cell14.y) / 2, 0.5);
    EXPECT_EQ(game().hitTest(cell5), nullptr);   // the taught pieces are not covered
    GameObject* corner = game().hitTest({-500, 900});
    ASSERT_NE(corner, nullptr);                  // the rest is
    EXPECT_EQ(corner->parent()->name(), "Mask");
    // A touch on the mask is swallowed until it is lifted.
    game().input.pointerDown({-500, 900});
    tg->runFrames(1);
    EXPECT_TRUE(game().configure().touchIsSwallowed);
    game().input.pointerUp({-500, 900});
    tg->runFrames(1);
    EXPECT_FALSE(game().configure().touchIsSwallowed);
}

TEST_F(HelpTest, LevelTwoEndsWhenASwapIsUndone) {
    Help& help = boardHelp(2);
    help.Show();
    EXPECT_TRUE(overlayShown("Level 2 Step 1"));
    help.HideOnSwapBack();
    EXPECT_EQ(help.step(), 0);
    EXPECT_FALSE(help.help());
    EXPECT_FALSE(find("Canvas/Help")->activeSelf());
}

TEST_F(HelpTest, LevelTwoWalksThroughItsSteps) {
    Help& help = boardHelp(2);
    for (int step = 1; step <= 3; ++step) {
        help.Show();
        EXPECT_EQ(help.step(), step);
        EXPECT_TRUE(overlayShown("Level 2 Step " + std::to_string(step)));
        help.Hide();
    }
    help.Show();
    EXPECT_EQ(help.step(), 3);  // no step after the last
}

TEST_F(HelpTest, LevelSevenWithoutTheSingleBreakerHasNoTutorial) {
    game().gameData().SaveSingleBreaker(0);
    Help& help = boardHelp(7);
    help.Show();
    EXPECT_FALSE(help.help());
    EXPECT_EQ(overlay("Level 7 Step 1"), nullptr);

    SetUp();
    game().gameData().SaveSingleBreaker(1);
    Help& stocked = boardHelp(7);
    stocked.Show();
    EXPECT_TRUE(overlayShown("Level 7 Step 1"));
    // The booster bar makes step 2; a swap at step 2 ends the tutorial.
    stocked.ShowBoosterStep();
    EXPECT_EQ(stocked.step(), 2);
    EXPECT_TRUE(overlayShown("Level 7 Step 2"));
    EXPECT_FALSE(overlayShown("Level 7 Step 1"));
    stocked.Hide();
    EXPECT_EQ(stocked.step(), 0);
    EXPECT_FALSE(stocked.help());
}

TEST_F(HelpTest, LevelOneHundredShowsItsOddlyNamedOverlayForOneSwap) {
    Help& help = boardHelp(100);
    help.Show();
    EXPECT_TRUE(overlayShown("Level 9 Step 1"));
    EXPECT_EQ(help.step(), 1);
    help.Hide();
    EXPECT_FALSE(overlayShown("Level 9 Step 1"));
    EXPECT_EQ(help.step(), 0);
    EXPECT_FALSE(help.help());
}

TEST_F(HelpTest, ReplaysAndOrdinaryLevelsHaveNoTutorial) {
    Help& replay = boardHelp(12, 13);
    game().gameData().SaveRowBreaker(3);
    replay.Show();
    EXPECT_FALSE(replay.help());
    EXPECT_EQ(overlay("Level 12 Step 1"), nullptr);

    SetUp();
    Help& plain = boardHelp(8);
    EXPECT_FALSE(plain.help());
    EXPECT_FALSE(find("Canvas/Help")->activeSelf());
}

TEST_F(HelpTest, EveryStepTableRowHasItsOverlay) {
    for (auto table : {boardHelpSteps(), mapHelpSteps()})
        for (const HelpStepRow& row : table) {
            SCOPED_TRACE(row.overlay);
            std::string error;
            EXPECT_NE(store->loadTemplate(ResourceCatalogue::HelpStep(row.overlay), error), nullptr) << error;
        }
    for (auto name : ResourceCatalogue::helpStepNames()) {
        std::string error;
        EXPECT_NE(store->loadTemplate(ResourceCatalogue::HelpStep(name), error), nullptr) << name << error;
    }
}

TEST_F(HelpTest, TheMapTeachesAStartBoosterOnlyWhenOneIsInStock) {
    game().settings().setInt(keys::Welcome, 1);
    game().gameData().SaveOpendedLevel(20);
    game().gameData().SaveBeginRainbow(0);
    enterMap();
    game().configure().autoPopup = 20;
    game().scenes.load("Map");
    tg->runSeconds(1);
    ASSERT_TRUE(popup("LevelPopup"));
    EXPECT_EQ(find("Canvas/Help/Level 20 Begin Step 1"), nullptr);

    game().gameData().SaveBeginRainbow(2);
    game().configure().autoPopup = 20;
    game().scenes.load("Map");
    tg->runSeconds(1);
    ASSERT_TRUE(popup("LevelPopup"));
    GameObject* step = find("Canvas/Help/Level 20 Begin Step 1");
    ASSERT_NE(step, nullptr);
    Help* help = find("Canvas/Help")->get<Help>();
    EXPECT_EQ(help->step(), 1);
    // Choosing the taught booster closes the tutorial.
    UILevelPopup* levelPopup = findLevelPopup(game());
    levelPopup->BeginBoosterClick(2);
    EXPECT_FALSE(help->help());
    EXPECT_TRUE(game().configure().beginRainbow);
}

}  // namespace
}  // namespace cc::test
