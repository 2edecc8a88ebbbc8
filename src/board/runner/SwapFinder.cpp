#include "board/runner/SwapFinder.h"

#include <algorithm>
#include <bit>
#include <iterator>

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
// With them what the type says of Item::Matchable and Item::Movable (a cage can still hold a
// movable type in place), which the read would otherwise ask piece by piece.
enum TypeKind : std::uint8_t { kMatchableType = 16, kMovableType = 32 };
struct KindsByType {
    std::array<std::uint8_t, kItemTypeCount> kind{};
    constexpr KindsByType() {
        for (int t = 0; t < kItemTypeCount; ++t) {
            const ITEM_TYPE type = itemType(t);
            const bool fixed = IsChocolateType(type) || IsRockCandyType(type);
            const bool matchable = !(type == ITEM_TYPE::COOKIE_RAINBOW || type == ITEM_TYPE::MARSHMALLOW || fixed ||
                                     IsCollectibleType(type));
            kind[static_cast<std::size_t>(t)] = static_cast<std::uint8_t>(
                (type == ITEM_TYPE::COOKIE_RAINBOW ? kRainbow : 0) | (IsBreaker(type) ? kBreaker : 0) |
                (IsCookieType(type) ? kCookie : 0) | (matchable ? kMatchableType : 0) | (fixed ? 0 : kMovableType));
        }
    }
};
constexpr KindsByType kKinds;

