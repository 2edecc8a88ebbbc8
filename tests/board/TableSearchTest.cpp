// The whole-board match search and the colour hint search read tables of the cells rather than
// asking each cell in turn; here each is held against its plain cell walk (Node::FindMatches for
// every cell in board order; every colour, column, row, shape and try 13 through the cells) on the
// boards real play produces: shipped levels with holes, blockers, cages and specials, at rest and
// in every frame of their cascades (gaps, falling pieces, pieces being destroyed); and the match
// search on a board whose cells link one piece twice, which its table leaves to the walk.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <sstream>

#include "BoardTestKit.h"
#include "board/runner/SwapFinder.h"

namespace cc::test {
namespace {

using Lists = std::vector<std::vector<Item*>>;

Lists matchesByWalk(const Board& b, FIND_DIRECTION d, int matches) {
    Lists out;
    std::vector<Item*> run;
    for (int i = 0; i < b.rows(); ++i)
        for (int j = 0; j < b.columns(); ++j)
            if (b.GetNode(i, j)->FindMatches(d, matches, run) && static_cast<int>(run.size()) >= matches)
                out.push_back(run);
    return out;
}

Lists matchesBySearch(const Board& b, FIND_DIRECTION d, int matches) {
    const MatchLists lists = b.GetMatches(d, matches);
    Lists out;
    for (std::size_t k = 0; k < lists.size(); ++k) out.emplace_back(lists[k].begin(), lists[k].end());
    return out;
}

// Compares every direction at the run lengths the game asks for and two it does not; the number
// of lists the walk found.
std::size_t compareSearches(const Board& b, const std::string& when) {
    std::size_t found = 0;
    for (FIND_DIRECTION d : {FIND_DIRECTION::NONE, FIND_DIRECTION::ROW, FIND_DIRECTION::COLUMN})
        for (int matches : {2, 3, 4, 5}) {
            const Lists walk = matchesByWalk(b, d, matches);
            EXPECT_EQ(matchesBySearch(b, d, matches), walk)
                << when << " direction " << static_cast<int>(d) << " matches " << matches;
            found += walk.size();
        }
    return found;
}

// The colour hint of the plain search through the cells, for the colours in `colours` order: the
// mover and its two partners, or nothing.
std::vector<ItemRef> hintByWalk(Board& b, const std::vector<int>& colours) {
    auto colour = [&](int r, int c) {
        const Node* n = b.GetNode(r, c);
        return n && n->item && n->item->Matchable() ? n->item->color : INT_MIN;
    };
    auto movable = [&](int r, int c) {
        const Node* n = b.GetNode(r, c);
        return n && n->item && n->item->Movable();
    };
    auto refs = [&](std::initializer_list<std::pair<int, int>> at) {
        std::vector<ItemRef> out;
        for (auto [r, c] : at) out.push_back(b.GetNode(r, c)->item->ref());
        return out;
    };
    // The mover's offset, then the partners', from the cell B the mover enters.
    const int shapes[12][6] = {
        {+1, 0, 0, -1, 0, -2}, {-1, 0, 0, -1, 0, -2}, {+1, 0, 0, +1, 0, +2}, {-1, 0, 0, +1, 0, +2},
        {0, +1, -1, 0, -2, 0}, {0, +1, +1, 0, +2, 0}, {0, -1, -1, 0, -2, 0}, {0, -1, +1, 0, +2, 0},
        {0, -1, 0, +1, 0, +2}, {0, +1, 0, -1, 0, -2}, {-1, 0, +1, 0, +2, 0}, {+1, 0, -1, 0, -2, 0},
    };
    for (int k : colours)
        for (int c = 0; c < b.columns(); ++c)
            for (int r = 0; r < b.rows(); ++r) {
                if (!movable(r, c)) continue;
                for (const auto& s : shapes)
                    if (colour(r + s[0], c + s[1]) == k && movable(r + s[0], c + s[1]) &&
                        colour(r + s[2], c + s[3]) == k && colour(r + s[4], c + s[5]) == k)
                        return refs({{r + s[0], c + s[1]}, {r + s[2], c + s[3]}, {r + s[4], c + s[5]}});
                // Try 13: the sides of colour k in the order left, right, top, bottom.
                std::vector<std::pair<int, int>> got;
                int h = 0;
                for (auto [dr, dc] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}})
                    if (colour(r + dr, c + dc) == k) {
                        got.emplace_back(r + dr, c + dc);
                        h += dr == 0;
                    }
                auto moves = [&](std::size_t g) { return movable(got[g].first, got[g].second); };
                if (got.size() == 3 && h == 1 && moves(0)) return refs({got[0], got[1], got[2]});
                if (got.size() == 3 && h == 2 && moves(2)) return refs({got[0], got[1], got[2]});
                if (got.size() == 4) {
                    if (moves(0)) return refs({got[0], got[2], got[3]});
                    if (moves(1)) return refs({got[1], got[2], got[3]});
                    if (moves(2)) return refs({got[0], got[1], got[2]});
                    if (moves(3)) return refs({got[0], got[1], got[3]});
                }
            }
    return {};
}

