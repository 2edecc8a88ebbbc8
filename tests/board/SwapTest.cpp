// Swaps through the pointer path: drag thresholds and axis, neighbours that refuse, the swap
// back that costs nothing, a swap that stands, special swaps and the tutorial's filter.

#include <gtest/gtest.h>

#include "BoardTestKit.h"
#include "board/BoardTutorial.h"
#include "progress/Configure.h"

namespace cc::test {
namespace {

// A level where swapping (1,1) with (1,2) makes nothing and swapping (2,1) up makes a red run.
LevelSpec quietBoard() {
    return {.items = {"green purple yellow green", "purple green purple yellow", "red red green red", "yellow purple yellow green"},
            .moves = 10};
}

TEST(Swap, ASwapThatMakesNothingGoesBackAndCostsNothing) {
    BoardKit kit;
    ASSERT_TRUE(kit.load(quietBoard()));
    Board& b = kit.play();
    const auto before = kit.rows();
    Item* moved = b.GetNode(1, 1)->item;
    ASSERT_TRUE(kit.swap(1, 1, SWAP_DIRECTION::RIGHT));
    EXPECT_TRUE(b.lockSwap);  // the exchange runs
    ASSERT_TRUE(kit.runUntilIdle());
    EXPECT_EQ(kit.rows(), before);
    EXPECT_EQ(b.moveLeft, 10);
    EXPECT_EQ(b.GetNode(1, 1)->item, moved);
    expectAt(*moved, b.NodeLocalPosition(1, 1));
    expectAt(*b.GetNode(1, 2)->item, b.NodeLocalPosition(1, 2));
    EXPECT_FALSE(moved->drag);
    EXPECT_EQ(moved->swapDirection, Vec3{});
    EXPECT_EQ(b.touchedItem, moved->ref());
}

TEST(Swap, ASwapThatMakesARunStandsAndCostsAMove) {
    BoardKit kit;
    ASSERT_TRUE(kit.load(quietBoard()));
    Board& b = kit.play();
    ASSERT_TRUE(kit.swap(2, 2, SWAP_DIRECTION::RIGHT));  // the red at (2,3) comes left: red red red
    ASSERT_TRUE(kit.runUntilIdle());
    EXPECT_EQ(b.moveLeft, 9);
    EXPECT_GE(b.score, 30);  // three pieces at 10, more if the refill makes runs
    EXPECT_FALSE(b.lockSwap);
    EXPECT_TRUE(b.countersIdle());
    EXPECT_TRUE(b.GetMatches(FIND_DIRECTION::NONE, 3).empty());
}

// With the pointer at the board's origin the drag vector is exact, so a true diagonal can be made.
TEST(Swap, AnExactlyDiagonalDragEndsWithoutASwap) {
    BoardKit kit;
    ASSERT_TRUE(kit.load(quietBoard()));
    Board& b = kit.play();
    kit.game().input.pointerMove({0, 0});
    kit.tg.runFrames(1);
    ASSERT_EQ(b.pointerPosition(), Vec3{});
    Item& p = *b.GetNode(1, 1)->item;
    p.drag = true;
    p.mousePostion = {0.5f, 0.5f, 0};
    p.DragStep();
    EXPECT_FALSE(p.drag);
    EXPECT_EQ(p.swapDirection, Vec3{});
    EXPECT_FALSE(b.lockSwap);
    p.drag = true;
    p.mousePostion = {0.5f, 0.49f, 0};  // press right of the pointer: a drag to the left
    p.DragStep();
    EXPECT_EQ(p.swapDirection, (Vec3{1, 0, 0}));
    EXPECT_EQ(p.neighborNode, b.GetNode(1, 0));
    ASSERT_TRUE(kit.runUntilIdle());
}

TEST(Swap, DragThresholdAxisAndRefusedNeighbours) {
    struct Case {
        const char* what;
        int r, c;
        Vec2 offset;  // canvas pixels; 12 px is 0.1 board units
        bool swaps;
    };
    const Case cases[] = {
        {"a drag of less than 0.1 units", 1, 1, {11, 0}, false},
        {"just over 0.1 units", 1, 1, {13, 0}, true},
        {"upward just over", 2, 2, {0, 13}, true},
        {"mostly down", 1, 1, {10, -40}, true},
        {"toward the board's edge", 0, 0, {-60, 0}, false},
        {"toward a hole", 0, 3, {60, 0}, false},
        {"toward chocolate", 3, 0, {0, -60}, false},
        {"toward a caged piece", 2, 0, {0, 60}, false},
        {"toward an empty cell", 3, 3, {60, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoardKit kit;
        ASSERT_TRUE(kit.load({.tiles = {"L L L L #", "L L L L L", "L L L L L", "L L L L L", "L L L L L"},
                              .items = {"green purple yellow green -", "purple green purple yellow red",
                                        "red blue green red blue", "yellow orange yellow green -",
                                        "chocolate_1 red blue red green"},
                              .cages = {"- - - - -", "cage_1 - - - -", "- - - - -", "- - - - -", "- - - - -"}}));
        Board& b = kit.play();
        kit.drag(c.r, c.c, c.offset);
        EXPECT_EQ(b.lockSwap, c.swaps);
        Item* p = b.GetNode(c.r, c.c)->item;
        if (!c.swaps) {
            EXPECT_FALSE(p->drag);  // the drag ended: the player presses again
        }
        ASSERT_TRUE(kit.runUntilIdle());
    }
}

TEST(Swap, ChocolateAndCagedPiecesCannotBePressed) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.items = {"chocolate_1 green purple", "green purple green"}, .cages = {"- cage_1 -", "- - -"}}));
    Board& b = kit.play();
    for (int c : {0, 1}) {
        kit.game().input.pointerDown(kit.canvasOfCell(0, c));
        kit.tg.runFrames(1);
        EXPECT_FALSE(b.GetNode(0, c)->item->drag) << c;
        kit.game().input.pointerUp(kit.canvasOfCell(0, c));
        kit.tg.runFrames(1);
    }
}

