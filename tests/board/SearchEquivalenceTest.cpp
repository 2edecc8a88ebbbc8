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

}  // namespace
}  // namespace cc::test
