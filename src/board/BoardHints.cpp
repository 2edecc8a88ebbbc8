// Hints: while the player is idle the board looks for one possible move (a rainbow piece, two
// breakers side by side, or a swap that completes a run of three) and shakes its pieces. When
// none exists the board is recoloured. The hint watch and the hint display alternate, each
// guarded by a counter so at most one of each runs.

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <utility>

#include "board/Board.h"
#include "board/LevelLoader.h"
#include "progress/Configure.h"

namespace cc {

namespace {
constexpr double kPoll = 0.1;
constexpr std::string_view kHintAnimation = "HintAnimation";
}  // namespace

void Board::Hint() { startTask("CheckHint", CheckHint()); }

void Board::ShowHint() { startTask("ShowHint", ShowHintSequence()); }

void Board::HideHint() {
    for (ItemRef ref : hintItems) {
        Item* piece = get(ref);
        GameObject* v = piece ? piece->gameObject() : nullptr;
        if (!v) continue;
        engine().tweens.kill(v->id(), kHintAnimation);
        engine().tweens.rotateTo(*v, 0, 0.2);
    }
    hintItems.clear();
}

Task Board::CheckHint() {
    if (checkHintCall++ >= 1) {
        --checkHintCall;  // another hint watch is running
        co_return;
    }
    if (state == GAME_STATE::PREPARING_LEVEL) {
        // Called before the level has started (the tutorial of the play scene starts first):
        // the opening sequence starts the watch once the board takes input. A counter left raised
        // here would turn that watch away, and no hint or mixing anew would come all level.
        --checkHintCall;
        co_return;
    }
    if (!game().configure().showHint || moveLeft < 1) co_return;  // the counter stays raised
    HideHint();
    co_await WhileTrue([this] { return state != GAME_STATE::WAITING_USER_SWAP; }, kPoll)
        .readsPlainState();
    co_await WhileTrue([this] { return lockSwap; }, kPoll).readsPlainState();
    if (FindHint()) {
        ShowHint();
        --checkHintCall;
        co_return;
    }
    // Recolouring cannot help a board without a plain cookie to recolour, nor one on which it
    // already failed and nothing has been destroyed since: then the watch just ends.
    if (PopupOpen("NoMatchesdPopup(Clone)") || regenerationFailed_ || !hasRecolourablePiece()) {
        --checkHintCall;
        co_return;
    }
    co_await NoMatchesRegenerate();  // lowers the counter as its last step
}

Task Board::ShowHintSequence() {
    if (showHintCall++ >= 1) {
        --showHintCall;
        co_return;
    }
    if (!game().configure().showHint) co_return;
    co_await Seconds(game().configure().hintDelay);
    co_await WhileTrue([this] { return state != GAME_STATE::WAITING_USER_SWAP; }, kPoll)
        .readsPlainState();
    co_await WhileTrue([this] { return lockSwap; }, kPoll).readsPlainState();
    // The hint's pieces, looked up once rather than for every cell.
    std::array<const Item*, 3> hintPieces{};
    const std::size_t looked = std::min(hintItems.size(), hintPieces.size());
    for (std::size_t k = 0; k < looked; ++k) hintPieces[k] = get(hintItems[k]);
    auto hinted = [&](const Item* p) {
        if (hintItems.size() > hintPieces.size())
            return std::any_of(hintItems.begin(), hintItems.end(), [&](ItemRef r) { return get(r) == p; });
        return std::find(hintPieces.begin(), hintPieces.begin() + static_cast<std::ptrdiff_t>(looked), p) !=
               hintPieces.begin() + static_cast<std::ptrdiff_t>(looked);
    };
    for (Node& n : nodes) {
        if (!n.item || hinted(n.item)) continue;
        if (GameObject* v = n.item->gameObject()) {
            engine().tweens.kill(v->id(), kHintAnimation);
            v->localRotation = 0;
        }
    }
    for (ItemRef ref : hintItems) {
        Item* piece = get(ref);
        GameObject* v = piece ? piece->gameObject() : nullptr;
        if (!v) continue;
        GameObject& view = *v;
        engine()
            .tweens.shakeRotation(view, 50, 1)
            .ease(Ease::OutBack)
            .id(std::string(kHintAnimation))
            .onComplete([this, ref] {  // turning back upright
                if (Item* p = get(ref))
                    if (GameObject* o = p->gameObject()) engine().tweens.rotateTo(*o, 0, 0.2);
            });
    }
    if (!hintItems.empty()) co_await Seconds(1.5);
    --showHintCall;
    Hint();
}

namespace {
// The piece of `node` when it can take part in a hint of `color` (and move, with `needMove`).
Item* hintCandidate(Node* node, int color, bool needMove) {
    if (!node || !node->item) return nullptr;
    Item& p = *node->item;
    if (p.color != color || (needMove && !p.Movable()) || !p.Matchable()) return nullptr;
    return &p;
}
}  // namespace

void Board::CheckHintNode(Node* node, int color, bool needMove) {
    if (Item* p = hintCandidate(node, color, needMove)) hintItems.push_back(p->ref());
}

bool Board::GetHintByRainbowItem() {
    for (Node& n : nodes) {
        if (!n.item || n.item->type != ITEM_TYPE::COOKIE_RAINBOW || !n.item->Movable()) continue;
        for (Node* side : {n.LeftNeighbor(), n.RightNeighbor(), n.TopNeighbor(), n.BottomNeighbor()}) {
            if (side && side->item && side->item->Movable()) {
                hintItems.assign(1, n.item->ref());
                return true;
            }
        }
    }
    return false;
}

bool Board::GetHintByBreaker() {
    for (Node& n : nodes) {
        if (!n.item || !IsBreaker(n.item->type) || !n.item->Movable()) continue;
        for (Node* side : {n.LeftNeighbor(), n.RightNeighbor(), n.TopNeighbor(), n.BottomNeighbor()}) {
            if (side && side->item && IsBreaker(side->item->type) && side->item->Movable()) {
                hintItems.clear();
                hintItems.push_back(side->item->ref());
                hintItems.push_back(n.item->ref());
                return true;
            }
        }
    }
    return false;
}

namespace {
// What the colour hint search asks of each cell: the colour of its piece when that can match
// (kNoColour otherwise, and off the board), and whether a piece there can move. When the search
// asks this for every colour, cell, shape and neighbour (`everyCell`), a board that fits the table
// has it worked out once per search, framed by two cells of kNoColour on every side so that the
// shapes' offsets (at most two cells) need no bounds test; otherwise it is worked out at each
// question.
class HintCells {
public:
    static constexpr int kNoColour = INT_MIN;
    static constexpr int kFrame = 2;
    static constexpr std::size_t kTabled = 24 * 24;