TEST(Swap, WithTheSwapBackOffASwapThatMakesNothingStands) {
    BoardKit kit;
    kit.game().configure().checkSwap = false;
    ASSERT_TRUE(kit.load(quietBoard()));
    Board& b = kit.play();
    ASSERT_TRUE(kit.swap(1, 1, SWAP_DIRECTION::RIGHT));
    ASSERT_TRUE(kit.runUntilIdle());
    EXPECT_EQ(kit.row(1), "purple purple green yellow");
    EXPECT_EQ(b.moveLeft, 9);
}

TEST(Swap, SpecialSwapsStandWithoutARun) {
    struct Case {
        const char* left;
        const char* right;
        bool special;
    };
    const Case cases[] = {
        {"rainbow", "green", true},
        {"rainbow", "green_bomb_breaker", true},
        {"rainbow", "rainbow", true},
        {"red_row_breaker", "green_x_breaker", true},
        {"red_row_breaker", "green", false},  // a breaker with a cookie needs a run
        {"rainbow", "collectible_2", false},
        {"rainbow", "marshmallow", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " + " + c.right);
        BoardKit kit;
        ASSERT_TRUE(kit.load({.items = {std::string("purple ") + c.left + " " + c.right + " yellow", "yellow green purple orange"},
                              .moves = 10}));
        Board& b = kit.play();
        ASSERT_TRUE(kit.swap(0, 1, SWAP_DIRECTION::RIGHT));
        ASSERT_TRUE(kit.runUntilIdle());
        EXPECT_EQ(b.moveLeft, c.special ? 9 : 10);
        EXPECT_FALSE(b.lockSwap);
    }
}

// A tutorial step that allows only one pair of cells.
class StepTwo : public GameComponent, public BoardTutorial {
public:
    bool help() const override { return false; }
    int step() const override { return 2; }
    void Show() override {}
    void Hide() override { ++hidden; }
    void HideOnSwapBack() override {}
    int hidden = 0;
};

TEST(Swap, TheTutorialAllowsOnlyItsSwap) {
    struct Case {
        int r, c;
        SWAP_DIRECTION d;
        bool allowed;
    };
    // Level 1, step 2: board order 5 downward or 14 upward (the same two cells of a 9-wide board).
    const Case cases[] = {{0, 5, SWAP_DIRECTION::BOTTOM, true},
                          {1, 5, SWAP_DIRECTION::TOP, true},
                          {0, 5, SWAP_DIRECTION::RIGHT, false},
                          {0, 4, SWAP_DIRECTION::BOTTOM, false},
                          {1, 5, SWAP_DIRECTION::BOTTOM, false}};
    for (const Case& c : cases) {
        BoardKit kit;
        LevelSpec spec;
        spec.items = {"? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?", "? ? ? ? ? ? ? ? ?"};
        ASSERT_TRUE(kit.load(spec, 1));
        Board& b = kit.play();
        GameObject& help = kit.game().world.create("Help", kit.game().world.find("Canvas"));
        StepTwo& step = help.add<StepTwo>();
        kit.drag(c.r, c.c, c.d == SWAP_DIRECTION::BOTTOM ? Vec2{0, -60} : c.d == SWAP_DIRECTION::TOP ? Vec2{0, 60} : Vec2{60, 0});
        EXPECT_EQ(b.lockSwap, c.allowed) << c.r << "," << c.c;
        EXPECT_EQ(step.hidden, c.allowed ? 1 : 0);
        ASSERT_TRUE(kit.runUntilIdle());
    }
}

}  // namespace
}  // namespace cc::test
