// Breakers left by matches: runs of four and five made by a swap or formed by falling pieces, and
// the crossings of a row run and a column run (L, T, plus, and crossings at the board's edges).

#include <gtest/gtest.h>

#include "BoardTestKit.h"

namespace cc::test {
namespace {

using T = ITEM_TYPE;
using Rows = std::vector<std::string>;

// A row of holes on top: nothing new enters, so the board after a move is what the rules leave.
LevelSpec underHoles(Rows items) {
    LevelSpec spec;
    spec.tiles.assign(items.size(), "L L L L L");
    spec.tiles[0] = "# # # # #";
    spec.items = std::move(items);
    return spec;
}

// Swaps through the pointer that leave a breaker in the cell of the piece whose run is four or
// five: by the swap's axis for four, whatever the run's direction; a rainbow for five; and the
// crossings a swap makes, which the cascade's rule turns into a bomb or an X breaker.
TEST(Breakers, FromASwap) {
    // Column 2 holds blue, blue, red, blue; the blue at (3, 3) moved left completes four.
    const Rows column = {"- - - - -", "green purple blue purple green", "purple green blue green purple",
                         "green purple red blue green", "purple green blue green purple"};
    struct Case {
        const char* name;
        Rows items;
        int r, c;
        SWAP_DIRECTION direction;
        T breaker;
        std::pair<int, int> at;
        int moveLeft;
    } const cases[] = {
        {"a horizontal swap completes a vertical four: row breaker in the moved piece's cell", column, 3, 3,
         SWAP_DIRECTION::LEFT, T::COOKIE_1_ROW_BREAKER, {3, 2}, 19},
        {"the partner's four: the partner's cell gets it", column, 3, 2, SWAP_DIRECTION::RIGHT,
         T::COOKIE_1_ROW_BREAKER, {3, 2}, 19},
        {"a vertical swap completes a horizontal four: column breaker",
         {"- - - - -", "green purple green purple green", "purple green purple green purple",
          "green purple blue purple green", "blue blue red blue yellow"},
         3, 2, SWAP_DIRECTION::BOTTOM, T::COOKIE_1_COLUMN_BREAKER, {4, 2}, 19},
        {"five: rainbow in the moved piece's cell",
         {"- - - - -", "green purple yellow purple green", "purple green orange green purple",
          "green purple blue purple green", "blue blue red blue blue"},
         3, 2, SWAP_DIRECTION::BOTTOM, T::COOKIE_RAINBOW, {4, 2}, 19},
        {"an L: bomb at the corner",
         {"- - - - -", "green purple blue purple green", "purple green blue green purple",
          "green purple red blue blue", "purple green blue green purple"},
         4, 2, SWAP_DIRECTION::TOP, T::COOKIE_1_BOMB_BREAKER, {3, 2}, 19},
        {"a T: X breaker at the crossing",
         {"- - - - -", "green purple blue purple green", "purple green blue green purple",
          "green blue red blue green", "purple green blue green purple"},
         4, 2, SWAP_DIRECTION::TOP, T::COOKIE_1_X_BREAKER, {3, 2}, 19},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BoardKit kit;
        ASSERT_TRUE(kit.load(underHoles(k.items)));
        Board& b = kit.play();
        ASSERT_TRUE(b.startProblem.empty()) << b.startProblem;  // no ready-made run
        ASSERT_TRUE(kit.swap(k.r, k.c, k.direction));
        EXPECT_EQ(kit.runUntilAppears(k.breaker), k.at);
        EXPECT_EQ(b.dropTime, 1);  // from the swap's own run
        ASSERT_TRUE(kit.runUntilIdle());
        EXPECT_EQ(b.moveLeft, k.moveLeft);
        EXPECT_FALSE(b.lockSwap);
        EXPECT_TRUE(b.countersIdle());
    }
}

// Runs formed by falling pieces in the wave after the swap's own run.
TEST(Breakers, FromACascade) {
    struct Case {
        const char* name;
        Rows items;
        int r, c;
        SWAP_DIRECTION direction;
        T breaker;
        std::pair<int, int> at;
    } const cases[] = {
        {"a horizontal four: column breaker in its left-most cell",
         {"- - - - -", "green blue orange purple green", "purple yellow purple orange yellow",
          "orange green yellow green orange", "blue red blue blue purple", "yellow red green yellow orange",
          "red orange purple green yellow"},
         6, 0, SWAP_DIRECTION::RIGHT, T::COOKIE_1_COLUMN_BREAKER, {4, 0}},
        {"a vertical four: row breaker in its top cell",
         {"- - - - -", "green purple blue orange green", "orange green blue purple orange",
          "yellow red red green red", "purple orange blue yellow purple", "green yellow blue orange green"},
         3, 4, SWAP_DIRECTION::LEFT, T::COOKIE_1_ROW_BREAKER, {2, 2}},
        {"a horizontal five: rainbow in its third cell from the left",
         {"- - - - -", "green purple blue purple green", "purple orange yellow orange purple",
          "orange green purple green orange", "blue blue red blue blue", "yellow orange red orange yellow",
          "green purple orange red green"},
         6, 3, SWAP_DIRECTION::LEFT, T::COOKIE_RAINBOW, {4, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BoardKit kit;
        ASSERT_TRUE(kit.load(underHoles(k.items)));
        Board& b = kit.play();
        ASSERT_TRUE(b.startProblem.empty()) << b.startProblem;
        ASSERT_TRUE(kit.swap(k.r, k.c, k.direction));
        EXPECT_EQ(kit.runUntilAppears(k.breaker), k.at);
        EXPECT_GE(b.dropTime, 2);  // it came with the second wave
        ASSERT_TRUE(kit.runUntilIdle());
        EXPECT_FALSE(b.lockSwap);
        EXPECT_TRUE(b.countersIdle());
    }
}

// Ready-made shapes destroyed by a cascade: where the breaker appears and what kind it is.
TEST(Breakers, ShapesInACascade) {
    // Five colours in a pattern with no run; the shapes are drawn in blue over it.
    const Rows pattern = {"- - - - -",
                          "orange red yellow green purple",
                          "yellow green purple orange red",
                          "purple orange red yellow green",
                          "red yellow green purple orange",
                          "green purple orange red yellow"};
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> blue;
        bool holesOnTop;
        T breaker;
        std::pair<int, int> at;
    } const cases[] = {
        {"horizontal four", {{3, 1}, {3, 2}, {3, 3}, {3, 4}}, true, T::COOKIE_1_COLUMN_BREAKER, {3, 1}},
        {"vertical four", {{2, 2}, {3, 2}, {4, 2}, {5, 2}}, true, T::COOKIE_1_ROW_BREAKER, {2, 2}},
        {"horizontal five", {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}, true, T::COOKIE_RAINBOW, {4, 2}},
        {"vertical five", {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}, true, T::COOKIE_RAINBOW, {1, 3}},
        {"L: bomb at the corner", {{4, 2}, {4, 3}, {4, 4}, {2, 2}, {3, 2}}, true, T::COOKIE_1_BOMB_BREAKER, {4, 2}},
        {"T hanging from a row: X at the crossing", {{2, 1}, {2, 2}, {2, 3}, {3, 2}, {4, 2}}, true,
         T::COOKIE_1_X_BREAKER, {2, 2}},
        {"T standing on a row: X at the crossing", {{4, 1}, {4, 2}, {4, 3}, {2, 2}, {3, 2}}, true,
         T::COOKIE_1_X_BREAKER, {4, 2}},
        {"T lying on its side: X at the crossing", {{2, 1}, {3, 1}, {4, 1}, {3, 2}, {3, 3}}, true,
         T::COOKIE_1_X_BREAKER, {3, 1}},
        {"plus: X at the crossing", {{3, 1}, {3, 2}, {3, 3}, {2, 2}, {4, 2}}, true, T::COOKIE_1_X_BREAKER, {3, 2}},
        {"T from the top row: bomb", {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 2}}, false, T::COOKIE_1_BOMB_BREAKER, {0, 2}},
        {"plus on the bottom row's edge: bomb", {{5, 1}, {5, 2}, {5, 3}, {4, 2}, {3, 2}}, true,
         T::COOKIE_1_BOMB_BREAKER, {5, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Rows items = pattern;
        if (!k.holesOnTop) items[0] = "red purple green yellow orange";
        for (auto [r, c] : k.blue) {
            std::vector<std::string> cells;
            std::istringstream in(items[static_cast<std::size_t>(r)]);
            for (std::string t; in >> t;) cells.push_back(t);
            cells[static_cast<std::size_t>(c)] = "blue";
            std::string row;
            for (const std::string& t : cells) row += (row.empty() ? "" : " ") + t;
            items[static_cast<std::size_t>(r)] = row;
        }
        LevelSpec spec = underHoles(items);
        if (!k.holesOnTop) spec.tiles[0] = "L L L L L";
        BoardKit kit;
        ASSERT_TRUE(kit.load(spec));
        Board& b = kit.play();  // the shape is fixed: the start leaves it for the test
        b.FindMatches();
        EXPECT_EQ(kit.runUntilAppears(k.breaker), k.at);
        ASSERT_TRUE(kit.runUntilIdle());
        EXPECT_FALSE(b.lockSwap);
    }
}

// Two crossings destroyed in one wave: one call of the crossing rule places only the first X
// breaker, the next crossing gets its own from the next list's call.
TEST(Breakers, TwoCrossingsInOneWaveEachGetTheirX) {
    BoardKit kit;
    LevelSpec spec;
    spec.tiles = {"# # # # # # #", "L L L L L L L", "L L L L L L L", "L L L L L L L", "L L L L L L L"};
    spec.items = {"- - - - - - -",
                  "orange blue yellow green red blue purple",
                  "blue blue blue orange blue blue blue",
                  "orange blue yellow green red blue purple",
                  "purple yellow red orange yellow red orange"};
    spec.target1 = "2,99,1";  // out of reach: a met target would start the auto-play, which sets the Xs off
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.play();
    b.FindMatches();
    ASSERT_TRUE(kit.runUntilIdle());
    int xs = 0;
    for (const Node& n : b.nodes) xs += n.item && n.item->type == T::COOKIE_1_X_BREAKER;
    EXPECT_EQ(xs, 2);
}

}  // namespace
}  // namespace cc::test
