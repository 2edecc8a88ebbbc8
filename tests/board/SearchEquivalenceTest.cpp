// The board's searches are shaped for speed; each is held here against its plain form on the
// boards that real play produces: shipped levels with their blockers, specials and cages, at rest
// and between the frames of a cascade (gaps, falling pieces, pieces being destroyed).

#include <gtest/gtest.h>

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
    BoardKit kit(seed, true);
    const LevelLoadResult loaded = kit.loadText(level);
    EXPECT_TRUE(loaded.ok) << loaded.error;
    if (!loaded.ok) return 0;
    kit.play();
    Board& b = kit.board();
    Random choice(seed);
    std::vector<SwapMove> swaps;
    int compared = 0;
    auto compare = [&](const char* when, int move) {
        findStandingSwaps(b, swaps);
        EXPECT_EQ(swaps, swapsByExchange(b)) << when << " move " << move;
        ++compared;
    };
    for (int m = 0; m < moves && b.levelEnd == LevelEnd::None; ++m) {
        compare("before", m);
        if (swaps.empty()) break;
        const SwapMove& s = swaps[static_cast<std::size_t>(choice.range(0, static_cast<int>(swaps.size())))];
        const int dr = s.direction == SWAP_DIRECTION::BOTTOM ? 1 : 0, dc = s.direction == SWAP_DIRECTION::RIGHT ? 1 : 0;
        kit.drag(s.row, s.column, kit.canvasOfCell(s.row + dr, s.column + dc) - kit.canvasOfCell(s.row, s.column));
        for (int f = 0; f < 60 * 60 && !(kit.idle() && (b.acceptsInput() || b.levelEnd != LevelEnd::None)); ++f) {
            kit.game().frame(1.0 / 60.0);
            if (f % 3 == 0) compare("during", m);
        }
    }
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

}  // namespace
}  // namespace cc::test
