#include "board/runner/SwapFinder.h"

#include <array>
#include <climits>
#include <cstdint>

#include "board/Board.h"

namespace cc {

namespace {
constexpr int kNoRun = INT_MIN;
constexpr std::size_t kTabled = 256;  // boards up to 16 x 16 take the table path

// What a piece is to the special pairs: a rainbow pairs with a cookie, a breaker or a rainbow;
// two breakers pair.
enum PairKind : std::uint8_t { kRainbow = 1, kBreaker = 2, kCookie = 4 };

std::uint8_t pairKind(const Item& p) {
    return static_cast<std::uint8_t>((p.type == ITEM_TYPE::COOKIE_RAINBOW ? kRainbow : 0) |
                                     (IsBreaker(p.type) ? kBreaker : 0) | (p.IsCookie() ? kCookie : 0));
}

bool specialPair(std::uint8_t a, std::uint8_t b) {
    constexpr std::uint8_t partner = kRainbow | kBreaker | kCookie;
    return ((a & kRainbow) && (b & partner)) || ((b & kRainbow) && (a & partner)) || ((a & kBreaker) && (b & kBreaker));
}

bool swappable(const Node* n) { return n && n->item && n->item->Movable() && !n->item->destroying; }

// Exchanges the two cells' links, as the swap would.
void exchange(Node& a, Node& b) {
    std::swap(a.item, b.item);
    a.item->node = &a;
    b.item->node = &b;
}

// The plain form: exchange the pieces and ask both cells for a run. Boards too large for the
// table take it.
void findByExchange(Board& board, std::vector<SwapMove>& out) {
    std::vector<Item*> run;
    for (int i = 0; i < board.rows(); ++i) {
        for (int j = 0; j < board.columns(); ++j) {
            Node* a = board.GetNode(i, j);
            if (!swappable(a)) continue;
            for (SWAP_DIRECTION d : {SWAP_DIRECTION::RIGHT, SWAP_DIRECTION::BOTTOM}) {
                Node* b = d == SWAP_DIRECTION::RIGHT ? a->RightNeighbor() : a->BottomNeighbor();
                if (!swappable(b)) continue;
                bool stands = specialPair(pairKind(*a->item), pairKind(*b->item));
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
}  // namespace

// The bot and the bench call this before every move, and exchanging pieces to ask each cell
// for its run list cost a sixth of a move. A run after the exchange is a stretch of three of one
// colour through one of the two cells, so the colour each cell gives a run is tabled once
// (Node::FindMatches' test: matchable, not being destroyed, on a cell), the two entries are
// exchanged in the table and the stretches through both cells are measured there. Same swaps,
// same order; the model is not touched.
void findStandingSwaps(Board& board, std::vector<SwapMove>& out) {
    out.clear();
    const int rows = board.rows(), columns = board.columns();
    const auto cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns);
    if (cells > kTabled || board.nodes.size() < cells) {
        findByExchange(board, out);
        return;
    }
    // key: the colour the cell's piece gives a run where it stands; moved: the colour it gives one
    // after the exchange, on a cell whatever its link said.
    std::array<int, kTabled> key, moved;
    std::array<bool, kTabled> movable;  // holds a piece that may be swapped
    std::array<std::uint8_t, kTabled> kind;
    for (std::size_t k = 0; k < cells; ++k) {
        const Item* p = board.nodes[k].item;
        const bool matchable = p && !p->destroying && p->Matchable();
        key[k] = matchable && p->node ? p->color : kNoRun;
        moved[k] = matchable ? p->color : kNoRun;
        movable[k] = swappable(&board.nodes[k]);
        kind[k] = movable[k] ? pairKind(*p) : 0;
    }
    // Whether the piece keyed at cell (r, c) stands in a stretch of three along its row or its
    // column: two of its own colour on one side, or one on each.
    auto inRun = [&](int r, int c) {
        const int* at = key.data() + r * columns + c;
        const int want = *at;
        if (want == kNoRun) return false;
        const bool left = c >= 1 && at[-1] == want, right = c + 1 < columns && at[1] == want;
        if (left && (right || (c >= 2 && at[-2] == want))) return true;
        if (right && c + 2 < columns && at[2] == want) return true;
        const int down = columns;
        const bool up = r >= 1 && at[-down] == want, below = r + 1 < rows && at[down] == want;
        if (up && (below || (r >= 2 && at[-2 * down] == want))) return true;
        return below && r + 2 < rows && at[2 * down] == want;
    };
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const auto ka = static_cast<std::size_t>(i * columns + j);
            if (!movable[ka]) continue;
            for (SWAP_DIRECTION d : {SWAP_DIRECTION::RIGHT, SWAP_DIRECTION::BOTTOM}) {
                const bool right = d == SWAP_DIRECTION::RIGHT;
                const int bi = right ? i : i + 1, bj = right ? j + 1 : j;
                if (bi >= rows || bj >= columns) continue;
                const auto kb = static_cast<std::size_t>(bi * columns + bj);
                if (!movable[kb]) continue;
                bool stands = specialPair(kind[ka], kind[kb]);
                if (!stands) {
                    const int ra = key[ka], rb = key[kb];
                    key[ka] = moved[kb];
                    key[kb] = moved[ka];
                    stands = inRun(i, j) || inRun(bi, bj);
                    key[ka] = ra;
                    key[kb] = rb;
                }
                if (stands) out.push_back({i, j, d});
            }
        }
    }
}

}  // namespace cc