    HintCells(Board& board, bool everyCell)
        : board_(board), width_(board.columns() + 2 * kFrame) {
        const auto framed = static_cast<std::size_t>(board.rows() + 2 * kFrame) * static_cast<std::size_t>(width_);
        const auto cells = static_cast<std::size_t>(board.rows()) * static_cast<std::size_t>(board.columns());
        tabled_ = everyCell && framed <= kTabled && board.nodes.size() >= cells;
        if (!tabled_) return;
        colour_.fill(kNoColour);
        movable_.fill(false);
        for (int r = 0; r < board.rows(); ++r)
            for (int c = 0; c < board.columns(); ++c) {
                const std::size_t k = index(r, c);
                colour_[k] = look(r, c);
                movable_[k] = move(r, c);
            }
    }
    int colour(int r, int c) const { return tabled_ ? colour_[index(r, c)] : look(r, c); }
    bool movable(int r, int c) const { return tabled_ ? movable_[index(r, c)] : move(r, c); }
    Item& piece(int r, int c) const { return *board_.GetNode(r, c)->item; }

private:
    // Up to kFrame cells outside the board land in the frame.
    std::size_t index(int r, int c) const { return static_cast<std::size_t>((r + kFrame) * width_ + c + kFrame); }
    int look(int r, int c) const {
        const Node* n = board_.GetNode(r, c);
        return n && n->item && n->item->Matchable() ? n->item->color : kNoColour;
    }
    bool move(int r, int c) const {
        const Node* n = board_.GetNode(r, c);
        return n && n->item && n->item->Movable();
    }

