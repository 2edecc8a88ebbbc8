#include "board/runner/SwapFinder.h"

#include <algorithm>

#include "board/Board.h"

namespace cc {

namespace {
// What a piece is to the special pairs: a rainbow pairs with a cookie, a breaker or a rainbow;
// two breakers pair. kMovable marks a cell whose piece may be swapped at all.
enum PairKind : std::uint8_t { kRainbow = 1, kBreaker = 2, kCookie = 4, kMovable = 8 };

std::uint8_t pairKind(const Item& p) {
    return static_cast<std::uint8_t>((p.type == ITEM_TYPE::COOKIE_RAINBOW ? kRainbow : 0) |
                                     (IsBreaker(p.type) ? kBreaker : 0) | (p.IsCookie() ? kCookie : 0));
}

bool specialKinds(std::uint8_t a, std::uint8_t b) {
    constexpr std::uint8_t partner = kRainbow | kBreaker | kCookie;
    return ((a & kRainbow) && (b & partner)) || ((b & kRainbow) && (a & partner)) || ((a & kBreaker) && (b & kBreaker));
}

// The pair kinds of every piece type, worked out once: the table read asks them for every cell.
struct KindsByType {
    std::array<std::uint8_t, kItemTypeCount> kind{};
    constexpr KindsByType() {
        for (int t = 0; t < kItemTypeCount; ++t) {
            const ITEM_TYPE type = itemType(t);
            kind[static_cast<std::size_t>(t)] = static_cast<std::uint8_t>(
                (type == ITEM_TYPE::COOKIE_RAINBOW ? kRainbow : 0) | (IsBreaker(type) ? kBreaker : 0) |
                (IsCookieType(type) ? kCookie : 0));
        }
    }
};
constexpr KindsByType kKinds;

std::uint8_t kindOf(const Item& p) {
    const int t = toInt(p.type);
    return t >= 0 && t < kItemTypeCount ? kKinds.kind[static_cast<std::size_t>(t)] : pairKind(p);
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
                bool stands = specialKinds(pairKind(*a->item), pairKind(*b->item));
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

// The colours are Node::FindMatches' test (matchable, not being destroyed, on a cell); the frame
// cells stay at no colour and not swappable, so the searches need no bounds tests.
bool SwapCells::read(const Board& board) {
    rows_ = board.rows();
    columns_ = board.columns();
    const auto cells = static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_);
    tabled_ = rows_ <= kMaxSide && columns_ <= kMaxSide && board.nodes.size() >= cells;
    if (!tabled_) return false;
    stride_ = columns_ + 2 * kFrame;
    const auto used = static_cast<std::size_t>((rows_ + 2 * kFrame) * stride_);
    std::fill_n(key_.begin(), used, kNoRun);
    std::fill_n(moved_.begin(), used, kNoRun);
    std::fill_n(kind_.begin(), used, std::uint8_t{0});
    linked_ = true;
    const Node* node = board.nodes.data();
    for (int i = 0; i < rows_; ++i) {
        for (int j = 0; j < columns_; ++j, ++node) {
            const Item* p = node->item;
            if (!p) continue;
            const std::size_t k = at(i, j);
            linked_ = linked_ && p->node == node;
            if (!p->destroying) {
                if (p->Matchable()) {
                    moved_[k] = p->color;
                    key_[k] = p->node ? p->color : kNoRun;
                }
                if (p->Movable()) kind_[k] = static_cast<std::uint8_t>(kMovable | kindOf(*p));
            }
        }
    }
    return true;
}

// The two cells' runs are worked out from their neighbours without writing the exchange into the
// table: this runs for every neighbouring pair before each of the bot's moves, and most pairs fail
// at the first looks. After the exchange `a` holds the colour `b` gives when moved and `b` that of
// `a`; a piece stands in a run with two of its colour on one side of it, or one on each, along the
// swap's line (where its partner is the other piece) or across it (where nothing changed).
bool SwapCells::exchangeMakesRun(std::size_t a, std::size_t step) const {
    const std::size_t b = a + step;
    const std::size_t across = step == 1 ? static_cast<std::size_t>(stride_) : 1;
    const int atA = moved_[b], atB = moved_[a];
    const int* k = key_.data();
    auto acrossRun = [&](std::size_t c, int want) {
        const bool before = k[c - across] == want, after = k[c + across] == want;
        return (before && (after || k[c - 2 * across] == want)) || (after && k[c + 2 * across] == want);
    };
    if (atA != kNoRun) {
        const bool same = atB == atA;  // the partner beside it along the line
        if ((k[a - step] == atA && (same || k[a - 2 * step] == atA)) || (same && k[b + step] == atA)) return true;
        if (acrossRun(a, atA)) return true;
    }
    if (atB != kNoRun) {
        const bool same = atA == atB;
        if ((k[b + step] == atB && (same || k[b + 2 * step] == atB)) || (same && k[a - step] == atB)) return true;
        if (acrossRun(b, atB)) return true;
    }
    return false;
}

int SwapCells::stretch(std::size_t k, int step, int& before) const {
    const int want = key_[k];
    before = 0;
    if (want == kNoRun) return 0;
    const int* here = key_.data() + k;
    int after = 0;
    while (here[-(before + 1) * step] == want) ++before;
    while (here[(after + 1) * step] == want) ++after;
    return before + 1 + after;
}

bool SwapCells::specialPair(std::size_t a, std::size_t b) const { return specialKinds(kind_[a], kind_[b]); }

void findStandingSwaps(Board& board, std::vector<SwapMove>& out) {
    SwapCells cells;
    findStandingSwaps(board, cells, out);
}

// The bot and the bench call this before every move, and exchanging pieces to ask each cell
// for its run list cost a sixth of a move. A run after the exchange is a stretch of three of one
// colour through one of the two cells, so it is looked for in the table of the cells' colours.
// Same swaps, same order; the model is not touched.
void findStandingSwaps(Board& board, SwapCells& cells, std::vector<SwapMove>& out) {
    out.clear();
    if (!cells.read(board)) {
        findByExchange(board, out);
        return;
    }
    const int rows = cells.rows(), columns = cells.columns();
    const std::size_t down = static_cast<std::size_t>(cells.stride());
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            const std::size_t a = cells.at(i, j);
            if (!cells.movable(a)) continue;
            // The partner to the right, then below; a frame cell is never movable.
            for (const std::size_t b : {a + 1, a + down}) {
                if (!cells.movable(b)) continue;
                if (cells.specialPair(a, b) || cells.exchangeMakesRun(a, b - a))
                    out.push_back({i, j, b == a + 1 ? SWAP_DIRECTION::RIGHT : SWAP_DIRECTION::BOTTOM});
            }
        }
    }
}

}  // namespace cc
