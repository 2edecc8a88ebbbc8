// Drop and refill on small boards: straight falls through pass-through cells, stops above holes
// and chocolate, new pieces entering in stacks, the diagonal refill and the fall accounting.

#include <gtest/gtest.h>

#include "BoardTestKit.h"

namespace cc::test {
namespace {

float yOf(Board& b, int r, int c) {
    const Item* p = b.GetNode(r, c)->item;
    return p && p->gameObject() ? p->gameObject()->localPosition.y : -1000.0f;
}

// Runs the fall animations to their end and checks the accounting.
void settle(BoardKit& kit) {
    ASSERT_TRUE(kit.tg.runUntil([&] { return kit.board().droppingItems == 0; }, 10));
    for (const Node& n : kit.board().nodes) {
        if (!n.item) continue;
        EXPECT_FALSE(n.item->dropping);
        EXPECT_TRUE(n.item->dropPath.empty());
        expectAt(*n.item, n.position());
    }
}

TEST(Drop, APieceFallsThroughAPassThroughCell) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.tiles = {"L", "P", "L"}, .items = {"blue", "-", "-"}, .cookies = "0,1", .weights = "0,1"}));
    Board& b = kit.start();
    const Item* blue = b.GetNode(0, 0)->item;
    b.Drop();
    EXPECT_EQ(b.GetNode(2, 0)->item, blue);  // the model moves at once
    EXPECT_EQ(blue->node, b.GetNode(2, 0));
    EXPECT_EQ(b.GetNode(1, 0)->item, nullptr);
    EXPECT_EQ(kit.row(0), "green");  // a new piece where the column is open
    EXPECT_EQ(b.droppingItems, 2);
    settle(kit);
}

TEST(Drop, HolesAndChocolateStopFallsAndWhatIsBelowStaysEmptyWithoutASource) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.tiles = {"L # L", "# # L", "L # L"},
                          .items = {"red - red", "- - chocolate_1", "- - -"},
                          .cookies = "0,1",
                          .weights = "0,1"}));
    Board& b = kit.start();
    b.Drop();
    // The red stays above the hole, the other above the chocolate; nothing enters below either.
    EXPECT_EQ(kit.rows(), (std::vector<std::string>{"red - red", "- - chocolate_1", "- - -"}));
    EXPECT_EQ(b.droppingItems, 0);
    EXPECT_FALSE(b.GetNode(2, 0)->CanGenerateNewItem());
    EXPECT_FALSE(b.GetNode(2, 2)->CanGenerateNewItem());
}

TEST(Drop, NewPiecesEnterInStacksAboveTheirColumn) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.items = {"-", "-", "-", "red"}, .cookies = "0,1", .weights = "0,1"}));
    Board& b = kit.start();
    b.Drop();
    // Rows 0 to 2 start 3 cells above their targets, at rows -1, -2 and -3, keeping their order.
    const float top = b.NodeLocalPosition(0, 0).y;
    EXPECT_NEAR(yOf(b, 2, 0), top + 0.96f * 1, 1e-4);
    EXPECT_NEAR(yOf(b, 1, 0), top + 0.96f * 2, 1e-4);
    EXPECT_NEAR(yOf(b, 0, 0), top + 0.96f * 3, 1e-4);
    EXPECT_EQ(b.droppingItems, 3);
    // All fall the same height, so all arrive in the same frame.
    ASSERT_TRUE(kit.tg.runUntil([&] { return b.droppingItems < 3; }, 5));
    EXPECT_EQ(b.droppingItems, 0);
    settle(kit);
}

TEST(Drop, NewPiecesEnterThroughPassThroughCellsAtTheTop) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.tiles = {"P", "P", "L", "L", "L"},
                          .items = {"-", "-", "-", "-", "-"},
                          .cookies = "0,1",
                          .weights = "0,1"}));
    Board& b = kit.start();
    b.Drop();
    // Rows 2 to 4 start 3 cells above their targets: at rows 1, 0 and -1.
    for (int r = 2; r <= 4; ++r) EXPECT_NEAR(yOf(b, r, 0), b.NodeLocalPosition(r - 3, 0).y, 1e-4) << r;
    settle(kit);
}

// New pieces enter a column's gaps only through open cells straight above them: a blocker, a
// caged piece or a hole between two gaps lets the upper one fill and keeps the lower one empty.
// One column, so no gap is fed diagonally; every cell left empty must be one the walk up from it
// (CanGenerateNewItem) also finds closed.
TEST(Drop, NewPiecesStopAtTheFirstCellFromTheTopThatBlocksTheColumn) {
    struct Case {
        const char* what;
        std::vector<std::string> tiles, items, cages, after;
    };
    const Case cases[] = {
        {"chocolate", {"L", "L", "L", "L"}, {"-", "chocolate_1", "-", "-"}, {}, {"green", "chocolate_1", "-", "-"}},
        {"caged piece", {"L", "L", "L"}, {"-", "red", "-"}, {"-", "cage_1", "-"}, {"green", "red", "-"}},
        {"hole", {"L", "#", "L"}, {"-", "-", "-"}, {}, {"green", "-", "-"}},
        {"pass-through top", {"P", "L", "L", "L"}, {"-", "-", "chocolate_1", "-"}, {}, {"-", "green", "chocolate_1", "-"}},
        {"a piece falls onto the blocker", {"L", "L", "L", "L"}, {"red", "-", "chocolate_1", "-"}, {}, {"green", "red", "chocolate_1", "-"}},
        {"blocker in the top row", {"L", "L"}, {"chocolate_1", "-"}, {}, {"chocolate_1", "-"}},
    };
    for (const Case& c : cases) {
        BoardKit kit;
        ASSERT_TRUE(kit.load({.tiles = c.tiles, .items = c.items, .cages = c.cages, .cookies = "0,1", .weights = "0,1"}))
            << c.what;
        Board& b = kit.start();
        b.Drop();
        EXPECT_EQ(kit.rows(), c.after) << c.what;
        for (const Node& n : b.nodes)
            if (!n.item && n.CanStoreItem()) {
                EXPECT_FALSE(n.CanGenerateNewItem()) << c.what << " row " << n.i;
            }
        settle(kit);
    }
}

