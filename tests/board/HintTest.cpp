// Hints: the three searches in their order (a rainbow, two breakers side by side, a colour move
// by the twelve shapes and the centre shape), the hint watch and display with their guards, and
// the shake that a swap stops.

#include <gtest/gtest.h>

#include <sstream>

#include "BoardTestKit.h"
#include "progress/Configure.h"

namespace cc::test {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// Four colours with no run and no blue; blue is the one colour in use, so the colour search
// looks for blue moves only.
const std::vector<std::string> kPattern = {"orange red yellow green purple", "yellow green purple orange red",
                                           "purple orange red yellow green", "red yellow green purple orange",
                                           "green purple orange red yellow"};

LevelSpec patternWith(const std::vector<std::tuple<int, int, std::string>>& cells) {
    std::vector<std::string> items = kPattern;
    for (const auto& [r, c, name] : cells) {
        std::istringstream in(items[static_cast<std::size_t>(r)]);
        std::vector<std::string> row;
        for (std::string t; in >> t;) row.push_back(t);
        row[static_cast<std::size_t>(c)] = name;
        std::string joined;
        for (const std::string& t : row) joined += (joined.empty() ? "" : " ") + t;
        items[static_cast<std::size_t>(r)] = joined;
    }
    LevelSpec spec;
    spec.items = std::move(items);
    spec.cookies = "1";
    spec.weights = "1";
    return spec;
}

Cells hintCells(Board& b) {
    Cells out;
    for (ItemRef r : b.hintItems)
        if (Item* p = b.get(r)) out.emplace_back(p->node->i, p->node->j);
    return out;
}

// Each shape alone on the board, with B = (2, 2) the cell the mover would enter: the hint is the
// mover, then the two partners.
TEST(Hints, TheTwelveShapesOfTheColourSearch) {
    const Cells shapes[] = {
        {{3, 2}, {2, 1}, {2, 0}}, {{1, 2}, {2, 1}, {2, 0}}, {{3, 2}, {2, 3}, {2, 4}}, {{1, 2}, {2, 3}, {2, 4}},
        {{2, 3}, {1, 2}, {0, 2}}, {{2, 3}, {3, 2}, {4, 2}}, {{2, 1}, {1, 2}, {0, 2}}, {{2, 1}, {3, 2}, {4, 2}},
        {{2, 1}, {2, 3}, {2, 4}}, {{2, 3}, {2, 1}, {2, 0}}, {{1, 2}, {3, 2}, {4, 2}}, {{3, 2}, {1, 2}, {0, 2}},
    };
    int k = 0;
    for (const Cells& shape : shapes) {
        SCOPED_TRACE("try " + std::to_string(++k));
        std::vector<std::tuple<int, int, std::string>> blue;
        for (auto [r, c] : shape) blue.emplace_back(r, c, "blue");
        BoardKit kit;
        ASSERT_TRUE(kit.load(patternWith(blue)));
        Board& b = kit.start();
        EXPECT_FALSE(b.GetHintByRainbowItem());
        EXPECT_FALSE(b.GetHintByBreaker());
        ASSERT_TRUE(b.GetHintByColor());
        EXPECT_EQ(hintCells(b), shape);
    }
}

TEST(Hints, OrderWithinTheColourSearchAndTheCentreShape) {
    struct Case {
        const char* name;
        std::vector<std::tuple<int, int, std::string>> cells;
        Cells hint;  // empty: no move
    } const cases[] = {
        {"two shapes at one cell: the earlier try wins",
         {{3, 2, "blue"}, {1, 2, "blue"}, {2, 1, "blue"}, {2, 0, "blue"}},
         {{3, 2}, {2, 1}, {2, 0}}},
        {"centre: one beside, one above, one below", {{2, 1, "blue"}, {1, 2, "blue"}, {3, 2, "blue"}},
         {{2, 1}, {1, 2}, {3, 2}}},
        {"centre: left, right and the one below", {{2, 1, "blue"}, {2, 3, "blue"}, {3, 2, "blue"}},
         {{2, 1}, {2, 3}, {3, 2}}},
        {"centre: all four, the left one movable first", {{2, 1, "blue"}, {2, 3, "blue"}, {1, 2, "blue"}, {3, 2, "blue"}},
         {{2, 1}, {1, 2}, {3, 2}}},
        {"centre: the beside one caged cannot move in",
         {{2, 1, "blue"}, {1, 2, "blue"}, {3, 2, "blue"}, {2, 1, "cage"}},
         {}},
        {"caged partners still count", {{3, 2, "blue"}, {2, 1, "blue"}, {2, 0, "blue"}, {2, 1, "cage"}, {2, 0, "cage"}},
         {{3, 2}, {2, 1}, {2, 0}}},
        {"a caged mover does not", {{3, 2, "blue"}, {2, 1, "blue"}, {2, 0, "blue"}, {3, 2, "cage"}}, {}},
        {"a gingerbread of the colour is a partner", {{3, 2, "blue"}, {2, 1, "blue_gingerbread"}, {2, 0, "blue"}},
         {{3, 2}, {2, 1}, {2, 0}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<std::tuple<int, int, std::string>> pieces;
        std::vector<std::string> cages(5, "- - - - -");
        for (const auto& [r, c, name] : k.cells) {
            if (name != "cage") {
                pieces.emplace_back(r, c, name);
                continue;
            }
            std::string& row = cages[static_cast<std::size_t>(r)];
            row.replace(static_cast<std::size_t>(2 * c), 1, "cage_1");
        }
        LevelSpec spec = patternWith(pieces);
        spec.cages = cages;
        BoardKit kit;
        ASSERT_TRUE(kit.load(spec));
        Board& b = kit.start();
        EXPECT_EQ(b.GetHintByColor(), !k.hint.empty());
        EXPECT_EQ(hintCells(b), k.hint);
    }
}

// The rainbow first (alone), then two breakers side by side (the neighbour first), then colours.
TEST(Hints, RainbowThenBreakerPairsThenColours) {
    BoardKit kit;
    LevelSpec spec = patternWith({{0, 3, "red_row_breaker"}, {0, 4, "green_bomb_breaker"}, {4, 4, "rainbow"},
                                  {3, 2, "blue"}, {2, 1, "blue"}, {2, 0, "blue"}});
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.start();
    ASSERT_TRUE(b.GetHintByRainbowItem());
    EXPECT_EQ(hintCells(b), (Cells{{4, 4}}));
    ASSERT_TRUE(b.GetHintByBreaker());
    EXPECT_EQ(hintCells(b), (Cells{{0, 4}, {0, 3}}));
    ASSERT_TRUE(b.GetHintByColor());
    EXPECT_EQ(hintCells(b), (Cells{{3, 2}, {2, 1}, {2, 0}}));
    // A rainbow that cannot move, or with nothing movable beside it, is no hint.
    b.GetNode(4, 4)->cage.type = CAGE_TYPE::CAGE_1;
    b.hintItems.clear();
    EXPECT_FALSE(b.GetHintByRainbowItem());
    EXPECT_TRUE(b.hintItems.empty());
}

// The watch waits for the board, finds the move, and the display shakes exactly the hint's pieces
// after the delay; a swap stops the shake and empties the hint.
TEST(Hints, TheWatchFindsAndTheDisplayShakesUntilASwap) {
    BoardKit kit(1, true);
    kit.game().configure().hintDelay = 2;
    LevelSpec spec = patternWith({{4, 4, "rainbow"}});
    spec.cookies = "1,1,1,1,1,1";  // refills of many colours: the move's cascade ends
    spec.weights = "1,1,1,1,1,1";
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.play();
    ASSERT_TRUE(kit.tg.runUntil([&] { return !b.hintItems.empty(); }, 2));
    EXPECT_EQ(hintCells(b), (Cells{{4, 4}}));
    Item* rainbow = b.GetNode(4, 4)->item;
    Item* other = b.GetNode(0, 0)->item;
    TweenEngine& tweens = kit.game().tweens;
    kit.tg.runSeconds(1.5);
    EXPECT_FALSE(tweens.isTweening(rainbow->view, "HintAnimation"));  // still within the delay
    ASSERT_TRUE(kit.tg.runUntil([&] { return tweens.isTweening(rainbow->view, "HintAnimation"); }, 2));
    EXPECT_FALSE(tweens.isTweening(other->view, "HintAnimation"));
    EXPECT_EQ(b.showHintCall, 1);
    // Starting either again while one runs ends at once.
    b.ShowHint();
    b.Hint();
    EXPECT_EQ(b.showHintCall, 1);
    EXPECT_LE(b.checkHintCall, 1);
    ASSERT_TRUE(kit.swap(4, 3, SWAP_DIRECTION::RIGHT));  // the rainbow's partner: a special swap
    EXPECT_TRUE(b.hintItems.empty() || b.lockSwap);
    ASSERT_TRUE(kit.tg.runUntil([&] { return b.lockSwap; }, 1));
    EXPECT_TRUE(b.hintItems.empty());
    ASSERT_TRUE(kit.runUntilIdle());
}

TEST(Hints, NothingIsShownWithHintsOffOrNoMoveLeft) {
    {
        SCOPED_TRACE("hints off: no shake, and a board without moves is left as it is");
        BoardKit kit(1, false);
        ASSERT_TRUE(kit.load(patternWith({})));  // no blue anywhere: no move
        Board& b = kit.play();
        kit.tg.runSeconds(10);
        EXPECT_EQ(b.state, GAME_STATE::WAITING_USER_SWAP);
        EXPECT_TRUE(b.hintItems.empty());
        EXPECT_FALSE(b.PopupOpen("NoMatchesdPopup(Clone)"));
        EXPECT_EQ(b.checkHintCall, 1);  // the watch ended holding its counter
    }
    {
        SCOPED_TRACE("no move left: the watch ends holding its counter");
        BoardKit kit(1, true);
        ASSERT_TRUE(kit.load(patternWith({{4, 4, "rainbow"}})));
        Board& b = kit.play();
        kit.tg.runSeconds(0.5);
        b.moveLeft = 0;
        b.checkHintCall = 0;
        b.hintItems.clear();
        b.Hint();
        kit.tg.runSeconds(10);
        EXPECT_TRUE(b.hintItems.empty());
        EXPECT_EQ(b.checkHintCall, 1);
    }
}

}  // namespace
}  // namespace cc::test
