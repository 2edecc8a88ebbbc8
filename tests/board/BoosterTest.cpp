// The in-game boosters through the bar and the pointer: locks and their message, select and
// cancel, the purchase popup without stock, each booster's effect on a fixture (hammer with its
// strike, row and column rockets, rainbow, oven exchange), stock spent only when used; and the
// start-of-level boosters.

#include <gtest/gtest.h>

#include <algorithm>

#include "LevelEndKit.h"
#include "board/Booster.h"
#include "economy/BoosterStock.h"
#include "map/Help.h"
#include "progress/Configure.h"
#include "progress/GameData.h"

namespace cc::test {
namespace {

using B = BOOSTER_TYPE;
constexpr int kLevel = 40;  // every in-game booster unlocked once the player has opened it; no tutorial

// No run of three anywhere: each colour once in every row and column.
LevelSpec diagonalColours() {
    LevelSpec spec;
    // Row i, column j holds colour (i + j) mod 5 of blue, red, green, yellow, purple. Cell (2, 2)
    // is number 4, purple, and (3, 4) is 7 mod 5 = 2, green. The last corner has yellow's row
    // breaker in place of the plain piece, which gives the tests one special piece to press.
    spec.items = {"blue red green yellow purple", "red green yellow purple blue", "green yellow purple blue red",
                  "yellow purple blue red green", "purple blue red green yellow_row_breaker"};
    spec.target1 = "2,99,5";  // out of reach
    return spec;
}

// Brings up the whole play scene in its constructor, so whatever has to be in place before the
// board starts must come in through the arguments. The opened level and the level being played are
// separate, because the locks follow the first.
struct BoosterKit : PlaySceneKit {
    Board* b = nullptr;
    explicit BoosterKit(LevelSpec spec = diagonalColours(), int opened = kLevel, int level = kLevel) {
        // Must be saved before the scene is built, so that the bar finds the player's progress
        // when it sets its locks.
        game().gameData().SaveOpendedLevel(opened);
        EXPECT_TRUE(load(spec, level));
        b = &playScene();
        b->effects().alwaysShow = true;  // the hammer, the rockets and the oven's markers as well
    }
    void pressBar(B booster) { tapObject("CanvasUp/Booster/" + std::string(Booster::slotName(booster))); }
    void pressCell(int r, int c) { tap(canvasOfCell(r, c)); }
    int stock(B booster) { return boosterStock(game().gameData(), booster); }
    bool highlighted(B booster) {
        return find("CanvasUp/Booster/" + std::string(Booster::slotName(booster)) + "/Active")->activeSelf();
    }
    // Leaves out the level's end, which idle() accepts. A test waiting for this sees the board
    // really ready for another swap, and a level that ended by mistake makes it time out.
    bool settled() { return b->state == GAME_STATE::WAITING_USER_SWAP && !b->lockSwap && b->countersIdle(); }
};

// Follows one booster from selection to use. The hammer takes out the purple piece at (2, 2) and
// column 2 drops by one, so row 2 reads green yellow yellow blue red. No run of three forms, and
// the struck cell stays the single hit in its row.
TEST(Boosters, TheHammerStrikesAfterHalfASecondAndSpendsOne) {
    BoosterKit kit;
    Board& b = *kit.b;
    const int moves = b.moveLeft;
    kit.pressBar(B::SINGLE_BREAKER);
    EXPECT_EQ(b.booster, B::SINGLE_BREAKER);
    EXPECT_TRUE(kit.highlighted(B::SINGLE_BREAKER));
    EXPECT_FALSE(kit.find("CanvasUp/Booster/RowBreaker")->button->interactable) << "the other buttons are inert";
    Item* target = b.GetNode(2, 2)->item;
    // The reference is taken before the press, since the piece itself will be gone later. Looking
    // it up again on the board tells whether it still exists.
    const ItemRef ref = target->ref();
    kit.pressCell(2, 2);
    EXPECT_TRUE(b.lockSwap);
    // Stops a tenth of a second short of the strike, when the board must already be locked but the
    // piece untouched.
    kit.tg.runSeconds(0.4);
    ASSERT_NE(b.get(ref), nullptr);
    EXPECT_FALSE(b.get(ref)->destroying) << "not before the strike";
    DestroyWatch watch(b);
    ASSERT_TRUE(watch.until(kit.tg, [&] { return kit.settled(); }, 30));
    ASSERT_FALSE(watch.order().empty());
    EXPECT_EQ(watch.mask()[2], ". . x . .");
    EXPECT_EQ(watch.order()[0], "purple");
    // The stock goes from two to one. The test below, which cancels, still finds two.
    EXPECT_EQ(kit.stock(B::SINGLE_BREAKER), 1);
    EXPECT_EQ(b.booster, B::NONE);
    EXPECT_FALSE(kit.highlighted(B::SINGLE_BREAKER));
    EXPECT_TRUE(kit.find("CanvasUp/Booster/RowBreaker")->button->interactable);
    EXPECT_EQ(kit.textOf("CanvasUp/Booster/SingleBreaker/Count/Text"), "1");
    EXPECT_EQ(b.moveLeft, moves) << "boosters spend no move";
}

TEST(Boosters, PressingTheSelectedBoosterAgainCancelsItWithoutSpending) {
    BoosterKit kit;
    kit.pressBar(B::ROW_BREAKER);
    ASSERT_EQ(kit.b->booster, B::ROW_BREAKER);
    kit.pressBar(B::COLUMN_BREAKER);  // inert while another is selected
    EXPECT_EQ(kit.b->booster, B::ROW_BREAKER);
    kit.pressBar(B::ROW_BREAKER);
    EXPECT_EQ(kit.b->booster, B::NONE);
    EXPECT_FALSE(kit.highlighted(B::ROW_BREAKER));
    EXPECT_EQ(kit.stock(B::ROW_BREAKER), 2);
    // A swap is a swap again.
    ASSERT_TRUE(kit.swap(0, 0, SWAP_DIRECTION::RIGHT));
    // The exchange puts red above red in column 0 and makes no run of three. What counts is that
    // the drag is handled as a swap and the board comes back to rest with no booster left over.
    EXPECT_TRUE(kit.runUntilIdle());
}

TEST(Boosters, WithoutStockThePurchasePopupOpensAndTheBoardWaits) {
    BoosterKit kit;
    // Takes away the two in stock before the press, so the bar has nothing to select and must
    // offer the purchase.
    addBoosterStock(kit.game().gameData(), B::SINGLE_BREAKER, -2);
    kit.pressBar(B::SINGLE_BREAKER);
    EXPECT_NE(kit.find("Canvas/PopUps/SingleBoosterPopup(Clone)"), nullptr);
    EXPECT_EQ(kit.b->state, GAME_STATE::OPENING_POPUP);
    EXPECT_EQ(kit.b->booster, B::NONE);
    EXPECT_FALSE(kit.b->acceptsInput());
}

TEST(Boosters, ALockedBoosterShowsItsUnlockLevelForAWhile) {
    // The level being played is still 40; just the opened level is lowered to 11. A lock that
    // looked at the current level would be open here, and the test would fail.
    BoosterKit kit(diagonalColours(), 11);  // the hammer is open from 7, the row rocket from 12
    EXPECT_TRUE(kit.find("CanvasUp/Booster/RowBreaker/Lock")->activeSelf());
    EXPECT_FALSE(kit.find("CanvasUp/Booster/SingleBreaker/Lock")->activeSelf());
    kit.pressBar(B::ROW_BREAKER);
    EXPECT_EQ(kit.b->booster, B::NONE);
    EXPECT_TRUE(kit.find("CanvasUp/Booster/Cloud")->activeSelf());
    EXPECT_EQ(kit.textOf("CanvasUp/Booster/Cloud/Text"), "Reach Level-12 to Unlock");
    // By this time the message must have gone by itself, without another press.
    kit.tg.runSeconds(2.1);
    EXPECT_FALSE(kit.find("CanvasUp/Booster/Cloud")->activeSelf());
}

TEST(Boosters, RocketsClearTheirLineInOrderATenthOfASecondApartHolesIncluded) {
    // A hole at row 2, column 1: on the row's second cell and on the column's third.
    struct Case {
        B booster;
        int row, column;  // the piece pressed
        std::vector<std::string> mask;
        // Four pieces go in each case, so there are three gaps between them.
        double gaps[3];
    } const cases[] = {
        {B::ROW_BREAKER, 2, 0, {". . . . .", ". . . . .", "x . x x x", ". . . . .", ". . . . ."}, {0.2, 0.1, 0.1}},
        {B::COLUMN_BREAKER, 0, 1, {". x . . .", ". x . . .", ". . . . .", ". x . . .", ". x . . ."}, {0.1, 0.2, 0.1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(boosterTypeName(k.booster)));
        LevelSpec spec = diagonalColours();
        spec.tiles = {"L L L L L", "L L L L L", "L # L L L", "L L L L L", "L L L L L"};
        // The item row needs its dash to match the hole in the floor, and the other four pieces
        // keep their places in the pattern.
        spec.items[2] = "green - purple blue red";
        BoosterKit kit(spec);
        Board& b = *kit.b;
        kit.pressBar(k.booster);
        DestroyWatch watch(b);
        kit.pressCell(k.row, k.column);
        // The first wave only: the line, before the cascade refills it.
        ASSERT_TRUE(watch.until(kit.tg, [&] { return watch.order().size() >= 4; }, 5));
        // A little longer than the fourth piece, but shorter than one step of the rocket. A piece
        // outside the line that began to go in this time would appear in the mask and in the
        // count.
        kit.tg.runSeconds(0.05);
        watch.look();
        EXPECT_EQ(watch.mask(), k.mask);
        ASSERT_EQ(watch.times().size(), 4u);
        // The times are read once a frame, so a gap can be off by about a frame, which the
        // tolerance allows for.
        for (std::size_t g = 0; g < 3; ++g) EXPECT_NEAR(watch.times()[g + 1] - watch.times()[g], k.gaps[g], 0.02) << g;
        ASSERT_TRUE(kit.tg.runUntil([&] { return kit.settled(); }, 30));
        EXPECT_EQ(kit.stock(k.booster), 1);
    }
}

TEST(Boosters, TheRainbowClearsTheColourOfACookieAndIgnoresAnythingElse) {
    BoosterKit kit;
    Board& b = *kit.b;
    kit.pressBar(B::RAINBOW_BREAKER);
    EXPECT_TRUE(b.Grenades_lamp_index);
    kit.pressCell(4, 4);  // a breaker: nothing happens, the booster stays selected
    kit.tg.runSeconds(0.5);
    EXPECT_EQ(b.booster, B::RAINBOW_BREAKER);
    EXPECT_FALSE(b.lockSwap);
    EXPECT_EQ(kit.stock(B::RAINBOW_BREAKER), 2);
    // The watch is created after the press that must do nothing, so its record starts with the
    // real use.
    DestroyWatch watch(b);
    kit.pressCell(0, 0);  // blue: one in each row
    // Stops at the fifth piece, before falling pieces can make further matches. The mask below is
    // then the blue diagonal of the start grid: the cells where (i + j) mod 5 is 0.
    ASSERT_TRUE(watch.until(kit.tg, [&] { return watch.order().size() >= 5; }, 10));
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(watch.order()[k], "blue");
    EXPECT_EQ(watch.mask(), (std::vector<std::string>{"x . . . .", ". . . . x", ". . . x .", ". . x . .", ". x . . ."}));
    ASSERT_TRUE(kit.tg.runUntil([&] { return kit.settled(); }, 30));
    EXPECT_EQ(kit.stock(B::RAINBOW_BREAKER), 1);
}

TEST(Boosters, TheOvenExchangesTwoPiecesAnywhereAndASecondPickOfTheSameUnpicks) {
    BoosterKit kit;
    Board& b = *kit.b;
    kit.pressBar(B::OVEN_BREAKER);
    EXPECT_EQ(b.dropTime, 0);
    Item* first = b.GetNode(0, 0)->item;
    Item* second = b.GetNode(3, 4)->item;
    // References are kept because the test has to follow the pieces, not the cells, through the
    // exchange.
    const ItemRef a = first->ref(), c = second->ref();
    kit.pressCell(0, 0);
    EXPECT_EQ(b.get(b.ovenTouchItem), first);
    EXPECT_NE(b.GetNode(0, 0)->ovenActive.get(), nullptr) << "the picked cell is marked";
    kit.pressCell(0, 0);  // the same piece: unpicked
    EXPECT_EQ(b.get(b.ovenTouchItem), nullptr);
    EXPECT_EQ(b.GetNode(0, 0)->ovenActive.get(), nullptr);
    EXPECT_EQ(b.booster, B::OVEN_BREAKER);
    // Picks the first piece afresh, as the second press on it has just cleared the choice while
    // the booster stayed selected.
    kit.pressCell(0, 0);
    kit.pressCell(3, 4);
    ASSERT_TRUE(kit.tg.runUntil([&] { return kit.settled(); }, 30));
    // Blue and green change places, far apart and without a match.
    ASSERT_NE(b.get(a), nullptr);
    ASSERT_NE(b.get(c), nullptr);
    // The link is checked from both ends: the piece must name its new cell and the cell must hold
    // the piece.
    EXPECT_EQ(b.get(a)->node, b.GetNode(3, 4));
    EXPECT_EQ(b.get(c)->node, b.GetNode(0, 0));
    EXPECT_EQ(b.GetNode(3, 4)->item, b.get(a));
    // Blue from (0, 0) and green from (3, 4) have traded places and the rest of both rows is as
    // before. Neither place makes a run, so nothing falls and the rows can be compared exactly.
    EXPECT_EQ(kit.row(0), "green red green yellow purple");
    EXPECT_EQ(kit.row(3), "yellow purple blue red blue");
    EXPECT_EQ(kit.stock(B::OVEN_BREAKER), 1);
    EXPECT_EQ(b.booster, B::NONE);
    EXPECT_EQ(b.get(b.ovenTouchItem), nullptr);
    EXPECT_EQ(b.GetNode(0, 0)->ovenActive.get(), nullptr);
    EXPECT_EQ(b.GetNode(3, 4)->ovenActive.get(), nullptr);
}

TEST(Boosters, StartOfLevelBoostersActAsTheBoardIsBuilt) {
    struct Case {
        const char* what;
        B booster;
    } const cases[] = {{"five moves", B::BEGIN_FIVE_MOVES},
                       {"rainbow", B::BEGIN_RAINBOW_BREAKER},
                       {"bomb breaker", B::BEGIN_BOMB_BREAKER}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The plain board kit is used here because the choices below must be set before the start,
        // and BoosterKit has already started its board when its constructor returns.
        BoardKit kit;
        Configure& config = kit.game().configure();
        config.beginFiveMoves = k.booster == B::BEGIN_FIVE_MOVES;
        config.beginRainbow = k.booster == B::BEGIN_RAINBOW_BREAKER;
        config.beginBombBreaker = k.booster == B::BEGIN_BOMB_BREAKER;
        LevelSpec spec = diagonalColours();
        // Puts a plain yellow in the corner in place of the row breaker, so the level itself
        // places no special piece and those counted below come from the booster.
        spec.items[4] = "purple blue red green yellow";
        ASSERT_TRUE(kit.load(spec, kLevel));
        Board& b = kit.start();
        EXPECT_EQ(boosterStock(kit.game().gameData(), k.booster), 1);
        // The extra moves are already in the count right after the start; with the other two
        // boosters it stays at the spec's 20.
        EXPECT_EQ(b.moveLeft, spec.moves + (k.booster == B::BEGIN_FIVE_MOVES ? config.plusMoves : 0));
        int rainbows = 0, bombs = 0;
        for (const Node& n : b.nodes) {
            rainbows += n.item && n.item->type == ITEM_TYPE::COOKIE_RAINBOW;
            bombs += n.item && IsBombBreaker(n.item->type);
        }
        EXPECT_EQ(rainbows, k.booster == B::BEGIN_RAINBOW_BREAKER ? 1 : 0);
        EXPECT_EQ(bombs, k.booster == B::BEGIN_BOMB_BREAKER ? 1 : 0);
        EXPECT_FALSE(config.beginRainbow || config.beginBombBreaker) << "choices of one level only";
        // The five moves' choice stays until the opening has shown its popup.
        EXPECT_EQ(config.beginFiveMoves, k.booster == B::BEGIN_FIVE_MOVES);
        // Runs through the opening and a moment beyond it, after which the remaining choice must
        // have been cleared too.
        ASSERT_TRUE(kit.tg.runUntil([&] { return b.acceptsInput(); }, 10));
        kit.tg.runSeconds(0.1);
        EXPECT_FALSE(config.beginFiveMoves);
    }
}

}  // namespace
}  // namespace cc::test

namespace cc::test {
namespace {

TEST(Boosters, OnTheHammerLevelTheLessonGoesToItsSecondStepAndEndsWhenTheHammerIsUsed) {
    // Level 7 is both the opened and the played level, the one at which the hammer unlocks, so the
    // lesson appears. The other tests play level 40 to keep it out of the way.
    BoosterKit kit(diagonalColours(), 7, 7);
    Help* help = findHelp(kit.game());
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->help()) << "the first visit of level 7 teaches the hammer";
    EXPECT_EQ(help->step(), 1);
    kit.pressBar(B::SINGLE_BREAKER);
    EXPECT_EQ(help->step(), 2);
    EXPECT_EQ(kit.b->booster, B::SINGLE_BREAKER);
    kit.pressCell(2, 2);
    ASSERT_TRUE(kit.tg.runUntil([&] { return kit.settled(); }, 30));
    EXPECT_FALSE(help->help()) << "the lesson is over";
    EXPECT_FALSE(help->stepOnScreen());
    // The use in the lesson comes out of the stock like any other.
    EXPECT_EQ(kit.stock(B::SINGLE_BREAKER), 1);
}

}  // namespace
}  // namespace cc::test

