// Destruction and the cascade loop: the multiplier over waves, pieces that refuse or change on
// destruction, two loops at once, the counters and the lock after every turn, and the level's end.

#include <gtest/gtest.h>

#include <set>

#include "BoardTestKit.h"
#include "board/runner/SwapFinder.h"
#include "progress/Configure.h"

namespace cc::test {
namespace {

using T = ITEM_TYPE;

// Chocolate along the top stops every refill, so the waves are exactly those the falls make.
// Swapping (4,2) right makes red red red in row 4; the fall then lines up blue blue blue.
LevelSpec twoWaves() {
    return {.items = {"chocolate_1 chocolate_1 chocolate_1 chocolate_1", "green purple green purple",
                      "purple green purple green", "orange blue blue green", "red red blue red"},
            .moves = 10};
}

TEST(Cascade, EachWaveMultipliesThePointsPerPiece) {
    BoardKit kit;
    ASSERT_TRUE(kit.load(twoWaves()));
    Board& b = kit.play();
    ASSERT_TRUE(kit.swap(4, 2, SWAP_DIRECTION::RIGHT));
    ASSERT_TRUE(kit.runUntilIdle());
    EXPECT_EQ(b.score, 3 * 10 + 3 * 20);
    EXPECT_EQ(b.dropTime, 2);
    EXPECT_EQ(b.moveLeft, 9);
    EXPECT_EQ(kit.rows(), (std::vector<std::string>{"chocolate_1 chocolate_1 chocolate_1 chocolate_1", "- - - -",
                                                    "green - - purple", "purple purple green green",
                                                    "orange green purple green"}));
    EXPECT_FALSE(b.lockSwap);
    EXPECT_TRUE(b.countersIdle());
    EXPECT_EQ(b.liveItemCount(), 20u - 6u);
}

TEST(Cascade, TwoLoopsAtOnceOnlyTheLastClosesTheTurn) {
    BoardKit kit;
    ASSERT_TRUE(kit.load(twoWaves()));
    Board& b = kit.play();
    ASSERT_TRUE(kit.swap(4, 2, SWAP_DIRECTION::RIGHT));
    ASSERT_TRUE(kit.tg.runUntil([&] { return b.matching == 1; }, 5));
    b.FindMatches();  // a second loop, as a combination or the gingerbread step would start
    EXPECT_EQ(b.matching, 2);
    ASSERT_TRUE(kit.tg.runUntil([&] { return b.matching == 1; }, 10));
    EXPECT_TRUE(b.lockSwap);  // the first loop to finish left the turn to the other
    ASSERT_TRUE(kit.runUntilIdle());
    EXPECT_EQ(b.matching, 0);
    EXPECT_FALSE(b.lockSwap);
    EXPECT_EQ(b.score, 90);  // each piece destroyed once, whichever loop found it
}

TEST(Cascade, PiecesThatRefuseOrChangeOnDestruction) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.items = {"collectible_1 green chocolate_3 purple", "purple blue yellow green"},
                          .cages = {"- cage_1 - -", "- - - -"}}));
    Board& b = kit.play();
    Item& collectible = *b.GetNode(0, 0)->item;
    collectible.Destroy(false);
    EXPECT_FALSE(collectible.destroying);  // only forced destruction removes a collectible
    EXPECT_EQ(b.destroyingItems, 0);

    Item& caged = *b.GetNode(0, 1)->item;
    caged.Destroy(false);  // the cage takes the hit; the piece stays, untouchable for destroyTime
    EXPECT_FALSE(b.GetNode(0, 1)->hasCage());
    EXPECT_TRUE(caged.destroying);
    EXPECT_EQ(b.destroyingItems, 0);
    EXPECT_TRUE(caged.Movable());

    b.dropTime = 1;  // as a swap sets it: the points of a piece are multiplied by it
    b.GetNode(1, 1)->item->next = T::COOKIE_1_COLUMN_BREAKER;
    b.GetNode(1, 1)->item->Destroy(false);
    b.GetNode(0, 2)->item->Destroy(false);
    collectible.Destroy(true);
    EXPECT_EQ(b.destroyingItems, 3);
    ASSERT_TRUE(kit.tg.runUntil([&] { return b.destroyingItems == 0; }, 2));
    EXPECT_FALSE(caged.destroying);
    EXPECT_EQ(b.GetNode(0, 1)->item, &caged);
    EXPECT_EQ(kit.row(0), "- green chocolate_2 purple");
    EXPECT_EQ(kit.row(1), "purple blue_column_breaker yellow green");
    expectAt(*b.GetNode(0, 2)->item, b.NodeLocalPosition(0, 2));
    EXPECT_EQ(b.score, 30);
}

TEST(Cascade, APieceDestroyedWhileFallingGivesItsFallBack) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.items = {"red", "-", "-"}, .cookies = "0,1", .weights = "0,1"}));
    Board& b = kit.play();
    kit.game().configure().dropTime = 0.5f;  // a slow fall, so the destruction ends first
    b.Drop();
    EXPECT_EQ(b.droppingItems, 3);
    kit.tg.runFrames(2);
    b.GetNode(2, 0)->item->Destroy(false);
    ASSERT_TRUE(kit.tg.runUntil([&] { return b.destroyingItems == 0 && b.droppingItems == 0; }, 3));
    EXPECT_EQ(b.GetNode(2, 0)->item, nullptr);
}