TEST(Drop, AGapUnderAHoleIsFedDiagonally) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.tiles = {"L L", "# L", "L L"},
                          .items = {"red blue", "- orange", "- purple"},
                          .cookies = "0,1",
                          .weights = "0,1"}));
    Board& b = kit.start();
    const Item* orange = b.GetNode(1, 1)->item;
    const Vec3 topOfSourceColumn = b.GetNode(0, 1)->item->gameObject()->localPosition;
    b.Drop();
    // (2,0) under the hole takes the piece up and to the right; column 1 closes up and refills.
    EXPECT_EQ(b.GetNode(2, 0)->item, orange);
    ASSERT_GE(orange->dropPath.size(), 2u);
    EXPECT_EQ(orange->dropPath.front(), b.NodeLocalPosition(1, 1));
    EXPECT_EQ(orange->dropPath.back(), b.NodeLocalPosition(2, 0));
    EXPECT_EQ(kit.rows(), (std::vector<std::string>{"red green", "- blue", "orange purple"}));
    // The piece made by that refill starts one cell above where the column's top piece was.
    EXPECT_NEAR(yOf(b, 0, 1), topOfSourceColumn.y + 0.96f, 1e-4);
    settle(kit);
}

TEST(Drop, ADiagonalSourceIsFoundStraightUpFirstThenLeftThenRight) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.items = {"red chocolate_1 blue", "- - -", "- - -"}, .cookies = "0,1", .weights = "0,1"}));
    Board& b = kit.start();
    struct Case {
        int i, j;
        std::vector<Vec3> path;
    };
    const Case cases[] = {
        // Up through the empty cell above, whose own source is up-left (ahead of up-right).
        {2, 1, {b.NodeLocalPosition(2, 1), b.NodeLocalPosition(1, 1)}},
        {1, 1, {b.NodeLocalPosition(1, 1)}},
        // The cell above has no source (a piece above it is no source): up-right, then up-left.
        {2, 0, {b.NodeLocalPosition(2, 0), b.NodeLocalPosition(1, 1)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(b.GetNode(c.i, c.j)->GetSourceNode(), b.GetNode(0, 0)) << c.i << "," << c.j;
        std::vector<Vec3> path;
        b.GetNode(c.i, c.j)->GetMovePath(path);
        EXPECT_EQ(path, c.path) << c.i << "," << c.j;
    }
    EXPECT_EQ(b.GetNode(1, 0)->GetSourceNode(), nullptr);
    b.Drop();
    settle(kit);
    // The red falls straight; the cells under the chocolate are fed diagonally; column 2 refills.
    EXPECT_EQ(kit.rows(), (std::vector<std::string>{"green chocolate_1 green", "green green green", "red green blue"}));
}

TEST(Drop, APieceAlreadyAtItsTargetDoesNotFall) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.items = {"red", "blue"}}));
    Board& b = kit.start();
    GameObject* v = b.GetNode(1, 0)->item->gameObject();
    v->localPosition.y += 0.09f;
    b.Drop();
    EXPECT_EQ(b.droppingItems, 0);
    EXPECT_FALSE(b.GetNode(1, 0)->item->dropping);
}

// The drop keeps its gaps a bit a row in each column: the tallest board a level file allows puts
// a gap in the last bit. The bottom cell of column 0, under a hole, is fed diagonally from column
// 1, whose cells all refill; the debug build checks every gap it reads against the cells.
TEST(Drop, TheTallestBoardFillsToItsLastRowThroughADiagonalFeed) {
    constexpr int kRows = 64;
    std::vector<std::string> tiles(kRows, "L L"), items(kRows, "- -");
    tiles[kRows - 2] = "# L";
    items[0] = "red blue";
    BoardKit kit;
    ASSERT_TRUE(kit.load({.tiles = tiles, .items = items, .cookies = "0,1", .weights = "0,1"}));
    Board& b = kit.start();
    const Item* red = b.GetNode(0, 0)->item;
    const Item* blue = b.GetNode(0, 1)->item;
    b.Drop();
    for (const Node& n : b.nodes) EXPECT_EQ(n.item != nullptr, n.CanStoreItem()) << n.i << "," << n.j;
    EXPECT_EQ(b.GetNode(kRows - 3, 0)->item, red);  // stopped by the hole
    EXPECT_EQ(b.GetNode(kRows - 1, 1)->item, blue);
    const Item* fed = b.GetNode(kRows - 1, 0)->item;
    EXPECT_GE(fed->dropPath.size(), 2u);
    EXPECT_EQ(fed->dropPath.back(), b.NodeLocalPosition(kRows - 1, 0));
    settle(kit);
}

}  // namespace
}  // namespace cc::test