// Asks the colour hint search and the plain one about the board as it is, leaving the game as it
// was (the random source, the level's colour order and the hint); whether a hint was found.
bool compareHints(Board& b, const std::string& when) {
    Random& random = b.engine().random;
    const Random::State draws = random.state();
    std::vector<int>& colours = b.levelLoader().usingColors;
    const std::vector<int> order = colours;
    const std::vector<ItemRef> shown = b.hintItems;
    const bool found = b.GetHintByColor();
    EXPECT_EQ(found, !b.hintItems.empty()) << when;
    EXPECT_EQ(b.hintItems, hintByWalk(b, colours)) << when;  // in the order the search drew
    random.setState(draws);
    colours = order;
    b.hintItems = shown;
    return found;
}

struct Compared {
    std::size_t lists = 0;  // found by the match walk
    int boards = 0, hints = 0;
};

// Plays `moves` random standing swaps of a level, comparing at rest and in every frame until the
// board takes input again.
Compared compareWhilePlaying(const std::string& level, std::uint64_t seed, int moves) {
    Compared done;
    playRandomSwaps(level, seed, moves, [&](Board& b, int move, int frame) {
        const std::string when = frame < 0 ? "before move " + std::to_string(move)
                                           : "move " + std::to_string(move) + " frame " + std::to_string(frame);
        done.lists += compareSearches(b, when);
        done.hints += compareHints(b, when);
        ++done.boards;
    });
    return done;
}

TEST(TableSearch, TheTablesGiveTheAnswersOfTheCellWalksThroughWholeGames) {
    Compared all = compareWhilePlaying(shippedLevelText("999"), 7, 15);
    for (int number = 3; number <= 500; number += 37) {
        SCOPED_TRACE("level " + std::to_string(number));
        const Compared one = compareWhilePlaying(
            shippedLevelText(std::to_string(number)),
            static_cast<std::uint64_t>(number), 8);
        all.lists += one.lists;
        all.boards += one.boards;
        all.hints += one.hints;
    }
    // The games formed runs and hints to compare, and boards without a hint as well.
    EXPECT_GT(all.lists, 2000u);
    EXPECT_GT(all.hints, 100);
    EXPECT_GT(all.boards - all.hints, 100);
}

// One piece linked from two cells of a run ends the walk at its second cell: the row list from
// the first blue holds (0,0) (0,1) only, too short, so that cell gives its column run instead.
TEST(TableSearch, APieceLinkedTwiceIsCountedOnceAsTheWalkDoes) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.items = {"blue blue red blue", "blue green blue green", "red red green red"}}));
    Board& b = kit.start();
    Node& twice = *b.GetNode(0, 2);
    Item* red = twice.item;
    twice.item = b.GetNode(0, 0)->item;  // (0,0) and (0,2) link the same blue
    compareSearches(b, "one blue in two cells of a row");
    twice.item = red;
    Node& below = *b.GetNode(2, 0);
    Item* blue = below.item;
    below.item = b.GetNode(0, 0)->item;  // and in two cells of a column
    compareSearches(b, "one blue in two cells of a column");
    below.item = blue;
    EXPECT_EQ(matchesBySearch(b, FIND_DIRECTION::NONE, 3), matchesByWalk(b, FIND_DIRECTION::NONE, 3));
}