    Board& board_;
    int width_;
    bool tabled_ = false;
    std::array<int, kTabled> colour_;
    std::array<bool, kTabled> movable_;
};
}  // namespace

namespace {
// The rows of one column as bits: bit r + kFrame stands for row r, so a shift by one or two reads
// the cells above or below and the frame's bits are always clear. The board's columns are framed
// by two empty words on each side the same way.
class ColumnMasks {
public:
    static constexpr int kFrame = 2;
    static constexpr int kMaxColumns = 24;
    static bool fits(int rows, int columns) { return rows + 2 * kFrame <= 64 && columns <= kMaxColumns; }
    std::uint64_t& operator[](int c) { return words_[static_cast<std::size_t>(c + kFrame)]; }
    std::uint64_t operator[](int c) const { return words_[static_cast<std::size_t>(c + kFrame)]; }
    static std::uint64_t bit(int r) { return std::uint64_t{1} << (r + kFrame); }

private:
    std::array<std::uint64_t, kMaxColumns + 2 * kFrame> words_{};
};

// What the masks below ask of a piece's type, worked out once a type: they ask it for every cell
// of every search. (The table search test holds the masks' hints to a walk that asks Item itself.)
enum HintKind : std::uint8_t { kMovableType = 1, kMatchableType = 2, kRainbowType = 4, kBreakerType = 8 };
constexpr auto kHintKinds = [] {
    std::array<std::uint8_t, kItemTypeCount> kinds{};
    for (int t = 0; t < kItemTypeCount; ++t) {
        const ITEM_TYPE type = itemType(t);
        const bool fixed = IsChocolateType(type) || IsRockCandyType(type);
        const bool matchable = !(type == ITEM_TYPE::COOKIE_RAINBOW || type == ITEM_TYPE::MARSHMALLOW ||
                                 IsChocolateType(type) || IsRockCandyType(type) || IsCollectibleType(type));
        kinds[static_cast<std::size_t>(t)] = static_cast<std::uint8_t>(
            (fixed ? 0 : kMovableType) | (matchable ? kMatchableType : 0) |
            (type == ITEM_TYPE::COOKIE_RAINBOW ? kRainbowType : 0) | (IsBreaker(type) ? kBreakerType : 0));
    }
    return kinds;
}();
// A value outside the enumeration is of no family: it moves and matches.
std::uint8_t hintKind(ITEM_TYPE type) {
    const auto t = static_cast<std::uint32_t>(toInt(type));
    return t < kHintKinds.size() ? kHintKinds[t] : static_cast<std::uint8_t>(kMovableType | kMatchableType);
}

// The board as masks: the cells whose piece can move, and for each colour number under kColours
// the cells whose piece can match in it, read from the cells in one pass. `otherColours`: some
// piece that can match has a colour outside that range. With `specials`, the same pass marks the
// movable rainbow pieces and the movable breakers, for the watch's first two searches.
struct BoardMasks {
    static constexpr int kColours = 8;
    ColumnMasks movable;
    std::array<ColumnMasks, kColours> colour;
    ColumnMasks rainbow, breaker;
    bool otherColours = false;
    bool anyRainbow = false, anyBreaker = false;

