#include "BotPlayer.h"

#include <algorithm>
#include <array>
#include <span>
#include <tuple>

#include "board/Board.h"
#include "board/LevelLoader.h"

namespace cc::playtest {

Needs needsOf(Board& b) {
    Needs n;
    const LevelLoader& l = b.levelLoader();
    for (int slot = 1; slot <= 4; ++slot) {
        const int left = b.targetLeft(slot);
        if (left <= 0) continue;
        const TARGET_TYPE t = l.targetType(slot);
        const int ti = static_cast<int>(t);
        if (ti < 0 || ti > 13) continue;
        n.kind[ti] += left;
        if (t == TARGET_TYPE::COOKIE && l.targetColor(slot) >= 1 && l.targetColor(slot) <= 6) n.cookies[l.targetColor(slot)] += left;
        if (t == TARGET_TYPE::COLLECTIBLE) n.collectibles += left;
    }
    return n;
}

namespace {

void exchange(Node& a, Node& b) {
    std::swap(a.item, b.item);
    a.item->node = &a;
    b.item->node = &b;
}

bool isRainbow(const Item& p) { return p.type == ITEM_TYPE::COOKIE_RAINBOW; }

// A destroyed piece, itself: what it gives toward the targets.
double pieceOwnValue(const Item& p, const Needs& n) {
    double v = 1;
    if (p.IsCookie() && n.cookies[p.color] > 0) v += 4;
    if (p.IsGingerbread() && n.need(TARGET_TYPE::GINGERBREAD)) v += 5;
    if (IsBreaker(p.type)) {
        v += 7;  // setting off a special clears many pieces
        if ((IsColumnBreaker(p.type) || IsRowBreaker(p.type)) && n.need(TARGET_TYPE::COLUMN_ROW_BREAKER)) v += 10;
        if (IsBombBreaker(p.type) && n.need(TARGET_TYPE::BOMB_BREAKER)) v += 10;
        if (IsXBreaker(p.type) && n.need(TARGET_TYPE::X_BREAKER)) v += 10;
    }
    return v;
}

// What its cell adds: the waffle and cage it clears, the blockers beside it it breaks, a treasure
// above it that comes down a step.
CellWorth cellWorthOf(Board& b, const Node& cell, const Needs& n) {
    CellWorth w;
    if (cell.hasWaffle() && n.need(TARGET_TYPE::WAFFLE)) w.fixed += 3 + static_cast<int>(cell.waffle.type);
    if (cell.hasCage()) w.fixed += n.need(TARGET_TYPE::CAGE) ? 5 : 2;
    // The neighbours above, below, left and right, found in the cell array beside the cell.
    auto beside = [&](const Node& nb) {
        if (!nb.item) return;
        const Item& q = *nb.item;
        if (q.IsMarshmallow()) w.fixed += n.need(TARGET_TYPE::MARSHMALLOW) ? 3 : 1;
        if (q.IsChocolate()) w.fixed += n.need(TARGET_TYPE::CHOCOLATE) ? 3 : 1.5;
        if (q.IsRockCandy()) w.rockColors[w.rocks++] = q.color;
    };
    const int columns = b.columns();
    if (cell.i > 0) beside(*(&cell - columns));
    if (cell.i + 1 < b.rows()) beside(*(&cell + columns));
    if (cell.j > 0) beside(*(&cell - 1));
    if (cell.j + 1 < columns) beside(*(&cell + 1));
    if (n.collectibles > 0)
        for (const Node* up = cell.TopNeighbor(); up; up = up->TopNeighbor())
            if (up->item && up->item->IsCollectible()) {
                w.fixed += 3;
                break;
            }
    return w;
}

// A piece of `color` destroyed in a cell of worth `w`. Every part is a whole or half number, so
// the sum is exact whatever order its parts are added in.
double inCell(double own, const CellWorth& w, int color, const Needs& n) {
    double v = own + w.fixed;
    for (int r = 0; r < w.rocks; ++r)
        if (w.rockColors[r] == color) v += n.need(TARGET_TYPE::ROCK_CANDY) ? 3 : 1;
    return v;
}

// A destroyed piece: what it gives toward the targets, and the blockers beside it it breaks.
double pieceValue(Board& b, const Item& p, const Needs& n) {
    return inCell(pieceOwnValue(p, n), cellWorthOf(b, *p.node, n), p.color, n);
}

// Pieces whose move changes what the cells around them are worth: a marshmallow or a treasure
// swapped into another cell (chocolate and rock candy never move).
bool movesCellWorth(const Item& p) { return p.IsMarshmallow() || p.IsCollectible() || p.IsChocolate() || p.IsRockCandy(); }

// A rainbow with a cookie, a breaker or a rainbow, or two breakers: a combination, not a match.
bool specialSwap(const Item& x, const Item& y) {
    return (isRainbow(x) && (isRainbow(y) || y.IsCookie() || IsBreaker(y.type))) ||
           (isRainbow(y) && (x.IsCookie() || IsBreaker(x.type))) || (IsBreaker(x.type) && IsBreaker(y.type));
}

double specialValue(Board& b, const Item& x, const Item& y, const Needs& n) {
    if (isRainbow(x) && isRainbow(y)) return 60;
    const Item& other = isRainbow(x) ? y : x;
    if (isRainbow(x) || isRainbow(y)) {
        if (IsBreaker(other.type)) return 50;
        int same = 0;
        for (const Node& c : b.nodes)
            if (c.item && c.item->color == other.color && c.item->Matchable()) ++same;
        return 18 + same * (n.cookies[other.color] > 0 ? 1.5 : 0.8) + (n.need(TARGET_TYPE::RAINBOW) ? 12 : 0);
    }
    double v = 35;  // two breakers
    for (const Item* p : {&x, &y}) {
        if ((IsColumnBreaker(p->type) || IsRowBreaker(p->type)) && n.need(TARGET_TYPE::COLUMN_ROW_BREAKER)) v += 10;
        if (IsBombBreaker(p->type) && n.need(TARGET_TYPE::BOMB_BREAKER)) v += 10;
        if (IsXBreaker(p->type) && n.need(TARGET_TYPE::X_BREAKER)) v += 10;
    }
    return v;
}

}  // namespace

double BotPlayer::value(Board& b, const SwapMove& m) {
    SwapCells cells;
    cells.read(b);
    return value(b, cells, m, needsOf(b));
}

double BotPlayer::value(Board& b, SwapCells& cells, const SwapMove& m, const Needs& n) {
    nextWeighing(b);
    return weighOne(b, cells, m, n);
}

void BotPlayer::weigh(Board& b, SwapCells& cells, const std::vector<SwapMove>& moves, const Needs& n,
                      std::vector<double>& weights) {
    nextWeighing(b);
    weights.resize(moves.size());
    for (std::size_t k = 0; k < moves.size(); ++k) weights[k] = weighOne(b, cells, moves[k], n);
}

void BotPlayer::nextWeighing(const Board& b) {
    if (worthStamps_.size() < b.nodes.size()) {
        worthStamps_.resize(b.nodes.size(), 0u);
        cellWorth_.resize(b.nodes.size());
        standing_.resize(b.nodes.size());
    }
    if (stamps_.size() < b.nodes.size()) stamps_.resize(b.nodes.size(), 0u);
    if (++weighing_ == 0) {  // the count wrapped: no cell may keep a stamp that looks current
        std::fill(worthStamps_.begin(), worthStamps_.end(), 0u);
        weighing_ = 1;
    }
}

// Both for every cell a weighing takes, in one visit: the same cells come back in the runs of
// many swaps (about two in three of the cells met were met before in the same weighing).
void BotPlayer::weighCell(Board& b, std::size_t order, const Needs& n) {
    worthStamps_[order] = weighing_;
    const Node& cell = b.nodes[order];
    const CellWorth& w = cellWorth_[order] = cellWorthOf(b, cell, n);
    standing_[order] = cell.item ? inCell(pieceOwnValue(*cell.item, n), w, cell.item->color, n) : 0;
}

// The bot weighs every standing swap before each move, and asking the cells for their run lists
// (exchanging the pieces, walking the runs, sorting the pieces met) was about as dear as finding
// the swaps. The runs after the exchange are stretches of one colour in the finder's table, and a
// piece of a run is worth what it is plus what its cell adds, which the swaps of one weighing
// share (worked out once a cell) unless the swap moves a piece that changes it; only such a swap
// exchanges the pieces, to weigh the pieces of its stretches as they would then stand. Each
// piece's worth is a whole or half number, so summing them in the order the runs are taken rather
// than the walk's order of their addresses gives the same total.
double BotPlayer::weighOne(Board& b, SwapCells& cells, const SwapMove& m, const Needs& n) {
    if (!cells.tabled() || !cells.linked()) return valueByWalk(b, m, n);
    const int columns = b.columns();
    const bool right = m.direction == SWAP_DIRECTION::RIGHT;
    const int rowA = m.row, columnA = m.column;
    const int rowC = right ? m.row : m.row + 1, columnC = right ? m.column + 1 : m.column;
    const auto orderA = static_cast<std::size_t>(rowA * columns + columnA);
    const auto orderC = static_cast<std::size_t>(rowC * columns + columnC);
    Node* a = &b.nodes[orderA];
    Node* c = &b.nodes[orderC];
    const Item& x = *a->item;
    const Item& y = *c->item;
    const int stride = cells.stride();
    const std::size_t ka = cells.at(m.row, m.column);
    const std::size_t kc = right ? ka + 1 : ka + static_cast<std::size_t>(stride);
    // The table's pair kinds are specialSwap's test for two movable pieces (what standing swaps move).
    const bool special = cells.movable(ka) && cells.movable(kc) ? cells.specialPair(ka, kc) : specialSwap(x, y);
    if (special) return specialValue(b, x, y, n);
    cells.exchange(ka, kc);
    double v = 0;
    int lowest = 0;
    // The cells of the runs, by their place in the board's cell array, each once: a stamp per cell
    // marks those taken in this weighing. A tabled board has at most 16 cells a line, so the two
    // cells' row and column runs hold at most 64.
    if (++stamp_ == 0) {  // the count wrapped: no cell may keep a stamp that looks current
        std::fill(stamps_.begin(), stamps_.end(), 0u);
        stamp_ = 1;
    }
    std::array<std::uint16_t, 4 * SwapCells::kMaxSide> matched;
    std::size_t matchedCount = 0;
    auto take = [&](int first, int length, int step) {
        for (int t = 0; t < length; ++t) {
            const auto order = static_cast<std::size_t>(first + t * step);
            if (stamps_[order] == stamp_) continue;
            stamps_[order] = stamp_;
            matched[matchedCount++] = static_cast<std::uint16_t>(order);
        }
    };
    for (const auto& [k, row, column] : {std::tuple{ka, rowA, columnA}, std::tuple{kc, rowC, columnC}}) {
        int rowBefore = 0, columnBefore = 0;
        int rowRun = cells.stretch(k, 1, rowBefore);
        int columnRun = cells.stretch(k, stride, columnBefore);
        if (rowRun < 3) rowRun = 0;
        if (columnRun < 3) columnRun = 0;
        const int order = row * columns + column;
        take(order - rowBefore, rowRun, 1);
        take(order - columnBefore * columns, columnRun, columns);
        const int longest = std::max(rowRun, columnRun);
        if (longest >= 5) v += 30;                       // a rainbow cookie
        else if (rowRun >= 3 && columnRun >= 3) v += 18;  // a bomb or a cross cookie
        else if (longest == 4) v += 11;                  // a striped cookie
        if (longest >= 3) lowest = std::max(lowest, row);
    }
    cells.undo();
    const std::span<const std::uint16_t> matchedCells(matched.data(), matchedCount);
    if (matchedCount != 0 && !movesCellWorth(x) && !movesCellWorth(y)) {
        // After the swap cell A holds y and cell C holds x; every other cell keeps its piece.
        for (const std::size_t order : matchedCells) {
            if (order == orderA) v += inCell(pieceOwnValue(y, n), cellWorth(b, order, n), y.color, n);
            else if (order == orderC) v += inCell(pieceOwnValue(x, n), cellWorth(b, order, n), x.color, n);
            else v += standingValue(b, order, n);
        }
    } else if (matchedCount != 0) {
        exchange(*a, *c);
        for (const std::size_t order : matchedCells) v += pieceValue(b, *b.nodes[order].item, n);
        exchange(*a, *c);
    }
    // Low matches shake more of the board.
    v += 0.15 * lowest;
    return v;
}

double BotPlayer::valueByWalk(Board& b, const SwapMove& m, const Needs& n) {
    Node* a = b.GetNode(m.row, m.column);
    Node* c = m.direction == SWAP_DIRECTION::RIGHT ? a->RightNeighbor() : a->BottomNeighbor();
    const Item& x = *a->item;
    const Item& y = *c->item;
    if (specialSwap(x, y)) return specialValue(b, x, y, n);
    exchange(*a, *c);
    double v = 0;
    matched_.clear();
    int lowest = 0;
    for (Node* cell : {a, c}) {
        std::size_t rowRun = 0, columnRun = 0;
        if (cell->FindMatches(FIND_DIRECTION::ROW, 3, run_)) rowRun = run_.size();
        for (Item* p : run_) matched_.push_back(p);
        if (cell->FindMatches(FIND_DIRECTION::COLUMN, 3, run_)) columnRun = run_.size();
        for (Item* p : run_) matched_.push_back(p);
        const std::size_t longest = std::max(rowRun, columnRun);
        if (longest >= 5) v += 30;                       // a rainbow cookie
        else if (rowRun >= 3 && columnRun >= 3) v += 18;  // a bomb or a cross cookie
        else if (longest == 4) v += 11;                  // a striped cookie
        if (longest >= 3) lowest = std::max(lowest, cell->i);
    }
    std::sort(matched_.begin(), matched_.end());
    matched_.erase(std::unique(matched_.begin(), matched_.end()), matched_.end());
    for (const Item* p : matched_)
        if (p) v += pieceValue(b, *p, n);
    exchange(*a, *c);
    // Low matches shake more of the board.
    v += 0.15 * lowest;
    return v;
}

SwapMove BotPlayer::choose(Board& b, const std::vector<SwapMove>& moves) {
    SwapCells cells;
    cells.read(b);
    return choose(b, cells, moves);
}

SwapMove BotPlayer::choose(Board& b, SwapCells& cells, const std::vector<SwapMove>& moves) {
    double best = -1;
    SwapMove pick = moves.front();
    const Needs n = needsOf(b);  // the same for every swap: trying one puts the board back
    weigh(b, cells, moves, n, weights_);
    for (std::size_t k = 0; k < moves.size(); ++k) {
        const double v = weights_[k] + random_.unit() * 3.0;  // a person does not always see the best
        if (v > best) {
            best = v;
            pick = moves[k];
        }
    }
    return pick;
}

}  // namespace cc::playtest
