#include "board/runner/SwapFinder.h"

#include "board/Board.h"

namespace cc {

namespace {
bool specialPair(const Item& a, const Item& b) {
    auto rainbowPartner = [](const Item& p) {
        return p.IsCookie() || IsBreaker(p.type) || p.type == ITEM_TYPE::COOKIE_RAINBOW;
    };
    return (a.type == ITEM_TYPE::COOKIE_RAINBOW && rainbowPartner(b)) ||
           (b.type == ITEM_TYPE::COOKIE_RAINBOW && rainbowPartner(a)) || (IsBreaker(a.type) && IsBreaker(b.type));
}

// Exchanges the two cells' links, as the swap would.
void exchange(Node& a, Node& b) {
    std::swap(a.item, b.item);
    a.item->node = &a;
    b.item->node = &b;
}
}  // namespace

void findStandingSwaps(Board& board, std::vector<SwapMove>& out) {
    out.clear();
    std::vector<Item*> run;
    for (int i = 0; i < board.rows(); ++i) {
        for (int j = 0; j < board.columns(); ++j) {
            Node* a = board.GetNode(i, j);
            if (!a || !a->item || !a->item->Movable() || a->item->destroying) continue;
            for (SWAP_DIRECTION d : {SWAP_DIRECTION::RIGHT, SWAP_DIRECTION::BOTTOM}) {
                Node* b = d == SWAP_DIRECTION::RIGHT ? a->RightNeighbor() : a->BottomNeighbor();
                if (!b || !b->item || !b->item->Movable() || b->item->destroying) continue;
                bool stands = specialPair(*a->item, *b->item);
                if (!stands) {
                    exchange(*a, *b);
                    stands = (a->FindMatches(FIND_DIRECTION::NONE, 3, run) && !run.empty()) ||
                             (b->FindMatches(FIND_DIRECTION::NONE, 3, run) && !run.empty());
                    exchange(*a, *b);
                }
                if (stands) out.push_back({i, j, d});
            }
        }
    }
}

}  // namespace cc
