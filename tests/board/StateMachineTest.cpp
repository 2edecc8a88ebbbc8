// The board's states: the opening sequence, input gating, the back key's routing by popup name,
// the return to play, and the regeneration of a board without moves.

#include <gtest/gtest.h>

#include <set>

#include "BoardTestKit.h"
#include "progress/Configure.h"

namespace cc::test {
namespace {

LevelSpec smallBoard() {
    return {.items = {"green purple yellow green", "purple green purple yellow", "red red green red",
                      "yellow purple yellow green"},
            .moves = 10};
}

TEST(StateMachine, TheOpeningSequenceHoldsInputThenHandsOver) {
    BoardKit kit;
    ASSERT_TRUE(kit.load(smallBoard()));
    Board& b = kit.start();
    EXPECT_EQ(b.state, GAME_STATE::OPENING_POPUP);
    kit.tg.runSeconds(0.6);
    EXPECT_TRUE(b.PopupOpen("TargetPopup(Clone)"));
    // A swap during the opening is not taken.
    kit.drag(2, 2, {60, 0});
    EXPECT_FALSE(b.lockSwap);
    EXPECT_EQ(kit.row(2), "red red green red");
    ASSERT_TRUE(kit.tg.runUntil([&] { return b.state == GAME_STATE::WAITING_USER_SWAP; }, 5));
    EXPECT_NEAR(kit.game().clock.time(), 2.9, 0.05);
    EXPECT_FALSE(b.PopupOpen("TargetPopup(Clone)") &&
                 !kit.game().world.find("Canvas/PopUps/TargetPopup(Clone)")->get<Component>());
    // The first swap is possible at once.
    ASSERT_TRUE(kit.swap(2, 2, SWAP_DIRECTION::RIGHT));
    EXPECT_TRUE(b.lockSwap);
    ASSERT_TRUE(kit.runUntilIdle());
}

TEST(StateMachine, TheBackKeyOpensAndClosesTheSettingsWhenIdleOnly) {
    BoardKit kit;
    ASSERT_TRUE(kit.load(smallBoard()));
    Board& b = kit.play();
    kit.game().input.backKey();
    kit.tg.runFrames(1);
    EXPECT_EQ(b.state, GAME_STATE::OPENING_POPUP);
    EXPECT_TRUE(b.PopupOpen("SettingsPopup(Clone)"));
    kit.game().input.backKey();
    kit.tg.runFrames(1);
    EXPECT_EQ(b.state, GAME_STATE::WAITING_USER_SWAP);
    kit.tg.runSeconds(0.6);
    EXPECT_FALSE(b.PopupOpen("SettingsPopup(Clone)"));

    // Busy: nothing.
    ASSERT_TRUE(kit.swap(2, 2, SWAP_DIRECTION::RIGHT));
    ASSERT_TRUE(b.lockSwap);
    kit.game().input.backKey();
    kit.tg.runFrames(1);
    EXPECT_FALSE(b.PopupOpen("SettingsPopup(Clone)"));
    ASSERT_TRUE(kit.runUntilIdle());

    // A tutorial step on screen: nothing.
    GameObject& help = kit.game().world.create("Help", kit.game().world.find("Canvas"));
    kit.game().input.backKey();
    kit.tg.runFrames(1);
    EXPECT_FALSE(b.PopupOpen("SettingsPopup(Clone)"));
    help.setActive(false);
    kit.game().input.backKey();
    kit.tg.runFrames(1);
    EXPECT_TRUE(b.PopupOpen("SettingsPopup(Clone)"));
}

TEST(StateMachine, TheBackKeyClosesThePopupsByNameInOrder) {
    BoardKit kit;
    ASSERT_TRUE(kit.load(smallBoard()));
    Board& b = kit.play();
    b.state = GAME_STATE::OPENING_POPUP;  // as after the level-failed chain
    b.OpenPopup("LosePopup");
    b.OpenPopup("RewardedPopup");
    kit.game().input.backKey();
    kit.tg.runFrames(1);
    kit.tg.runSeconds(0.6);
    EXPECT_FALSE(b.PopupOpen("RewardedPopup(Clone)"));  // the rewarded popup goes first
    EXPECT_TRUE(b.PopupOpen("LosePopup(Clone)"));
    b.mapBtnClicked = true;  // the lose popup has taken its exit: the back key leaves it alone
    kit.game().input.backKey();
    kit.tg.runSeconds(0.6);
    EXPECT_TRUE(b.PopupOpen("LosePopup(Clone)"));
    b.mapBtnClicked = false;
    kit.game().input.backKey();
    kit.tg.runSeconds(0.6);
    EXPECT_FALSE(b.PopupOpen("LosePopup(Clone)"));
}

TEST(StateMachine, ABusyStateReturnsToPlayInTheFirstIdleFrame) {
    BoardKit kit;
    ASSERT_TRUE(kit.load(smallBoard()));
    Board& b = kit.play();
    b.state = GAME_STATE::DESTROYING_ITEMS;
    b.destroyingItems = 1;
    kit.tg.runFrames(3);
    EXPECT_EQ(b.state, GAME_STATE::DESTROYING_ITEMS);
    b.destroyingItems = 0;
    kit.tg.runFrames(1);
    EXPECT_EQ(b.state, GAME_STATE::WAITING_USER_SWAP);
}

TEST(StateMachine, TouchesSwallowedByATutorialAreNotTaken) {
    BoardKit kit;
    ASSERT_TRUE(kit.load(smallBoard()));
    Board& b = kit.play();
    kit.game().configure().touchIsSwallowed = true;
    kit.game().world.create("Help", kit.game().world.find("Canvas"));
    kit.drag(2, 2, {60, 0});
    EXPECT_FALSE(b.lockSwap);
    EXPECT_EQ(b.moveLeft, 10);
}

// No swap on this board makes a run: the hint watch finds nothing and the board is recoloured
// until one exists, then play goes on.
TEST(StateMachine, ABoardWithoutMovesIsRegenerated) {
    BoardKit kit(3, true);
    ASSERT_TRUE(kit.load({.items = {"blue green orange blue", "orange blue green orange", "green orange blue green",
                                    "blue green orange blue"},
                          .cookies = "1,1,1",
                          .weights = "1,1,1"}));
    Board& b = kit.start();
    ASSERT_FALSE(b.GetHintByColor());
    ASSERT_TRUE(kit.tg.runUntil([&] { return b.state == GAME_STATE::NO_MATCHES_REGENERATING; }, 10));
    EXPECT_TRUE(b.lockSwap);
    EXPECT_TRUE(b.PopupOpen("NoMatchesdPopup(Clone)"));
    kit.tg.runSeconds(2.0);  // the popup has gone and the board slid out
    EXPECT_LT(b.root().localPosition.x, -5.0f);
    ASSERT_TRUE(kit.runUntilIdle(20));
    EXPECT_EQ(b.root().localPosition.x, 0);
    EXPECT_TRUE(b.GetHintByColor());
    EXPECT_TRUE(b.GetMatches(FIND_DIRECTION::NONE, 3).empty());
    EXPECT_EQ(b.checkHintCall, 0);
    EXPECT_EQ(b.moveLeft, 20);
    const std::set<int> inUse{1, 2, 3};
    for (const Item* p : b.GetListItems()) {
        ASSERT_NE(p, nullptr);
        // Runs the recolouring made are destroyed by the cascade after it, and may leave breakers.
        EXPECT_TRUE(p->IsCookie() || IsBreaker(p->type) || p->type == ITEM_TYPE::COOKIE_RAINBOW);
        if (p->type != ITEM_TYPE::COOKIE_RAINBOW) {
            EXPECT_TRUE(inUse.count(p->color));
        }
    }
}

// Boards that no recolouring can give a move are not recoloured forever: one without a plain
// cookie is left alone, one whose colours can never line up is given up on, once.
TEST(StateMachine, ABoardNoRecolouringCanHelpIsLeftAsItIs) {
    struct Case {
        LevelSpec spec;
        int regenerations;
    };
    const Case cases[] = {
        {{.items = {"chocolate_1 rainbow", "marshmallow chocolate_2"}}, 0},
        {{.tiles = {"L #", "# L"}, .items = {"? -", "- ?"}, .cookies = "0,0,1", .weights = "0,0,1"}, 1},
    };
    for (const Case& c : cases) {
        BoardKit kit(1, true);
        ASSERT_TRUE(kit.load(c.spec));
        Board& b = kit.start();
        int regenerations = 0;
        bool was = false;
        for (int frame = 0; frame < 60 * 30; ++frame) {
            kit.tg.runFrames(1);
            const bool now = b.state == GAME_STATE::NO_MATCHES_REGENERATING;
            if (now && !was) ++regenerations;
            was = now;
        }
        EXPECT_EQ(regenerations, c.regenerations);
        EXPECT_EQ(b.state, GAME_STATE::WAITING_USER_SWAP);
        EXPECT_FALSE(b.lockSwap);
        EXPECT_EQ(b.root().localPosition.x, 0);
    }
}

TEST(StateMachine, RecolouringKeepsSpecialsBlockersAndCagedPieces) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.items = {"rainbow blue_row_breaker marshmallow green", "collectible_4 chocolate_1 red blue"},
                          .cages = {"- - - cage_1", "- - - -"},
                          .cookies = "0,0,0,0,0,1",
                          .weights = "0,0,0,0,0,1"}));
    Board& b = kit.start();
    b.NoMoveRegenerate();
    EXPECT_EQ(kit.rows(), (std::vector<std::string>{"rainbow blue_row_breaker marshmallow green",
                                                    "collectible_4 chocolate_1 yellow yellow"}));
}

TEST(StateMachine, ShuffleReordersInPlace) {
    BoardKit kit;
    ASSERT_TRUE(kit.load(smallBoard()));
    Board& b = kit.start();
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    std::set<std::vector<int>> orders;
    for (int k = 0; k < 200; ++k) {
        std::vector<int>& same = b.Shuffle(list);
        EXPECT_EQ(&same, &list);
        EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), 6u);
        orders.insert(list);
    }
    EXPECT_GT(orders.size(), 100u);
}

}  // namespace
}  // namespace cc::test
