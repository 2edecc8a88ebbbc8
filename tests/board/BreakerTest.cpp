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

struct SwapCase {
    const char* name;
    Rows items;  // row 0 is the row of holes
    int r, c;
    SWAP_DIRECTION direction;
    Rows after;
    int score;
};

// Swaps through the pointer that leave a breaker in the cell of the piece whose run is four or
// five; the board then settles without a further wave.
TEST(Breakers, FromASwap) {
    const SwapCase cases[] = {
        {"four in a row, moved piece, horizontal swap: row breaker",
         {"- - - - -", "green purple green purple green", "purple green purple green purple",
          "green purple green purple green", "blue blue blue red blue"},
         4, 4, SWAP_DIRECTION::LEFT,
         {"- - - - -", "- - - purple green", "green purple green green purple", "purple green purple purple green",
          "green purple green blue_row_breaker red"},
         40},
        {"four in a row, partner piece: the partner's cell gets it",
         {"- - - - -", "green purple green purple green", "purple green purple green purple",
          "green purple green purple green", "blue blue blue red blue"},
         4, 3, SWAP_DIRECTION::RIGHT,
         {"- - - - -", "- - - purple green", "green purple green green purple", "purple green purple purple green",
          "green purple green blue_row_breaker red"},
         40},
        {"four in a row made by a vertical swap: column breaker, whatever the run's direction",
         {"- - - - -", "green purple green purple green", "purple green purple green purple",
          "green purple green blue green", "blue blue blue red green"},
         3, 3, SWAP_DIRECTION::BOTTOM,
         {"- - - - -", "- - - purple green", "green purple green green purple", "purple green purple red green",
          "green purple green blue_column_breaker green"},
         40},
        {"five in a row: rainbow in the moved piece's cell",
         {"- - - - -", "green purple yellow purple green", "purple green orange green purple",
          "green purple blue purple green", "blue blue red blue blue"},
         3, 2, SWAP_DIRECTION::BOTTOM,
         {"- - - - -", "- - yellow - -", "green purple orange purple green", "purple green red green purple",
          "green purple rainbow purple green"},
         50},
    };
    for (const SwapCase& k : cases) {
        SCOPED_TRACE(k.name);
        BoardKit kit;
        ASSERT_TRUE(kit.load(underHoles(k.items)));
        Board& b = kit.play();
        ASSERT_TRUE(kit.swap(k.r, k.c, k.direction));
        ASSERT_TRUE(kit.runUntilIdle());
        EXPECT_EQ(kit.rows(), k.after);
        EXPECT_EQ(b.score, k.score);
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
