// The map scene: level buttons by the opened level, the totals and markers at entry, the rating
// offer, the level popup that opens by itself, the back key, the grounds with their live buttons
// and the level panel, and the view.

#include <gtest/gtest.h>

#include <cmath>

#include "board/LevelLoader.h"
#include "map/MapCamera.h"
#include "map/MapRules.h"
#include "map/MapScene.h"
#include "map/MapSetup.h"
#include "ads/AdsManager.h"
#include "map/MenuLevelSelections.h"
#include "map/UILevel.h"
#include "map/MapFixture.h"
#include "presentation/flow/SceneFlow.h"
#include "progress/Configure.h"
#include "progress/GameData.h"
#include "progress/StoredSettingKeys.h"
#include "progress/Ticks.h"

namespace cc::test {
namespace {

// Helpers for looking at the map through its scene objects. They search afresh on each call,
// because a ground's buttons come and go as the view moves, so a button pointer should not be kept
// across a move. Tests that need certain progress or settings store them before enterMap, since
// the scene takes its looks from them at entry.
class MapSceneTest : public MapFixture {
protected:
    // Gives null when there is no ground controller, no such slot, or a slot without children.
    // Null is therefore a proper answer for a level whose ground is not live, and callers that go
    // on to use the button assert on it first.
    UILevel* button(int level) {
        MenuLevelSelections* ground = findGroundController(game());
        GameObject* slot = ground ? ground->slot(level) : nullptr;
        GameObject* b = slot && slot->childCount() ? slot->child(0) : nullptr;
        return b ? b->get<UILevel>() : nullptr;
    }
    // A missing part counts as not shown, just like a hidden one.
    bool shown(UILevel& b, const char* part) {
        GameObject* o = b.gameObject().find(part);
        return o && o->activeSelf();
    }
    // Stars are numbered from 1 in the object names. Nothing is checked for null here, so the star
    // must exist and have a sprite.
    std::string starImage(UILevel& b, int i) {
        return b.gameObject().find("Star" + std::to_string(i))->sprite->image;
    }
};

TEST_F(MapSceneTest, LevelButtonsForOpenedLevelSeven) {
    game().gameData().SaveOpendedLevel(7);
    // The third argument is the star count: level 3 gets two stars and level 5 all three, which
    // the star images below must match.
    game().gameData().SaveLevelStatistics(3, 900, 2, 0);
    game().gameData().SaveLevelStatistics(5, 900, 3, 0);
    enterMap();
    for (int level = 1; level <= 20; ++level) {
        SCOPED_TRACE(level);
        UILevel* b = button(level);
        ASSERT_NE(b, nullptr);
        // With level 7 opened, 6 is OPENED, 7 is CURRENT and 8 is LOCKED.
        const MAP_LEVEL_STATUS want = level < 7    ? MAP_LEVEL_STATUS::OPENED
                                      : level == 7 ? MAP_LEVEL_STATUS::CURRENT
                                                   : MAP_LEVEL_STATUS::LOCKED;
        EXPECT_EQ(b->status, want);
        EXPECT_EQ(shown(*b, "Lock"), level > 7);
        EXPECT_EQ(shown(*b, "Number"), level <= 7);
        EXPECT_EQ(shown(*b, "PurpleBanner"), level <= 7);
        EXPECT_EQ(shown(*b, "YellowBanner"), level == 7);
        // Level 7 and those after it have no result yet, so no star may show. The stars of lower
        // levels depend on saved results and are checked for 3 and 5 below.
        if (level >= 7) {
            for (int s = 1; s <= 3; ++s) EXPECT_FALSE(shown(*b, ("Star" + std::to_string(s)).c_str()));
        }
    }
    EXPECT_EQ(button(7)->gameObject().sprite->image, UILevel::kCurrentFace);
    EXPECT_EQ(starImage(*button(3), 1), UILevel::kStarGold);
    EXPECT_EQ(starImage(*button(3), 2), UILevel::kStarGold);
    EXPECT_EQ(starImage(*button(3), 3), UILevel::kStarGrey);
    EXPECT_EQ(starImage(*button(5), 3), UILevel::kStarGold);
}

TEST_F(MapSceneTest, TheLastLevelShowsItsStarsWhenCurrent) {
    // Level 500 of 500 has no level after it, so it stays current even once won and has to show
    // its result. With 2 stars, stars[1] is gold and stars[2] is grey; this array counts from 0,
    // unlike the object names.
    const LevelButtonLook last = levelButtonLook(500, 500, 2, 500);
    EXPECT_EQ(last.status, MAP_LEVEL_STATUS::CURRENT);
    EXPECT_EQ(last.stars[1], StarLook::Gold);
    EXPECT_EQ(last.stars[2], StarLook::Grey);
    // A passed level with 0 stars saved is neither gold nor grey: the star keeps the look it was
    // designed with.
    EXPECT_EQ(levelButtonLook(4, 9, 0, 500).stars[0], StarLook::AsDesigned);
}

TEST_F(MapSceneTest, ANewPlayerSeesNoStarsAndAReadyFreeSpin) {
    enterMap();
    EXPECT_EQ(find("Canvas/TopBar/Stars/Text")->text->text, "0/3");
    EXPECT_EQ(find("Canvas/TopBar/Coins/Text")->text->text, std::to_string(game().gameData().GetPlayerCoin()));
    // With nothing stored, entering the map writes a time exactly seven days back for both the
    // free spin and the rating offer. Comparing the texts exactly relies on the calendar giving
    // the same ticks here as at entry.
    const std::int64_t weekAgo = game().calendar().nowTicks() - 7 * ticks::kPerDay;
    EXPECT_EQ(game().settings().getString(keys::LastFreeTurnTimeTicks), ticks::toText(weekAgo));
    EXPECT_EQ(game().settings().getString(keys::LastRateTimeTicks), ticks::toText(weekAgo));
    // The two markers are swapped by position: the one in use sits at y 0 and the other is parked
    // at -500.
    EXPECT_EQ(find("Canvas/LeftButtons/LuckySpin/SpinnerTweenIndicator")->localPosition.y, 0);
    EXPECT_EQ(find("Canvas/LeftButtons/LuckySpin/SpinnerIndicator")->localPosition.y, -500);
}

TEST_F(MapSceneTest, AFreeSpinTakenAnHourAgoShowsTheStillMarker) {
    // Has to be stored before enterMap, which would otherwise fill in a time a week back and show
    // the moving marker.
    game().settings().setString(keys::LastFreeTurnTimeTicks,
                                ticks::toText(game().calendar().nowTicks() - ticks::kPerHour));
    enterMap();
    EXPECT_EQ(find("Canvas/LeftButtons/LuckySpin/SpinnerIndicator")->localPosition.y, 0);
    EXPECT_EQ(find("Canvas/LeftButtons/LuckySpin/SpinnerTweenIndicator")->localPosition.y, -500);
}

TEST_F(MapSceneTest, TheRatingOfferOpensOnlyWhenEveryConditionHolds) {
    struct Case {
        const char* name;
        int lastLevel;
        bool online;
        int rateUsOpened;
        int wins;
        bool recentOffer;
        bool opens;
    };
    // The first row meets every condition and each later row changes one field, so a failing row
    // names its condition. Five wins are enough and four are not.
    const Case cases[] = {
        {"all hold", 12, true, 0, 5, false, true},
        {"map tutorial level", 20, true, 0, 5, false, false},
        {"offline", 12, false, 0, 5, false, false},
        {"already rated", 12, true, 1, 5, false, false},
        {"too few wins", 12, true, 0, 4, false, false},
        {"offered an hour ago", 12, true, 0, 5, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the fixture up again by hand, so that a row does not start from the times and
        // settings the row before it stored. It must come before the other preparations.
        SetUp();
        tg->parts.device->reachable = c.online;
        // Without this the entry shows the welcome hint and raises popupEnabled, as the level
        // panel test checks.
        game().settings().setInt(keys::Welcome, 1);
        game().settings().setInt(keys::RateUsOpened, c.rateUsOpened);
        if (c.recentOffer)
            game().settings().setString(keys::LastRateTimeTicks,
                                        ticks::toText(game().calendar().nowTicks() - ticks::kPerHour));
        game().configure().rateIncrementer = c.wins;
        // Starts at something other than 0 so that the reset after the offer can be seen.
        game().configure().rateTemp = 9;
        game().levelLoader().level = c.lastLevel;
        enterMap();
        // Gives the offer time to open. The rows that expect none wait just as long.
        tg->runSeconds(0.6);
        EXPECT_EQ(popup("RatePopup"), c.opens);
        if (c.opens) {
            EXPECT_EQ(game().configure().rateIncrementer, 0);
            EXPECT_EQ(game().configure().rateTemp, 0);
        }
    }
}

TEST_F(MapSceneTest, TheAutomaticLevelPopupKeepsToTheMap) {
    game().settings().setInt(keys::Welcome, 1);
    // One past the 500 levels: no popup opens, and the request is left as it was instead of being
    // cleared.
    game().configure().autoPopup = 501;
    enterMap();
    tg->runSeconds(1);
    EXPECT_FALSE(popup("LevelPopup"));
    EXPECT_EQ(game().configure().autoPopup, 501);

    // After a win the level end opens the next level and asks for its popup.
    game().gameData().SaveOpendedLevel(2);
    game().configure().autoPopup = 2;
    enterMap();
    tg->runSeconds(1);
    ASSERT_TRUE(popup("LevelPopup"));
    // Opening the popup selects its level in the loader and uses the request up; left at 2, it
    // would ask again at the next entry.
    EXPECT_EQ(game().levelLoader().level, 2);
    EXPECT_EQ(game().configure().autoPopup, 0);
    EXPECT_EQ(find("Canvas/PopUps/LevelPopup(Clone)/Title/Text")->text->text, "Level 2");
    ASSERT_NE(button(2), nullptr);
    EXPECT_EQ(button(2)->status, MAP_LEVEL_STATUS::CURRENT);
    EXPECT_EQ(button(1)->status, MAP_LEVEL_STATUS::OPENED);
}

TEST_F(MapSceneTest, TheBackKeyClosesTheTopmostMapPopupInItsOrder) {
    game().settings().setInt(keys::Welcome, 1);
    game().gameData().SaveOpendedLevel(2);
    enterMap();
    // Presses the key and then lets 0.7 seconds pass, so a popup has finished opening or closing
    // before the next check.
    auto back = [&] {
        game().input.backKey();
        tg->runSeconds(0.7);
    };
    // Nothing open: only after the first second does the key offer to quit.
    game().input.backKey();
    tg->runFrames(1);
    EXPECT_FALSE(popup("QuitPopup"));
    tg->runSeconds(1);
    back();
    EXPECT_TRUE(popup("QuitPopup"));
    // With the quit popup open, the key closes it rather than offering to quit again.
    back();
    EXPECT_FALSE(popup("QuitPopup"));

    // The level panel with the level popup over it, then the lives popup over both.
    findGroundController(game())->levelsAssign("1");
    tap("Canvas_panel/Level_Panels/Grid/Cell 1/1");
    tg->runSeconds(0.7);
    ASSERT_TRUE(popup("LevelPopup"));
    findMapScene(game())->LifeButtonClick();
    tg->runSeconds(0.7);
    ASSERT_TRUE(popup("LifePopup"));
    // Each press may take away one layer only: lives popup, level popup, panel. Checking that the
    // layer below is still there catches a press that closes two.
    back();
    EXPECT_FALSE(popup("LifePopup"));
    EXPECT_TRUE(popup("LevelPopup"));
    back();
    EXPECT_FALSE(popup("LevelPopup"));
    EXPECT_TRUE(findGroundController(game())->panelOpen());
    back();
    EXPECT_FALSE(findGroundController(game())->panelOpen());
    EXPECT_FALSE(game().sceneFlow().popupEnabled);
}

TEST_F(MapSceneTest, OnlyGroundsNearTheViewHoldButtons) {
    enterMap();
    MenuLevelSelections* ground = findGroundController(game());
    ASSERT_NE(ground, nullptr);
    // 25 grounds of 20 levels make the 500 levels.
    EXPECT_EQ(ground->groundCount(), 25);
    EXPECT_TRUE(ground->groundLive(1));
    EXPECT_FALSE(ground->groundLive(10));
    // At most three grounds' worth of buttons, 60 of the 500, may exist at once.
    EXPECT_LE(ground->liveButtonCount(), 3 * 20);
    // Far along the map, the buttons there exist and the first ground's are gone.
    MapCamera* cam = findMapCamera(game());
    cam->setPosition({ground->ground(12)->position().x, 0});
    tg->runFrames(2);
    EXPECT_TRUE(ground->groundLive(12));
    EXPECT_FALSE(ground->groundLive(1));
    // Ground 12 holds levels 221 to 240, so 230 has a button now, while the slot of level 5 on
    // ground 1 is empty.
    EXPECT_NE(button(230), nullptr);
    EXPECT_EQ(button(5), nullptr);
    EXPECT_LE(ground->liveButtonCount(), 3 * 20);
}

TEST_F(MapSceneTest, TheAvatarAndTheViewStartAtTheOpenedLevelsGround) {
    game().gameData().SaveOpendedLevel(45);  // ground 3
    enterMap();
    MenuLevelSelections* ground = findGroundController(game());
    // Each ground has 20 levels, so ground 3 holds 41 to 60.
    const Vec3 flag = ground->ground(3)->find("Flag")->position();
    const Vec3 person = find("Map/Person")->position();
    EXPECT_NEAR(person.x, flag.x, 1e-3);
    EXPECT_NEAR(person.y, flag.y + 2, 0.25);
    MapCamera* cam = findMapCamera(game());
    EXPECT_FLOAT_EQ(cam->cameraOnTarget, flag.x - 2);
    EXPECT_NEAR(cam->position().x, flag.x - 2, 1e-3);
    EXPECT_FALSE(find("Canvas/FoundTarget")->activeSelf());
    // Far away the way back shows; pressing it returns the view within a second of fixed steps.
    cam->setPosition({flag.x + 60, 0});
    tg->runFrames(2);
    EXPECT_TRUE(find("Canvas/FoundTarget")->activeSelf());
    findMapScene(game())->FoundTargetButtonClick();
    tg->runSeconds(0.5);
    // The way back is 62 units long. Moving evenly for one second leaves about 31 after half of
    // it; a jump or a fast start would leave less than 20.
    EXPECT_GT(std::fabs(cam->position().x - (flag.x - 2)), 20);  // halfway there, linearly
    tg->runSeconds(0.6);
    EXPECT_NEAR(cam->position().x, flag.x - 2, 1e-3);
}

TEST_F(MapSceneTest, ADragScrollsTheViewWithinBoundsAndFlingsOn) {
    game().settings().setInt(keys::Welcome, 1);
    game().gameData().SaveOpendedLevel(45);
    enterMap();
    MapCamera* cam = findMapCamera(game());
    const float x0 = cam->position().x;
    game().input.pointerDown({300, -700});
    tg->runFrames(1);
    game().input.pointerMove({100, -700});
    tg->runFrames(1);
    // The map follows the finger: 200 pixels to the left move the view the same distance to the
    // right, converted to world units.
    EXPECT_NEAR(cam->position().x, x0 + 200 / game().camera.pixelsPerUnit(), 1e-3);
    game().input.pointerUp({100, -700});
    tg->runFrames(1);
    const float afterDrag = cam->position().x;
    tg->runSeconds(1);
    EXPECT_GT(cam->position().x, afterDrag);  // the fling goes on the way the finger went
    // No drag takes the view past the start of the map.
    for (int i = 0; i < 20; ++i) {
        // Each round drags 800 pixels to the right, which pushes the view towards the start of the
        // map.
        game().input.pointerDown({-400, -700});
        tg->runFrames(1);
        game().input.pointerMove({400, -700});
        tg->runFrames(1);
        game().input.pointerUp({400, -700});
        tg->runFrames(1);
    }
    tg->runSeconds(2);
    // The position is the middle of the view, so it stops half a view width inside minX, which
    // keeps the left edge on the bound.
    EXPECT_NEAR(cam->position().x, cam->Bounds.minX + 8 * Camera::aspect(), 1e-3);
}

TEST_F(MapSceneTest, TheLevelPanelGathersAGroundsButtonsAndGivesThemBack) {
    enterMap();
    MenuLevelSelections* ground = findGroundController(game());
    EXPECT_TRUE(find("Map/WelcomeHint")->activeSelf());  // first visit
    EXPECT_TRUE(game().sceneFlow().popupEnabled);
    tap("Map/Grounds/Ground 1/Flag");
    EXPECT_TRUE(ground->panelOpen());
    EXPECT_FALSE(find("Map/WelcomeHint")->activeSelf());
    // Opening the panel stores the visit, so the hint is not due again.
    EXPECT_EQ(game().settings().getInt(keys::Welcome), 1);
    EXPECT_EQ(ground->temp_levelsArray.size(), 20u);
    EXPECT_NE(find("Canvas_panel/Level_Panels/Grid/Cell 20/20"), nullptr);
    ground->RemoveLevels();
    EXPECT_FALSE(ground->panelOpen());
    EXPECT_FALSE(game().sceneFlow().popupEnabled);
    // button() looks in the ground's slots, so finding level 20 there shows it was moved back out
    // of its panel cell. The local x of 0 shows it did not keep an offset from the panel.
    EXPECT_NE(button(20), nullptr);
    EXPECT_EQ(button(20)->gameObject().localPosition.x, 0);
}

TEST_F(MapSceneTest, AWatchedMapVideoPaysCoinsOnTheLabel) {
    game().settings().setInt(keys::Welcome, 1);
    enterMap();
    const int before = game().gameData().GetPlayerCoin();
    // Says what the next reward is for, so it must be set before DispatchReward.
    game().configure().currentReward = AD_REWARD::MAP_COINS;
    game().ads().DispatchReward(25);
    EXPECT_EQ(game().gameData().GetPlayerCoin(), before + 25);
    // The label has to follow the balance without entering the map again.
    EXPECT_EQ(find("Canvas/TopBar/Coins/Text")->text->text, std::to_string(before + 25));
}

TEST_F(MapSceneTest, TheBoardBackgroundTakesTheLevelsBand) {
    for (auto [level, image] : {std::pair{100, "Sprites/Play/Background/bg_4"}, std::pair{101, "Sprites/Play/Background/bg_0"},
                                std::pair{45, "Sprites/Play/Background/bg_2"}}) {
        SCOPED_TRACE(level);
        GameObject& bg = game().world.create("PlayBackground");
        // Starts as bg_0, so the rows for 100 and 45 show that the image is really replaced.
        bg.addSprite().image = "Sprites/Play/Background/bg_0";
        game().world.create("Canvas").setSpace(Space::Canvas);
        game().levelLoader().level = level;
        attachPlayScene(game());
        tg->runFrames(1);
        EXPECT_EQ(bg.sprite->image, image);
        // Clears this round's objects, so that the next round has a single PlayBackground.
        game().world.destroyScene();
        tg->runFrames(1);
    }
}

TEST_F(MapSceneTest, BackgroundBandsAndZoom) {
    // Bands are 20 levels wide and repeat after five: level 100 gives 99 / 20 = 4, and 101 gives
    // 5, which wraps to 0. A level past the count gives -1.
    EXPECT_EQ(backgroundBand(1, 500), 0);
    EXPECT_EQ(backgroundBand(20, 500), 0);
    EXPECT_EQ(backgroundBand(21, 500), 1);
    EXPECT_EQ(backgroundBand(100, 500), 4);
    EXPECT_EQ(backgroundBand(101, 500), 0);
    EXPECT_EQ(backgroundBand(500, 500), 4);
    EXPECT_EQ(backgroundBand(501, 500), -1);
    struct Z {
        double r;
        float size;
    };
    // The sizes do not grow steadily with the ratio: 2.17 gives 9.66 although 2.15 and 2.22 both
    // give 10.4, and 3.0 is back at 8. Values between the rows cannot be worked out from their
    // neighbours.
    for (Z z : {Z{2.5, 10.6f}, Z{1.3333, 8}, Z{1.7778, 8}, Z{2.0, 8.86f}, Z{2.06, 9.13f}, Z{2.17, 9.66f},
                Z{2.15, 10.4f}, Z{2.22, 10.4f}, Z{2.65, 10.6f}, Z{3.0, 8}}) {
        SCOPED_TRACE(z.r);
        EXPECT_FLOAT_EQ(zoomForScreen(z.r), z.size);
    }
}

}  // namespace
}  // namespace cc::test