    explicit BoardMasks(const Board& board, bool specials = false) {
        const Node* node = board.nodes.data();
        for (int r = 0; r < board.rows(); ++r)
            for (int c = 0; c < board.columns(); ++c, ++node) {
                const Item* p = node->item;
                if (!p) continue;
                const std::uint8_t kind = hintKind(p->type);
                // Item::Movable: a movable type not held by a single cage.
                if ((kind & kMovableType) && !(p->node && p->node->cage.type == CAGE_TYPE::CAGE_1)) {
                    movable[c] |= ColumnMasks::bit(r);
                    if (specials && (kind & kRainbowType)) {
                        rainbow[c] |= ColumnMasks::bit(r);
                        anyRainbow = true;
                    } else if (specials && (kind & kBreakerType)) {
                        breaker[c] |= ColumnMasks::bit(r);
                        anyBreaker = true;
                    }
                }
                if (!(kind & kMatchableType)) continue;
                if (p->color >= 0 && p->color < kColours)
                    colour[static_cast<std::size_t>(p->color)][c] |= ColumnMasks::bit(r);
                else
                    otherColours = true;
            }
    }
};

// The rows of column c where some move brings three of colour k together with the piece of
// (r, c) moving out: a movable piece there, and one of the twelve shapes or try 13 complete (the
// tests of the cell loop below, for a whole column at once). `colour` marks the cells whose piece
// can match in colour k, `movable` the cells whose piece can move.
std::uint64_t hintRows(const ColumnMasks& colour, const ColumnMasks& movable, int c) {
    auto mc = [&](int at) { return colour[at] & movable[at]; };  // a piece of k that can move in
    const std::uint64_t left = colour[c - 1], right = colour[c + 1], above = colour[c] << 1, below = colour[c] >> 1;
    const std::uint64_t moveLeft = mc(c - 1), moveRight = mc(c + 1), moveAbove = mc(c) << 1, moveBelow = mc(c) >> 1;
    // The two partners of a shape: a pair to the left, to the right, above or below the cell.
    const std::uint64_t leftPair = left & colour[c - 2], rightPair = right & colour[c + 2];
    const std::uint64_t abovePair = above & (colour[c] << 2), belowPair = below & (colour[c] >> 2);
    const std::uint64_t shapes = (leftPair & (moveBelow | moveAbove | moveRight)) |
                                 (rightPair & (moveBelow | moveAbove | moveLeft)) |
                                 (abovePair & (moveRight | moveLeft | moveBelow)) |
                                 (belowPair & (moveRight | moveLeft | moveAbove));
    // Try 13: one beside and both above and below, the beside one moving in; both beside and one
    // above or below, that one moving in; all four, any of them moving in.
    const std::uint64_t centre = (above & below & ((moveLeft & ~right) | (moveRight & ~left))) |
                                 (left & right & ((moveAbove & ~below) | (moveBelow & ~above))) |
                                 (left & right & above & below & (moveLeft | moveRight | moveAbove | moveBelow));
    return movable[c] & (shapes | centre);
}
}  // namespace

namespace {
bool colourHint(Board& b, const BoardMasks* masks);
bool fitsMasks(const Board& b) {
    return ColumnMasks::fits(b.rows(), b.columns()) &&
           b.nodes.size() >= static_cast<std::size_t>(b.rows()) * static_cast<std::size_t>(b.columns());
}
}  // namespace

bool Board::GetHintByColor() {
    if (!fitsMasks(*this)) return colourHint(*this, nullptr);
    const BoardMasks board(*this);
    return colourHint(*this, &board);
}

// The watch's three searches on one read of the cells: GetHintByRainbowItem, GetHintByBreaker
// and GetHintByColor in turn give the same hint, but each walked the whole board, and most boards
// have neither a rainbow nor a breaker. The first cell in board order of a movable rainbow with a
// movable piece beside it; else of a movable breaker with one beside it (its first in the order
// left, right, top, bottom); else the colour search on the same masks.
bool Board::FindHint() {
    if (!fitsMasks(*this)) return GetHintByRainbowItem() || GetHintByBreaker() || GetHintByColor();
    const BoardMasks board(*this, true);
    auto beside = [](const ColumnMasks& m, int r, int c) {
        const std::uint64_t bit = ColumnMasks::bit(r);
        return (m[c - 1] & bit) || (m[c + 1] & bit) || (m[c] & (bit >> 1)) || (m[c] & (bit << 1));
    };
    if (board.anyRainbow)
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < columns_; ++c)
                if ((board.rainbow[c] & ColumnMasks::bit(r)) && beside(board.movable, r, c)) {
                    hintItems.assign(1, GetNode(r, c)->item->ref());
                    return true;
                }
    if (board.anyBreaker)
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < columns_; ++c) {
                if (!(board.breaker[c] & ColumnMasks::bit(r))) continue;
                const std::pair<int, int> sides[] = {{r, c - 1}, {r, c + 1}, {r - 1, c}, {r + 1, c}};
                for (auto [sr, sc] : sides)
                    if (board.breaker[sc] & ColumnMasks::bit(sr)) {
                        hintItems.clear();
                        hintItems.push_back(GetNode(sr, sc)->item->ref());
                        hintItems.push_back(GetNode(r, c)->item->ref());
                        return true;
                    }
            }
    return colourHint(*this, &board);
}

