// The level popup: what it shows for the chosen level, the start boosters (locked, bought,
// chosen), and the play button, which spends a life and goes to the board or offers lives.

#include <gtest/gtest.h>

#include "board/LevelLoader.h"
#include "map/MapCamera.h"
#include "map/MapFixture.h"
#include "map/UILevel.h"
#include "map/UILevelPopup.h"
#include "presentation/flow/SceneFlow.h"
#include "progress/Configure.h"
#include "progress/GameData.h"
#include "progress/StoredSettingKeys.h"

namespace cc::test {
namespace {

class LevelPopupTest : public MapFixture {
protected:
    // The map is entered once, then loaded again with autoPopup set, and this second load opens
    // the popup. Stars and booster stock must be saved before the call, because the popup is
    // already built when it returns. Storing Welcome as 1 keeps the first-visit hint out of the
    // way. A failed ASSERT here leaves only this helper, not the test that called it.
    void openLevel(int opened, int level) {
        game().settings().setInt(keys::Welcome, 1);
        game().gameData().SaveOpendedLevel(opened);
        enterMap();
        game().configure().autoPopup = level;
        game().scenes.load("Map");
        tg->runSeconds(1);
        ASSERT_TRUE(popup("LevelPopup"));
    }
    GameObject* part(const std::string& path) { return find("Canvas/PopUps/LevelPopup(Clone)/" + path); }
    UILevelPopup& levelPopup() { return *findLevelPopup(game()); }
};

TEST_F(LevelPopupTest, ShowsTheLevelItsStarsCakeAndTargets) {
    game().gameData().SaveLevelStatistics(2, 5000, 2, 0);
    openLevel(7, 2);
    EXPECT_EQ(part("Title/Text")->text->text, "Level 2");
    EXPECT_TRUE(part("Star1/Gold")->activeSelf());
    EXPECT_TRUE(part("Star2/Gold")->activeSelf());
    EXPECT_FALSE(part("Star3/Gold")->activeSelf());
    // The expected picture and text come from the loader, which holds the level the popup loaded.
    // A cake number below 1 shows cake 1; a 3 would give "Cakes/cake_3_4".
    const int cake = game().levelLoader().cake;
    EXPECT_EQ(part("Cake")->sprite->image,
              cake < 1 ? "Cakes/cake_1_4" : "Cakes/cake_" + std::to_string(cake) + "_4");
    EXPECT_EQ(part("Targets/Text")->text->text, game().levelLoader().targetText);
}

TEST_F(LevelPopupTest, AStartBoosterAboveTheOpenedLevelCannotBeChosen) {
    // With three in stock, only the lock can be what refuses the click.
    game().gameData().SaveBeginFiveMoves(3);
    openLevel(7, 7);  // five moves unlock at level 10
    // Slots count from 0 but boosters from 1, so slots[0] belongs to Booster1 and to
    // BeginBoosterClick(1).
    EXPECT_FALSE(levelPopup().slots[0].avaialbe);
    EXPECT_TRUE(part("Boosters/Booster1/Locked")->activeSelf());
    EXPECT_EQ(part("Boosters/Booster1/Locked/Text")->text->text, "Unlock\nLevel 10");
    EXPECT_FLOAT_EQ(part("Boosters/Booster1/Icon")->sprite->color.a, 0.5f);
    levelPopup().BeginBoosterClick(1);
    EXPECT_FALSE(game().configure().beginFiveMoves);
    EXPECT_FALSE(popup("BeginBooster1Popup"));
}

TEST_F(LevelPopupTest, AStartBoosterWithoutStockOpensItsPurchaseAndOneWithStockToggles) {
    game().gameData().SaveBeginFiveMoves(0);
    game().gameData().SaveBeginRainbow(2);
    openLevel(25, 25);
    EXPECT_TRUE(part("Boosters/Booster1/Add")->activeSelf());
    levelPopup().BeginBoosterClick(1);
    tg->runFrames(2);
    EXPECT_TRUE(popup("BeginBooster1Popup"));
    EXPECT_FALSE(game().configure().beginFiveMoves);

    EXPECT_FALSE(part("Boosters/Booster2/Add")->activeSelf());
    levelPopup().BeginBoosterClick(2);  // ignored while a purchase popup is open
    EXPECT_FALSE(game().configure().beginRainbow);
    // The purchase popup has to be gone before booster 2 reacts; the same click was ignored just
    // above. From here on, one click chooses the booster and the next takes the choice back.
    game().world.destroy(*find("Canvas/PopUps/BeginBooster1Popup(Clone)"));
    tg->runFrames(1);
    levelPopup().BeginBoosterClick(2);
    EXPECT_TRUE(game().configure().beginRainbow);
    EXPECT_TRUE(part("Boosters/Booster2/Selected")->activeSelf());
    levelPopup().BeginBoosterClick(2);
    EXPECT_FALSE(game().configure().beginRainbow);
    EXPECT_FALSE(part("Boosters/Booster2/Selected")->activeSelf());
    EXPECT_EQ(game().gameData().GetBeginRainbow(), 2);  // stock is taken by the board, not here
}

TEST_F(LevelPopupTest, PlayWithoutLivesOffersLivesAndSpendsNothing) {
    openLevel(2, 2);
    // Lives are set after the popup is open, so nothing done while the map loads can change the
    // number under test.
    game().configure().life = 0;
    tap("Canvas/PopUps/LevelPopup(Clone)/Play");
    tg->runSeconds(0.6);
    EXPECT_TRUE(popup("LifePopup"));
    EXPECT_EQ(game().configure().life, 0);
    EXPECT_EQ(game().scenes.current(), "Map");
}

TEST_F(LevelPopupTest, PlaySpendsALifeAndGoesToTheBoard) {
    openLevel(2, 2);
    game().configure().life = 5;
    tap("Canvas/PopUps/LevelPopup(Clone)/Play");
    // The life is gone within the two frames of the tap, before the change of scene is awaited.
    EXPECT_EQ(game().configure().life, 4);
    // The scene name alone does not show that loading has finished, so both are awaited.
    ASSERT_TRUE(tg->runUntil([&] { return game().scenes.current() == "Play" && !game().sceneFlow().loading(); }, 10));
    EXPECT_EQ(game().levelLoader().level, 2);
}

TEST_F(LevelPopupTest, AFirstVisitorWhoTapsLevelOneIsDoneWithTheHint) {
    // openLevel() is not used here because it stores Welcome as 1, and this test needs a player
    // who has not yet seen the hint through.
    enterMap();
    ASSERT_TRUE(find("Map/WelcomeHint")->activeSelf());
    tap("Map/Grounds/Ground 1/Levels/Slot 1/1");
    tg->runSeconds(0.6);
    EXPECT_TRUE(popup("LevelPopup"));
    EXPECT_FALSE(find("Map/WelcomeHint")->activeSelf());
    EXPECT_EQ(game().settings().getInt(keys::Welcome), 1);
    EXPECT_TRUE(findMapCamera(game())->scrolling);
}

TEST_F(LevelPopupTest, ALockedLevelButtonDoesNothingButClick) {
    game().settings().setInt(keys::Welcome, 1);
    game().gameData().SaveOpendedLevel(2);
    enterMap();
    // Level 5 is locked because only 2 levels are opened. The wait is as long as the one after the
    // second tap, which does open the popup, so finding none here means the tap was refused and
    // not that it was checked too early.
    tap("Map/Grounds/Ground 1/Levels/Slot 5/5");
    tg->runSeconds(0.6);
    EXPECT_FALSE(popup("LevelPopup"));
    tap("Map/Grounds/Ground 1/Levels/Slot 2/2");
    tg->runSeconds(0.6);
    EXPECT_TRUE(popup("LevelPopup"));
    EXPECT_EQ(game().levelLoader().level, 2);
}

}  // namespace
}  // namespace cc::test