// Random standing swaps on a 9 x 9 board: after every turn the board is at rest, full, unlocked
// and without runs, and no piece is lost or left behind in the pool.
TEST(Cascade, EveryTurnEndsAtRestWithCountersAtZero) {
    BoardKit kit(7, true);  // hints on, as in play: a board without moves is recoloured between turns
    LevelSpec spec;
    spec.items.assign(9, "? ? ? ? ? ? ? ? ?");
    spec.moves = 40;
    spec.target1 = "2,1000,1";
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.play();
    std::vector<SwapMove> moves;
    for (int turn = 0; turn < 25; ++turn) {
        findStandingSwaps(b, moves);
        ASSERT_FALSE(moves.empty());
        const SwapMove m = moves[static_cast<std::size_t>(kit.game().random.range(0, static_cast<int>(moves.size())))];
        ASSERT_TRUE(kit.swap(m.row, m.column, m.direction));
        ASSERT_TRUE(kit.runUntilIdle()) << "turn " << turn;
        EXPECT_EQ(b.moveLeft, 40 - turn - 1);
        EXPECT_FALSE(b.lockSwap);
        EXPECT_TRUE(b.countersIdle());
        EXPECT_TRUE(b.GetMatches(FIND_DIRECTION::NONE, 3).empty());
        std::size_t pieces = 0;
        for (const Node& n : b.nodes) {
            ASSERT_NE(n.item, nullptr) << n.i << "," << n.j;
            EXPECT_EQ(n.item->node, &n);
            EXPECT_FALSE(n.item->destroying || n.item->dropping);
            expectAt(*n.item, n.position());
            ++pieces;
        }
        EXPECT_EQ(b.liveItemCount(), pieces);
    }
    EXPECT_GT(b.score, 25 * 30);
}

TEST(LevelEnd, TheLastMoveMeetingTheTargetsPlaysTheWinChain) {
    BoardKit kit;
    LevelSpec spec = twoWaves();
    spec.moves = 1;
    spec.target1 = "2,3,5";  // three red cookies
    spec.score1 = 10, spec.score2 = 60, spec.score3 = 100;
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.play();
    ASSERT_TRUE(kit.swap(4, 2, SWAP_DIRECTION::RIGHT));
    ASSERT_TRUE(kit.tg.runUntil([&] { return b.PopupOpen("CompletedPopup(Clone)"); }, 10));
    EXPECT_EQ(b.target1Left, 0);
    EXPECT_NE(b.state, GAME_STATE::OPENING_POPUP);  // only at the end of the chain
    ASSERT_TRUE(kit.tg.runUntil([&] { return b.PopupOpen("SucessPopup(Clone)"); }, 8));
    EXPECT_FALSE(b.PopupOpen("CompletedPopup(Clone)"));
    ASSERT_TRUE(kit.runUntilIdle(10));
    EXPECT_EQ(b.levelEnd, LevelEnd::Won);
    EXPECT_EQ(b.state, GAME_STATE::OPENING_POPUP);
    EXPECT_TRUE(b.PopupOpen("WinPopup(Clone)"));
    EXPECT_EQ(b.star, 2);  // 90 points
    kit.tg.runSeconds(1);
    EXPECT_FALSE(b.lockSwap);
    EXPECT_EQ(b.matching, 0);
}

TEST(LevelEnd, TheLastMoveWithoutTheTargetsPlaysTheLoseChain) {
    BoardKit kit;
    LevelSpec spec = twoWaves();
    spec.moves = 1;
    spec.target1 = "2,5,4";  // purple: none are destroyed
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.play();
    ASSERT_TRUE(kit.swap(4, 2, SWAP_DIRECTION::RIGHT));
    ASSERT_TRUE(kit.tg.runUntil([&] { return b.PopupOpen("levelFaildAnimPopup(Clone)"); }, 10));
    ASSERT_TRUE(kit.runUntilIdle(10));
    EXPECT_EQ(b.levelEnd, LevelEnd::Lost);
    EXPECT_EQ(b.state, GAME_STATE::OPENING_POPUP);
    EXPECT_TRUE(b.PopupOpen("LosePopup(Clone)"));
    // No move left: no press is taken, even with the state set back to play.
    b.state = GAME_STATE::WAITING_USER_SWAP;
    kit.tg.runSeconds(1);
    kit.game().input.pointerDown(kit.canvasOfCell(3, 1));
    kit.tg.runFrames(1);
    EXPECT_FALSE(b.GetNode(3, 1)->item->drag);
}

TEST(LevelEnd, ALongCascadeShowsAnEncouragement) {
    BoardKit kit;
    kit.game().configure().encouragingPopup = 2;
    ASSERT_TRUE(kit.load(twoWaves()));
    Board& b = kit.play();
    ASSERT_TRUE(kit.swap(4, 2, SWAP_DIRECTION::RIGHT));
    ASSERT_TRUE(kit.tg.runUntil([&] { return b.showingInspiringPopup; }, 10));
    const bool one = b.PopupOpen("AmazingPopup(Clone)") || b.PopupOpen("ExcellentPopup(Clone)") ||
                     b.PopupOpen("GreatPopup(Clone)");
    EXPECT_TRUE(one);
    ASSERT_TRUE(kit.tg.runUntil([&] { return !b.showingInspiringPopup; }, 5));
}

}  // namespace
}  // namespace cc::test