namespace cc::test {
namespace {

TEST(Boosters, TheHammerOnARainbowPieceClearsAColourWithIt) {
    LevelSpec spec = diagonalColours();
    // The rainbow takes the place of the blue piece at (0, 0), which leaves blue with four pieces
    // on the board.
    spec.items[0] = "rainbow red green yellow purple";
    BoosterKit kit(spec);
    Board& b = *kit.b;
    kit.pressBar(B::SINGLE_BREAKER);
    DestroyWatch watch(b);
    kit.pressCell(0, 0);
    ASSERT_TRUE(watch.until(kit.tg, [&] { return kit.settled(); }, 30));
    // The rainbow goes at the strike, then, one by one, every piece of one colour (four or five
    // of each on the board) before anything else.
    ASSERT_GE(watch.order().size(), 5u);
    EXPECT_EQ(watch.order()[0], "rainbow");
    // The colour is not fixed, so the names are compared with the first one after the rainbow.
    // Indices 1 to 4 are four pieces, the most that can be asked for whichever colour goes, since
    // blue has no more than that.
    for (std::size_t k = 2; k < 5; ++k) EXPECT_EQ(watch.order()[k], watch.order()[1]) << k;
    EXPECT_EQ(kit.stock(B::SINGLE_BREAKER), 1);
}

}  // namespace
}  // namespace cc::test