namespace {
// The colour search on `masks` (the board's, read just before), or cell by cell without them.
bool colourHint(Board& b, const BoardMasks* masks) {
    const int rows_ = b.rows(), columns_ = b.columns();
    std::vector<ItemRef>& hintItems = b.hintItems;
    // The twelve shapes: the mover's offset, then the two partners' offsets, from B = (r, c).
    struct Shape {
        int mr, mc, ar, ac, br, bc;
    };
    static constexpr Shape shapes[] = {
        {+1, 0, 0, -1, 0, -2}, {-1, 0, 0, -1, 0, -2}, {+1, 0, 0, +1, 0, +2}, {-1, 0, 0, +1, 0, +2},
        {0, +1, -1, 0, -2, 0}, {0, +1, +1, 0, +2, 0}, {0, -1, -1, 0, -2, 0}, {0, -1, +1, 0, +2, 0},
        {0, -1, 0, +1, 0, +2}, {0, +1, 0, -1, 0, -2}, {-1, 0, +1, 0, +2, 0}, {+1, 0, -1, 0, -2, 0},
    };
    std::vector<int>& colors = b.Shuffle(b.levelLoader().usingColors);  // the level's own list is reordered
    const bool masked = masks != nullptr;
    const HintCells cells(b, !masked);
    auto hint = [&](std::pair<int, int> x, std::pair<int, int> y, std::pair<int, int> z) {
        hintItems.assign({cells.piece(x.first, x.second).ref(), cells.piece(y.first, y.second).ref(),
                          cells.piece(z.first, z.second).ref()});
    };
    // Whether cell B = (r, c) gives a hint of colour k, and if so sets it.
    auto hintAt = [&](int k, int r, int c) {
        if (!cells.movable(r, c)) return false;
        // Every shape moves a neighbour of colour k in, and try 13 needs three of them: a
        // cell with none is passed (its lists would stay empty).
        if (cells.colour(r, c - 1) != k && cells.colour(r, c + 1) != k && cells.colour(r - 1, c) != k &&
            cells.colour(r + 1, c) != k)
            return false;
        // A shape is a hint when its mover can move and its three cells hold matchable
        // pieces of colour k (CheckHintNode's test).
        for (const Shape& s : shapes) {
            if (cells.colour(r + s.mr, c + s.mc) == k && cells.movable(r + s.mr, c + s.mc) &&
                cells.colour(r + s.ar, c + s.ac) == k && cells.colour(r + s.br, c + s.bc) == k) {
                hint({r + s.mr, c + s.mc}, {r + s.ar, c + s.ac}, {r + s.br, c + s.bc});
                return true;
            }
        }
        // Try 13: B between matching pieces on both axes.
        hintItems.clear();
        int h = 0, v = 0, n = 0;
        std::pair<int, int> got[4] = {};
        const std::pair<int, int> around[] = {{r, c - 1}, {r, c + 1}, {r - 1, c}, {r + 1, c}};  // left, right, top, bottom
        for (int side = 0; side < 4; ++side) {
            if (cells.colour(around[side].first, around[side].second) == k) {
                got[n++] = around[side];
                (side < 2 ? h : v) += 1;
            }
        }
        auto moves = [&](int g) { return cells.movable(got[g].first, got[g].second); };
        if (n == 3 && h == 1 && v == 2) {
            if (moves(0)) hint(got[0], got[1], got[2]);  // beside, top, bottom
        } else if (n == 3 && h == 2 && v == 1) {
            if (moves(2)) hint(got[0], got[1], got[2]);  // left, right, above or below
        } else if (n == 4) {
            if (moves(0)) hint(got[0], got[2], got[3]);
            else if (moves(1)) hint(got[1], got[2], got[3]);
            else if (moves(2)) hint(got[0], got[1], got[2]);
            else if (moves(3)) hint(got[0], got[1], got[3]);
        }
        return !hintItems.empty();
    };
    // The cells are tried colour by colour, column by column, top to bottom, and the first that
    // gives a hint wins. Most cells give none for most colours, and the search ran every cell
    // through the twelve shapes: the column masks find, a whole column at a time, the rows where
    // hintAt would succeed, so it is asked only there (in the same order).
    if (!masked) {
        for (int k : colors)
            for (int c = 0; c < columns_; ++c)
                for (int r = 0; r < rows_; ++r)
                    if (hintAt(k, r, c)) return true;
        hintItems.clear();
        return false;
    }
    const BoardMasks& board = *masks;
    ColumnMasks other;  // a colour outside the masks' range: its cells, when some piece may have it
    for (int k : colors) {
        if (k == HintCells::kNoColour) {  // what is no colour to the cells cannot be masked
            for (int c = 0; c < columns_; ++c)
                for (int r = 0; r < rows_; ++r)
                    if (hintAt(k, r, c)) return true;
            continue;
        }
        const bool inRange = k >= 0 && k < BoardMasks::kColours;
        if (!inRange) {
            other = ColumnMasks{};
            if (board.otherColours)
                for (int c = 0; c < columns_; ++c)
                    for (int r = 0; r < rows_; ++r)
                        if (cells.colour(r, c) == k) other[c] |= ColumnMasks::bit(r);
        }
        const ColumnMasks& colour = inRange ? board.colour[static_cast<std::size_t>(k)] : other;
        for (int c = 0; c < columns_; ++c)
            for (std::uint64_t w = hintRows(colour, board.movable, c); w != 0; w &= w - 1)
                if (hintAt(k, std::countr_zero(w) - ColumnMasks::kFrame, c)) return true;
    }
    hintItems.clear();
    return false;
}
}  // namespace

}  // namespace cc
