// Drop and refill: pieces fall straight down as far as they can, new pieces enter above every
// column whose top is open, and gaps that cannot be reached from straight above are fed
// diagonally from a neighbouring column along a computed path. Every move is decided on the
// model first (cells re-linked at once); the fall animations follow.

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>

#include "board/Board.h"
#include "board/LevelLoader.h"
#include "presentation/audio/AudioManager.h"
#include "progress/Configure.h"

namespace cc {

namespace {
constexpr float kCell = 0.96f;
constexpr float kAtTarget = 0.1f;  // a piece this close to its target counts as there

// A view this close to its cell's position is at rest there: nothing to fall.
bool restsAt(Vec3 at, Vec3 target) { return std::fabs(at.x - target.x) <= kAtTarget && std::fabs(at.y - target.y) <= kAtTarget; }

bool isGap(const Node& n) { return !n.item && n.CanStoreItem(); }
}  // namespace

void Board::Drop() {
    readGaps();
    SetDropTargets();
    GenerateNewItems(true, {});
    Move();
    DropItems();
}

// The gaps (empty cells that can take a piece) are read once a drop, a bit a row in each column,
// and kept by the passes as they fill and empty cells: pieces only ever move down into a gap and
// new ones only appear in one, so every pass asks where the gaps are, and reading each column
// again for each pass was much of the drop's cost. Only the drop's own passes change cells
// between here and the fall (MoveInto and the new pieces), and both note the cells they change.
void Board::readGaps() {
    gaps_.kept = rows_ <= 64;
    if (!gaps_.kept) return;  // too tall for the masks: the passes read the cells instead
    gaps_.rows.assign(static_cast<std::size_t>(columns_), 0);
    for (int i = 0; i < rows_; ++i) {
        const Node* row = nodes.data() + static_cast<std::ptrdiff_t>(i) * columns_;
        for (int j = 0; j < columns_; ++j)
            if (isGap(row[j])) gaps_.rows[static_cast<std::size_t>(j)] |= std::uint64_t{1} << i;
    }
}

int Board::lowestGapIn(int j) const {
    const auto scan = [&] {
        const Node* column = nodes.data() + j;
        for (int i = rows_ - 1; i >= 0; --i)
            if (isGap(column[static_cast<std::ptrdiff_t>(i) * columns_])) return i;
        return -1;
    };
    if (!gaps_.kept) return scan();
    const std::uint64_t m = gaps_.rows[static_cast<std::size_t>(j)];
    const int lowest = m ? 63 - std::countl_zero(m) : -1;
    assert(lowest == scan() && "a cell changed in a drop without noteGap");
    return lowest;
}

bool Board::gapAt(int i, int j) const {
    const Node& cell = nodes[static_cast<std::size_t>(NodeOrder(i, j))];
    if (!gaps_.kept) return isGap(cell);
    const bool kept = (gaps_.rows[static_cast<std::size_t>(j)] >> i) & 1;
    assert(kept == isGap(cell) && "a cell changed in a drop without noteGap");
    return kept;
}

void Board::noteGap(const Node& cell) {
    if (!gaps_.kept) return;
    const std::uint64_t bit = std::uint64_t{1} << cell.i;
    std::uint64_t& m = gaps_.rows[static_cast<std::size_t>(cell.j)];
    m = isGap(cell) ? m | bit : m & ~bit;
}

bool Board::anyGap() const {
    if (!gaps_.kept) return true;  // unknown: the pass looks at every cell
    for (std::uint64_t m : gaps_.rows)
        if (m) return true;
    return false;
}

void Board::MoveInto(Item& piece, Node& target) {
    Node* from = piece.node;
    target.item = &piece;
    piece.node = &target;
    if (from && from != &target && from->item == &piece) from->item = nullptr;
    noteGap(target);
    if (from) noteGap(*from);
}

namespace {
// A cell that ends a fall's search for the lowest gap below a piece: a hole, or a piece that
// cannot move (a movable piece below does not stop the search).
bool stopsFall(const Node& c) { return !c.CanGoThrough() || (c.item && !c.item->Movable()); }
}  // namespace

Node* Board::FallTargetByWalk(int j, int i) {
    Node* column = nodes.data() + j;
    auto cell = [&](int r) -> Node& { return column[static_cast<std::ptrdiff_t>(r) * columns_]; };
    Node* target = &cell(i + 1);
    if (!target->CanGoThrough()) return nullptr;
    if (!target->item) {
        for (int r = i + 2; r < rows_; ++r) {
            Node* c = &cell(r);
            if (isGap(*c)) target = c;
            if (stopsFall(*c)) break;
        }
    }
    return isGap(*target) ? target : nullptr;
}

void Board::SetDropTargets() {
    for (int j = 0; j < columns_; ++j) {
        // The column's cells straight from the array: every row asked here is on the board (the
        // lowest gap is at most the last row, so the cell below each piece asked is one too).
        Node* column = nodes.data() + j;
        auto cell = [&](int r) -> Node& { return column[static_cast<std::ptrdiff_t>(r) * columns_]; };
        // Where a piece lands is the lowest gap from the cell below it down to the first cell that
        // stops the fall. With the gaps kept as bits, the rows that stop a fall are gathered as
        // bits on the way up the column too (each row's after its own piece moved or stayed, and a
        // landing row's when a piece lands in it), so a piece's landing row is found by two bit
        // looks instead of a walk down the cells below it for every piece above a gap. Rows under
        // the lowest gap are not needed: no gap is below it, and none is made there.
        std::uint64_t stops = 0;
        // A piece falls only into a gap below it; the gaps it leaves are above it.
        for (int i = lowestGapIn(j) - 1; i >= 0; --i) {
            Node* n = &cell(i);
            if (n->item && n->item->Movable()) {
                Node* target = nullptr;
                if (!gaps_.kept) {
                    target = FallTargetByWalk(j, i);
                } else if (const Node& below = cell(i + 1); below.CanGoThrough() && !below.item) {
                    const std::uint64_t under = i + 2 < 64 ? stops & (~std::uint64_t{0} << (i + 2)) : 0;
                    const int stop = under ? std::countr_zero(under) : 64;
                    const std::uint64_t range = (stop < 64 ? (std::uint64_t{1} << stop) - 1 : ~std::uint64_t{0}) &
                                                ~((std::uint64_t{1} << (i + 1)) - 1);
                    if (const std::uint64_t landing = gaps_.rows[static_cast<std::size_t>(j)] & range)
                        target = &cell(63 - std::countl_zero(landing));
                }
                assert(target == FallTargetByWalk(j, i) && "the kept gaps and stops give another landing row");
                if (target) {
                    MoveInto(*n->item, *target);
                    const std::uint64_t landed = std::uint64_t{1} << target->i;
                    stops = stopsFall(*target) ? stops | landed : stops & ~landed;
                }
            }
            if (stopsFall(*n)) stops |= std::uint64_t{1} << i;
        }
    }
}

void Board::GenerateNewItems(bool IsDrop, Vec3 pos) {
    const LevelLoader& level = levelLoader();
    Random& random = engine().random;
    bool marshmallowPlaced = false;
    for (int j = 0; j < columns_; ++j) {
        if (lowestGapIn(j) < 0) continue;  // no cell of it would be filled
        Node* column = nodes.data() + j;
        auto cell = [&](int r) -> Node& { return column[static_cast<std::ptrdiff_t>(r) * columns_]; };
        int lowest = -1;
        int passThroughTop = 0;  // pass-through cells at the top of the column, from row 0 down
        while (passThroughTop < rows_ && cell(passThroughTop).tile.type == TILE_TYPE::PASS_THROUGH) ++passThroughTop;
        // A new piece enters a gap only through open cells straight above it (CanGenerateNewItem):
        // the first row from the top that stops it (a hole or a piece that cannot move) bounds
        // every gap of the column, so it is found once a column, walking no lower than the lowest
        // gap, instead of walked up from each gap. A gap never stops it, so the gaps open to the
        // top are those at or above that row. Filling a gap changes only its own row, which is
        // below every gap still to come.
        const int lowestGap = lowestGapIn(j);
        int open = 0;
        while (open < lowestGap && !stopsFall(cell(open))) ++open;
        auto fill = [&](int i) {
            Node* n = &cell(i);
            assert(n->CanGenerateNewItem() && "the column's open rows disagree with the walk up from the gap");
            bool collectible = false;
            if (i == 0) {
                CheckGenerateCollectible(collectibleScratch_);
                const auto& marks = level.collectibleGenerateMarkers;
                collectible = !collectibleScratch_.empty() &&
                              (marks.empty() || std::find(marks.begin(), marks.end(), j) != marks.end());
            }
            const bool marshmallow = CheckGenerateMarshmallow();
            Vec3 startAt;
            if (pos != Vec3{}) {
                startAt = pos + Vec3{0, kCell, 0};
            } else {
                lowest = std::max(lowest, i);
                startAt = n->position() + Vec3{0, kCell * static_cast<float>(lowest + 1 - passThroughTop), 0};
            }
            ITEM_TYPE kind = ITEM_TYPE::COOKIE_RAMDOM;
            if (collectible && random.range(0, 2) == 1) {
                kind = collectibleScratch_[static_cast<std::size_t>(
                    random.range(0, static_cast<int>(collectibleScratch_.size())))];
            } else if (marshmallow && random.range(0, 2) == 1 && !marshmallowPlaced) {
                kind = ITEM_TYPE::MARSHMALLOW;
                marshmallowPlaced = true;
            }
            Item* piece = n->GenerateItem(kind);
            noteGap(*n);
            if (piece)
                if (GameObject* v = piece->gameObject()) v->localPosition = IsDrop ? startAt : n->position();
        };
        if (gaps_.kept) {
            // The column's gaps in the open rows, from the bottom up: the bits as read before the
            // first fill (each fill clears only its own bit).
            std::uint64_t m = gaps_.rows[static_cast<std::size_t>(j)] & ((std::uint64_t{2} << open) - 1);
            while (m) {
                const int i = 63 - std::countl_zero(m);
                m &= ~(std::uint64_t{1} << i);
                fill(i);
            }
        } else {
            for (int i = open; i >= 0; --i)
                if (isGap(cell(i))) fill(i);
        }
    }
}

// The source of a gap and, when asked, the path into it: straight above through empty cells
// first, then from the upper left, then from the upper right. Cells found to have no source are
// remembered for the rest of the search, so it visits each cell once.
Node* Board::FindSource(Node& cell, std::vector<Vec3>* path) {
    sourceMemo_.assign(nodes.size(), 0);
    struct Search {
        std::vector<std::int8_t>& noSource;
        std::vector<Vec3>* path;
        Node* from(Node& x) {
            auto& memo = noSource[static_cast<std::size_t>(x.OrderOnBoard())];
            if (memo) return nullptr;
            const std::size_t mark = path ? path->size() : 0;
            if (path) path->push_back(x.position());
            Node* above = x.TopNeighbor();
            if (above && !above->item && above->CanGoThrough())
                if (Node* s = from(*above)) return s;
            for (Node* d : {x.TopLeftNeighbor(), x.TopRightNeighbor()}) {
                if (!d) continue;
                if (!d->item && d->CanGoThrough()) {
                    if (Node* s = from(*d)) return s;
                } else if (d->item && d->item->Movable()) {
                    return d;
                }
            }
            memo = 1;
            if (path) path->resize(mark);
            return nullptr;
        }
    };
    return Search{sourceMemo_, path}.from(cell);
}

Node* Node::GetSourceNode() const { return board->FindSource(*const_cast<Node*>(this), nullptr); }

void Node::GetMovePath(std::vector<Vec3>& out) const {
    out.clear();
    board->FindSource(*const_cast<Node*>(this), &out);
}

void Board::Move() {
    // Most waves leave no gap after the straight falls and the new pieces: nothing to feed.
    if (!anyGap()) return;
    for (int i = rows_ - 1; i >= 0; --i) {
        for (int j = 0; j < columns_; ++j) {
            if (!gapAt(i, j)) continue;
            Node* x = &nodes[static_cast<std::size_t>(NodeOrder(i, j))];
            pathScratch_.clear();
            Node* source = FindSource(*x, &pathScratch_);
            if (!source) continue;
            const Vec3 pos = ColumnFirstItemPosition(0, source->j);
            pathScratch_.push_back(source->position());
            Item& piece = *source->item;
            MoveInto(piece, *x);
            if (pathScratch_.size() >= 2) {
                std::reverse(pathScratch_.begin(), pathScratch_.end());  // from the source down to the gap
                piece.dropPath.assign(pathScratch_.begin(), pathScratch_.end());
            }
            SetDropTargets();
            GenerateNewItems(true, pos);  // the freed cells refill at once, from above the source column
        }
    }
}

void Board::DropItems() {
    // Item::Drop's own first test, made here without the call for each piece: after a wave most
    // pieces have not moved, and asking each of them was much of the drop's cost. A piece that
    // passes it is asked as before, in the same order (column by column, from the bottom up).
    // The cells are read from the array in place and their positions worked out as
    // NodeLocalPosition does (the same sums on the same first position), without the lookups;
    // each row's height once a drop rather than once a cell.
    if (rows_ <= 0) return;
    const World& world = engine().world;
    NodeLocalPosition(0, 0);  // settles firstNodePosition, as the first cell position asked does
    const Vec3 first = firstNodePosition;
    const auto columns = static_cast<std::size_t>(columns_);
    rowHeights_.resize(static_cast<std::size_t>(rows_));
    for (int i = 0; i < rows_; ++i) rowHeights_[static_cast<std::size_t>(i)] = first.y - NodeSize() * static_cast<float>(i);
    // The heights', cells' and rows' count are read into locals: the compiler cannot tell that
    // nothing in the loop changes the members, and reloaded them for every cell.
    const float* heights = rowHeights_.data();
    const Node* const cells = nodes.data();
    const int rows = rows_;
    for (std::size_t j = 0; j < columns; ++j) {
        const float columnX = first.x + NodeSize() * static_cast<float>(j);
        const Node* cell = cells + j + static_cast<std::size_t>(rows - 1) * columns;
        for (int i = rows - 1; i >= 0; --i, cell -= columns) {
            Item* piece = cell->item;
            if (!piece || piece->dropping) continue;
            const Node* at = piece->node;
            if (!at) continue;
            GameObject* v = world.get(piece->view);
            if (!v) continue;
            const bool onPath = piece->dropPath.size() >= 2;
            Vec3 target;
            if (at == cell) target = {columnX, heights[i], 0};
            else target = {first.x + NodeSize() * static_cast<float>(at->j), first.y - NodeSize() * static_cast<float>(at->i), 0};
            if (!onPath && restsAt(v->localPosition, target)) continue;
            // Item::Drop would repeat the tests just made (the same view, the same cell position).
            piece->Fall(*v, target);
        }
    }
}

void Item::Drop() {
    if (dropping) return;
    GameObject* v = gameObject();
    if (!v || !node) return;
    // Every piece is asked after each drop and most have not moved: they leave before anything
    // else is worked out.
    const Vec3 target = node->position();
    if (dropPath.size() < 2 && restsAt(v->localPosition, target)) return;
    Fall(*v, target);
}

void Item::Fall(GameObject& v, Vec3 target) {
    const Vec3 at = v.localPosition;
    dropping = true;
    Board* b = board;
    const ItemRef r = ref();
    const double perCell = b->game().configure().dropTime;
    // OnStartDrop does nothing, so the fall sets no start callback (the tween's start is an event
    // of its own all the same).
    auto onComplete = [b, r] {
        if (Item* it = b->get(r)) it->OnCompleteDrop();
    };
    TweenEngine& tweens = b->engine().tweens;
    if (dropPath.size() < 2) {
        ++b->droppingItems;
        tweens.moveTo(v, target, (at.y - target.y) / kCell * perCell).local().ease(Ease::Linear).onComplete(onComplete);
        return;
    }
    ++b->droppingItems;
    // Points one cell apart from where the piece is down to the path's start, so it enters the
    // path at the fall speed.
    for (float d = at.y - dropPath.front().y; d > kAtTarget;) {
        d -= kCell;
        dropPath.insert(dropPath.begin(), dropPath.front() + Vec3{0, kCell, 0});
    }
    tweens.movePath(v, dropPath, (at.y - dropPath.back().y) / kCell * perCell)
        .local()
        .ease(Ease::Linear)
        .onComplete(onComplete);
}

void Item::OnCompleteDrop() {
    if (!dropping) return;
    board->audio().DropAudio();
    dropPath.clear();
    --board->droppingItems;
    dropping = false;
}

}  // namespace cc