// Run colours that do not fit the search's byte table (negative, or over 126) are searched on a
// table of whole numbers, with the same lists as the walk; a colour that is the byte table's "no
// run" once narrowed (255 and -1) is no such thing.
TEST(TableSearch, ColoursOutsideTheByteTableGiveTheWalksLists) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.items = {"blue red green blue", "blue green blue green", "red red green red",
                                    "green blue red blue"}}));
    Board& b = kit.start();
    auto paint = [&](std::initializer_list<std::pair<int, int>> cells, int colour) {
        for (auto [r, c] : cells) b.GetNode(r, c)->item->color = colour;
    };
    for (int colour : {-1, 127, 255, 300, INT_MAX, -7}) {
        paint({{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}, colour);  // a row of three and a column of three
        paint({{3, 1}, {3, 2}}, colour == -1 ? 255 : -1);  // two of the narrowed "no run" beside them
        EXPECT_GT(compareSearches(b, "colour " + std::to_string(colour)), 0u);
    }
}

// The hint watch's one-read search against the three searches it stands for, asked in turn, on the
// same whole games (breakers and rainbows left by their runs, caged and fixed pieces), and with
// each board's specials moved in: the same hint, the same draws from the random source.
TEST(TableSearch, TheWatchsOneReadGivesTheHintOfItsThreeSearches) {
    int compared = 0, bySpecials = 0;
    auto compare = [&](Board& b, const std::string& when) {
        Random& random = b.engine().random;
        const Random::State draws = random.state();
        std::vector<int>& colours = b.levelLoader().usingColors;
        const std::vector<int> order = colours;
        const std::vector<ItemRef> shown = b.hintItems;
        const bool specials = b.GetHintByRainbowItem() || b.GetHintByBreaker();
        const bool three = specials || b.GetHintByColor();
        const std::vector<ItemRef> hint = b.hintItems;
        const Random::State after = random.state();
        const std::vector<int> shuffled = colours;
        random.setState(draws);
        colours = order;
        b.hintItems = shown;
        EXPECT_EQ(b.FindHint(), three) << when;
        EXPECT_EQ(b.hintItems, hint) << when;
        const Random::State now = random.state();
        EXPECT_TRUE(std::equal(std::begin(now.s), std::end(now.s), std::begin(after.s))) << when;
        EXPECT_EQ(colours, shuffled) << when;
        random.setState(draws);
        colours = order;
        b.hintItems = shown;
        ++compared;
        bySpecials += specials;
    };
    for (int number = 4; number <= 500; number += 41)
        playRandomSwaps(shippedLevelText(std::to_string(number)), static_cast<std::uint64_t>(number), 8,
                        [&](Board& b, int move, int frame) {
                            compare(b, "level " + std::to_string(number) + " move " + std::to_string(move) +
                                           " frame " + std::to_string(frame));
                        });
    // Breakers and a rainbow set into a board by hand, beside movable and caged pieces.
    BoardKit kit;
    ASSERT_TRUE(kit.load({.items = {"blue red green blue", "red_row_breaker green blue red",
                                    "green blue_bomb_breaker red green", "blue green rainbow blue"}}));
    Board& b = kit.start();
    compare(b, "breakers apart, a rainbow");
    b.GetNode(3, 2)->cage.type = CAGE_TYPE::CAGE_1;
    compare(b, "the rainbow caged");
    std::swap(b.GetNode(1, 1)->item, b.GetNode(2, 1)->item);  // the two breakers side by side
    b.GetNode(1, 1)->item->node = b.GetNode(1, 1);
    b.GetNode(2, 1)->item->node = b.GetNode(2, 1);
    compare(b, "breakers side by side");
    EXPECT_GT(compared, 300);
    EXPECT_GT(bySpecials, 1);
}

}  // namespace
}  // namespace cc::test
