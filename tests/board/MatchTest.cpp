// Match search: the order and duplication of the lists, what ends a run, and the row-first rule.

#include <gtest/gtest.h>

#include "BoardTestKit.h"

namespace cc::test {
namespace {

// The list of a cell as the cells of its pieces, "(i,j)" each.
std::string cellsOf(std::span<Item* const> list) {
    std::string out;
    for (const Item* p : list) out += "(" + std::to_string(p->node->i) + "," + std::to_string(p->node->j) + ")";
    return out;
}

std::string runOf(Board& b, int i, int j, FIND_DIRECTION d) {
    std::vector<Item*> out;
    if (!b.GetNode(i, j)->FindMatches(d, 3, out)) return "none";
    return cellsOf(out);
}

TEST(Matches, RunOfFiveFromItsMiddle) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.items = {"blue blue blue blue blue green", "green red green red green red"}}));
    Board& b = kit.start();
    // The cell itself, its two left neighbours nearest first, then its two right neighbours.
    EXPECT_EQ(runOf(b, 0, 2, FIND_DIRECTION::NONE), "(0,2)(0,1)(0,0)(0,3)(0,4)");
    const MatchLists lists = b.GetMatches(FIND_DIRECTION::NONE, 3);
    ASSERT_EQ(lists.size(), 5u);  // one list per member
    EXPECT_EQ(cellsOf(lists[0]), "(0,0)(0,1)(0,2)(0,3)(0,4)");
    EXPECT_EQ(cellsOf(lists[4]), "(0,4)(0,3)(0,2)(0,1)(0,0)");
}

TEST(Matches, TheTListsTheRowAtTheCrossingAndTheColumnBelow) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.items = {"red red red", "green red green", "green red green"}}));
    Board& b = kit.start();
    const MatchLists lists = b.GetMatches(FIND_DIRECTION::NONE, 3);
    ASSERT_EQ(lists.size(), 5u);
    EXPECT_EQ(cellsOf(lists[0]), "(0,0)(0,1)(0,2)");
    EXPECT_EQ(cellsOf(lists[1]), "(0,1)(0,0)(0,2)");  // the crossing: the row run only
    EXPECT_EQ(cellsOf(lists[2]), "(0,2)(0,1)(0,0)");
    EXPECT_EQ(cellsOf(lists[3]), "(1,1)(0,1)(2,1)");  // the column, seen from each cell below
    EXPECT_EQ(cellsOf(lists[4]), "(2,1)(1,1)(0,1)");
}

TEST(Matches, TheLGivesThreeRowListsAndTwoColumnLists) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.items = {"blue blue blue", "blue green red", "blue red green"}}));
    Board& b = kit.start();
    const MatchLists lists = b.GetMatches(FIND_DIRECTION::NONE, 3);
    ASSERT_EQ(lists.size(), 5u);
    EXPECT_EQ(cellsOf(lists[0]), "(0,0)(0,1)(0,2)");
    EXPECT_EQ(cellsOf(lists[3]), "(1,0)(0,0)(2,0)");
    EXPECT_EQ(cellsOf(lists[4]), "(2,0)(1,0)(0,0)");
}

TEST(Matches, DirectionsAndWhatEndsARun) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.items = {"red blue blue rainbow blue blue",
                                    "red green blue_column_breaker blue blue_gingerbread green",
                                    "red collectible_1 collectible_1 collectible_1 marshmallow yellow",
                                    "orange orange chocolate_1 orange orange orange"},
                          .cages = {"- - - - - -", "- - - - cage_1 -", "- - - - - -", "- - - - - -"}}));
    Board& b = kit.start();
    // A vertical run: nothing in the row direction, the run in the column direction.
    EXPECT_EQ(runOf(b, 1, 0, FIND_DIRECTION::ROW), "");
    EXPECT_EQ(runOf(b, 1, 0, FIND_DIRECTION::COLUMN), "(1,0)(0,0)(2,0)");
    EXPECT_EQ(runOf(b, 1, 0, FIND_DIRECTION::NONE), "(1,0)(0,0)(2,0)");
    // A rainbow between two blue pairs splits them.
    EXPECT_EQ(runOf(b, 0, 1, FIND_DIRECTION::NONE), "");
    // A breaker and a caged gingerbread of the colour complete a run.
    EXPECT_EQ(runOf(b, 1, 3, FIND_DIRECTION::ROW), "(1,3)(1,2)(1,4)");
    // Collectibles never match, whatever their number; an unmatchable piece gives no list.
    EXPECT_EQ(runOf(b, 2, 2, FIND_DIRECTION::NONE), "none");
    EXPECT_EQ(runOf(b, 0, 3, FIND_DIRECTION::NONE), "none");
    // Chocolate ends a run.
    EXPECT_EQ(runOf(b, 3, 0, FIND_DIRECTION::ROW), "");
    EXPECT_EQ(runOf(b, 3, 4, FIND_DIRECTION::ROW), "(3,4)(3,3)(3,5)");
}

TEST(Matches, APieceBeingDestroyedSplitsARun) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.items = {"blue blue blue green blue blue blue", "red green red green red green red"}}));
    Board& b = kit.start();
    b.GetNode(0, 3)->item->ChangeSpriteAndType(1);  // seven blue in a row
    EXPECT_EQ(b.GetMatches(FIND_DIRECTION::NONE, 3).size(), 7u);
    b.GetNode(0, 3)->item->destroying = true;
    const MatchLists lists = b.GetMatches(FIND_DIRECTION::NONE, 3);
    ASSERT_EQ(lists.size(), 6u);  // two runs of three, each counted on its own
    EXPECT_EQ(cellsOf(lists[0]), "(0,0)(0,1)(0,2)");
    EXPECT_EQ(cellsOf(lists[3]), "(0,4)(0,5)(0,6)");
}

}  // namespace
}  // namespace cc::test