// The pair kinds and the type's two bits of a piece.
std::uint8_t kindOf(const Item& p) {
    const int t = toInt(p.type);
    if (t >= 0 && t < kItemTypeCount) return kKinds.kind[static_cast<std::size_t>(t)];
    return static_cast<std::uint8_t>(pairKind(p) | (p.Matchable() ? kMatchableType : 0) |
                                     (IsChocolateType(p.type) || IsRockCandyType(p.type) ? 0 : kMovableType));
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
    // Every cell of the board is written below, so the frame, once written, holds while the
    // boards read keep their size (the bot and the bench keep one table for a whole game).
    if (rows_ != framedRows_ || columns_ != framedColumns_) {
        const auto used = static_cast<std::size_t>((rows_ + 2 * kFrame) * stride_);
        std::fill_n(key_.begin(), used, kNoRun);
        std::fill_n(moved_.begin(), used, kNoRun);
        std::fill_n(kind_.begin(), used, std::uint8_t{0});
        framedRows_ = rows_;
        framedColumns_ = columns_;
    }
    linked_ = true;
    const bool fits = rows_ * maskStride() <= 128;
    masked_ = fits;
    std::fill(std::begin(keyMask_), std::end(keyMask_), Mask{0});
    std::fill(std::begin(movedMask_), std::end(movedMask_), Mask{0});
    movableMask_ = rainbowMask_ = breakerMask_ = partnerMask_ = 0;
    const Node* node = board.nodes.data();
    // The cell's bit, moved on a cell at a time (two more at the end of a row); none when the
    // board does not fit the masks.
    Mask bit = fits ? 1 : 0;
    for (int i = 0; i < rows_; ++i, bit <<= 2) {
        for (int j = 0; j < columns_; ++j, ++node, bit <<= 1) {
            const std::size_t k = at(i, j);
            key_[k] = moved_[k] = kNoRun;
            kind_[k] = 0;
            const Item* p = node->item;
            if (!p) continue;
            linked_ &= p->node == node;
            if (p->destroying) continue;
            const std::uint8_t kind = kindOf(*p);
            if (kind & kMatchableType) {
                moved_[k] = p->color;
                key_[k] = p->node ? p->color : kNoRun;
                if (p->color >= 0 && p->color < kMaskColours) {
                    const auto c = static_cast<std::size_t>(p->color);
                    movedMask_[c] |= bit;
                    if (p->node) keyMask_[c] |= bit;
                } else {
                    masked_ = false;
                }
            }
            // Item::Movable: a movable type not held by a single cage.
            if ((kind & kMovableType) && !(p->node && p->node->cage.type == CAGE_TYPE::CAGE_1)) {
                kind_[k] = static_cast<std::uint8_t>(kMovable | (kind & (kRainbow | kBreaker | kCookie)));
                movableMask_ |= bit;
                if (kind & kRainbow) rainbowMask_ |= bit;
                if (kind & kBreaker) breakerMask_ |= bit;
                if (kind & (kRainbow | kBreaker | kCookie)) partnerMask_ |= bit;
            }
        }
    }
    colours_ = 0;
    for (int c = 0; c < kMaskColours; ++c)
        if (movedMask_[c] != 0) colours_ = static_cast<std::uint8_t>(colours_ | 1u << c);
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

namespace {
using Mask = SwapCells::Mask;

// Bit `a` of the result is bit `a - d` of `m` (the cell `d` bits before), or `a + d` (after). Bits
// shifted in from outside the board are empty, as are the two after each row.
Mask before(Mask m, int d) { return m << d; }
Mask after(Mask m, int d) { return m >> d; }

// The cells `a` whose exchange with the cell `step` bits on (1: to the right, the stride: below)
// leaves a piece of this colour in a run of three, for one colour's masks: `key` where its pieces
// give a run standing, `moved` where they would once swapped. exchangeMakesRun's test on every
// cell at once: the piece coming into `a` (from a + step) stands with two of the colour before
// it, one before and its partner's own piece if that is of the colour too, or across the line;
// likewise the piece going into a + step.
Mask runsBySwap(Mask key, Mask moved, int step, int across) {
    const Mask into = after(moved, step), out = moved;  // into a; into a + step
    const Mask before1 = before(key, step), before2 = before(key, 2 * step);
    const Mask after1 = after(key, 2 * step), after2 = after(key, 3 * step);  // beyond a + step
    const Mask up1 = before(key, across), up2 = before(key, 2 * across);
    const Mask down1 = after(key, across), down2 = after(key, 2 * across);
    const Mask acrossHere = (up1 & (down1 | up2)) | (down1 & down2);
    const Mask acrossThere = after(acrossHere, step);
    return (into & ((before1 & (out | before2)) | (out & after1) | acrossHere)) |
           (out & ((after1 & (into | after2)) | (into & before1) | acrossThere));
}
}  // namespace

// Every neighbouring pair at once on the masks: about a tenth of the table's pair-by-pair looks,
// and the bench and the bot ask before every move. Its answer is the table's, pair for pair.
void SwapCells::standingSwapsByMask(std::vector<SwapMove>& out) const {
    const int stride = maskStride();
    Mask right = 0, down = 0;
    for (int c = 0; c < kMaskColours; ++c) {
        if (!(colours_ & 1u << c)) continue;
        right |= runsBySwap(keyMask_[c], movedMask_[c], 1, stride);
        down |= runsBySwap(keyMask_[c], movedMask_[c], stride, 1);
    }
    auto special = [&](int step) {
        return (rainbowMask_ & after(partnerMask_, step)) | (after(rainbowMask_, step) & partnerMask_) |
               (breakerMask_ & after(breakerMask_, step));
    };
    right = (right | special(1)) & movableMask_ & after(movableMask_, 1);
    down = (down | special(stride)) & movableMask_ & after(movableMask_, stride);
    // Row by row, each cell's swap to the right before the one below, as the table's scan gives them.
    for (Mask any = right | down; any != 0; any &= any - 1) {
        const auto low = static_cast<std::uint64_t>(any);
        const int bit = low ? std::countr_zero(low) : 64 + std::countr_zero(static_cast<std::uint64_t>(any >> 64));
        const int i = bit / stride, j = bit % stride;
        const Mask one = Mask{1} << bit;
        if (right & one) out.push_back({i, j, SWAP_DIRECTION::RIGHT});
        if (down & one) out.push_back({i, j, SWAP_DIRECTION::BOTTOM});
    }
}

void findStandingSwaps(Board& board, std::vector<SwapMove>& out) {
    SwapCells cells;
    findStandingSwaps(board, cells, out);
}

// Pair by pair on the table: a run after the exchange is a stretch of three of one colour through
// one of the two cells. The form for boards the masks do not hold.
void SwapCells::standingSwapsByTable(std::vector<SwapMove>& out) const {
    const std::size_t down = static_cast<std::size_t>(stride_);
    for (int i = 0; i < rows_; ++i) {
        for (int j = 0; j < columns_; ++j) {
            const std::size_t a = at(i, j);
            if (!movable(a)) continue;
            // The partner to the right, then below; a frame cell is never movable.
            for (const std::size_t b : {a + 1, a + down}) {
                if (!movable(b)) continue;
                if (specialPair(a, b) || exchangeMakesRun(a, b - a))
                    out.push_back({i, j, b == a + 1 ? SWAP_DIRECTION::RIGHT : SWAP_DIRECTION::BOTTOM});
            }
        }
    }
}

// The bot and the bench call this before every move, and exchanging pieces to ask each cell
// for its run list cost a sixth of a move: the cells are read once into the table and the masks,
// and the swaps found there. Same swaps, same order; the model is not touched.
void findStandingSwaps(Board& board, SwapCells& cells, std::vector<SwapMove>& out) {
    out.clear();
    if (!cells.read(board)) findByExchange(board, out);
    else if (cells.masked()) cells.standingSwapsByMask(out);
    else cells.standingSwapsByTable(out);
}

}  // namespace cc
