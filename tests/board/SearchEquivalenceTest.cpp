// The board's searches are shaped for speed; each is held here against its plain form on the
// boards that real play produces: shipped levels with their blockers, specials and cages, at rest
// and between the frames of a cascade (gaps, falling pieces, pieces being destroyed).

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "BoardTestKit.h"
#include "board/runner/SwapFinder.h"

namespace cc::test {
namespace {

// The plain swap search: exchange the two pieces as the swap would and ask both cells for a run.
std::vector<SwapMove> swapsByExchange(Board& board) {
    auto free = [](const Node* n) { return n && n->item && n->item->Movable() && !n->item->destroying; };
    auto special = [](const Item& a, const Item& b) {
        auto partner = [](const Item& p) {
            return p.IsCookie() || IsBreaker(p.type) || p.type == ITEM_TYPE::COOKIE_RAINBOW;
        };
        return (a.type == ITEM_TYPE::COOKIE_RAINBOW && partner(b)) ||
               (b.type == ITEM_TYPE::COOKIE_RAINBOW && partner(a)) || (IsBreaker(a.type) && IsBreaker(b.type));
    };
    auto exchange = [](Node& a, Node& b) {
        std::swap(a.item, b.item);
        a.item->node = &a;
        b.item->node = &b;
    };
    std::vector<SwapMove> out;
    std::vector<Item*> run;
    for (int i = 0; i < board.rows(); ++i)
        for (int j = 0; j < board.columns(); ++j) {
            Node* a = board.GetNode(i, j);
            if (!free(a)) continue;
            for (SWAP_DIRECTION d : {SWAP_DIRECTION::RIGHT, SWAP_DIRECTION::BOTTOM}) {
                Node* b = d == SWAP_DIRECTION::RIGHT ? a->RightNeighbor() : a->BottomNeighbor();
                if (!free(b)) continue;
                bool stands = special(*a->item, *b->item);
                if (!stands) {
                    exchange(*a, *b);
                    stands = (a->FindMatches(FIND_DIRECTION::NONE, 3, run) && !run.empty()) ||
                             (b->FindMatches(FIND_DIRECTION::NONE, 3, run) && !run.empty());
                    exchange(*a, *b);
                }
                if (stands) out.push_back({i, j, d});
            }
        }
    return out;
}

// Plays `moves` random standing swaps of a level, comparing the searches at rest and on every
// third frame of each cascade; returns the number of boards compared.
int compareWhilePlaying(const std::string& level, std::uint64_t seed, int moves) {
    int compared = 0;
    std::vector<SwapMove> swaps;
    playRandomSwaps(level, seed, moves, [&](Board& b, int move, int frame) {
        if (frame >= 0 && frame % 3 != 0) return;  // every third frame of a cascade
        findStandingSwaps(b, swaps);
        EXPECT_EQ(swaps, swapsByExchange(b)) << (frame < 0 ? "before" : "during") << " move " << move;
        ++compared;
    });
    return compared;
}

TEST(SearchEquivalence, SwapFinderGivesTheSwapsOfExchangingThePieces) {
    int compared = compareWhilePlaying(shippedLevelText("999"), 5, 20);
    for (int number = 2; number <= 500; number += 41) {
        SCOPED_TRACE("level " + std::to_string(number));
        compared += compareWhilePlaying(
            shippedLevelText(std::to_string(number)),
            static_cast<std::uint64_t>(number), 12);
    }
    EXPECT_GT(compared, 500);
}

// What the crossing rule can read and change, cell by cell: each piece, the piece it leaves and
// whether it is being destroyed; then the score.
std::string breakerView(const Board& b) {
    std::string out;
    for (const Node& n : b.nodes) {
        if (!n.item) {
            out += "- ";
            continue;
        }
        out += std::string(itemFileName(n.item->type)) + ">" + std::to_string(toInt(n.item->next)) +
               (n.item->destroying ? "* " : " ");
    }
    return out + std::to_string(b.score);
}

using Cells = std::vector<std::pair<int, int>>;

// Seven columns under a row of holes (nothing new enters), five colours in a pattern without a
// run, and the shape drawn over it in blue.
LevelSpec bluesOverPattern(const Cells& blue) {
    const char* colours[] = {"orange", "red", "yellow", "green", "purple"};
    LevelSpec spec;
    spec.tiles.assign(7, "L L L L L L L");
    spec.tiles[0] = "# # # # # # #";
    spec.items.assign(1, "- - - - - - -");
    for (int i = 1; i < 7; ++i) {
        std::string row;
        for (int j = 0; j < 7; ++j) {
            const bool isBlue = std::find(blue.begin(), blue.end(), std::pair{i, j}) != blue.end();
            row += std::string(j ? " " : "") + (isBlue ? "blue" : colours[(j + 2 * i) % 5]);
        }
        spec.items.push_back(row);
    }
    spec.target1 = "2,99,1";  // out of reach: a met target would start the auto-play
    return spec;
}

// The board after every frame of the cascade `spec`'s shape sets off, its row runs kept through
// each wave or searched for before every list.
std::vector<std::string> cascadeFrames(const LevelSpec& spec, bool keep, const Cells& viewless) {
    std::vector<std::string> frames;
    BoardKit kit;
    EXPECT_TRUE(kit.load(spec).ok);
    Board& b = kit.play();  // the shape is fixed: the start leaves it for the test
    b.keepCascadeRows = keep;
    for (auto [r, c] : viewless) b.engine().world.destroy(b.GetNode(r, c)->item->view);
    b.FindMatches();
    frames.push_back(breakerView(b));
    for (int f = 0; f < 600 && !kit.idle(); ++f) {
        kit.game().frame(1.0 / 60.0);
        frames.push_back(breakerView(b));
    }
    EXPECT_TRUE(kit.idle());
    return frames;
}

// Waves of many lists of three whose row runs change between lists: a row cut in two by a column
// destroyed before it (the parts' ends are no longer inside the row), a caged piece that stays in
// its cell, pieces shared by a row and a column, two crossings, and a piece without a view whose
// destruction runs at once and leaves its X breaker in the row before the next list is looked at.
TEST(SearchEquivalence, KeptRowRunsGiveTheBreakersOfASearchBeforeEveryList) {
    const Cells rowOfSeven = {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}};
    auto with = [&](Cells more) {
        more.insert(more.end(), rowOfSeven.begin(), rowOfSeven.end());
        return more;
    };
    const Cells cutByColumns = with({{2, 3}, {3, 3}, {2, 4}, {3, 4}, {5, 1}, {6, 1}});
    const Cells crossedFromAbove = with({{2, 1}, {3, 1}, {2, 2}, {3, 2}});
    LevelSpec caged = bluesOverPattern(cutByColumns);
    caged.cages.assign(7, "- - - - - - -");
    caged.cages[4] = "- - - cage_1 - - -";
    LevelSpec twoCrossings = bluesOverPattern({{1, 1}, {2, 0}, {2, 1}, {2, 2}, {3, 1}, {1, 5}, {2, 4}, {2, 5}, {2, 6}, {3, 5}});
    struct Case {
        const char* name;
        LevelSpec spec;
        Cells viewless;
    } const cases[] = {
        {"a row cut in two by the columns above it", bluesOverPattern(cutByColumns), {}},
        {"the cut's piece caged", caged, {}},
        {"a row crossed by columns from above", bluesOverPattern(crossedFromAbove), {}},
        {"the crossing piece without a view", bluesOverPattern(crossedFromAbove), {{4, 1}}},
        {"a column's pieces without views", bluesOverPattern(cutByColumns), {{2, 3}, {3, 3}, {4, 3}}},
        {"two crossings", twoCrossings, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::vector<std::string> kept = cascadeFrames(k.spec, true, k.viewless);
        const std::vector<std::string> searched = cascadeFrames(k.spec, false, k.viewless);
        ASSERT_EQ(kept.size(), searched.size());
        for (std::size_t f = 0; f < kept.size(); ++f) EXPECT_EQ(kept[f], searched[f]) << "frame " << f;
    }
}

// Whole games of shipped levels, the same seeds with the row runs kept and searched for: the
// same boards before every move.
TEST(SearchEquivalence, KeptRowRunsPlayTheGamesOfASearchBeforeEveryList) {
    int boards = 0;
    for (int number = 1; number <= 500; number += 4) {
        SCOPED_TRACE("level " + std::to_string(number));
        std::vector<std::string> seen[2];
        for (const bool keep : {true, false})
            playRandomSwaps(shippedLevelText(std::to_string(number)), static_cast<std::uint64_t>(number), 25,
                            [&](Board& b, int, int frame) {
                                b.keepCascadeRows = keep;
                                if (frame < 0) seen[keep].push_back(breakerView(b));
                            });
        EXPECT_EQ(seen[0], seen[1]);
        boards += static_cast<int>(seen[0].size());
    }
    EXPECT_GT(boards, 1000);
}

}  // namespace
}  // namespace cc::test
