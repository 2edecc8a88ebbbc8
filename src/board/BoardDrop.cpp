// Drop and refill: pieces fall straight down as far as they can, new pieces enter above every
// column whose top is open, and gaps that cannot be reached from straight above are fed
// diagonally from a neighbouring column along a computed path. Every move is decided on the
// model first (cells re-linked at once); the fall animations follow.

#include <algorithm>
#include <cmath>

#include "board/Board.h"
#include "board/LevelLoader.h"
#include "presentation/audio/AudioManager.h"
#include "progress/Configure.h"

namespace cc {

namespace {
constexpr float kCell = 0.96f;
constexpr float kAtTarget = 0.1f;  // a piece this close to its target counts as there

// The lowest row of column j with an empty cell that can take a piece, or -1. Pieces only ever
// move down into such a cell and new ones only appear in one, so the drop passes skip a column
// without one and start above the lowest: most columns of a wave are whole, and asking each of
// their pieces whether it falls was most of the drop's cost.
// A view this close to its cell's position is at rest there: nothing to fall.
bool restsAt(Vec3 at, Vec3 target) { return std::fabs(at.x - target.x) <= kAtTarget && std::fabs(at.y - target.y) <= kAtTarget; }

// Walks the column in the cell array by its stride rather than looking each cell up by row and
// column: both drop passes ask it of every column at every wave.
int lowestGap(const Board& board, int j) {
    const int columns = board.columns();
    const Node* column = board.nodes.data() + j;
    for (int i = board.rows() - 1; i >= 0; --i)
        if (const Node& n = column[static_cast<std::ptrdiff_t>(i) * columns]; !n.item && n.CanStoreItem()) return i;
    return -1;
}
}  // namespace

void Board::Drop() {
    SetDropTargets();
    GenerateNewItems(true, {});
    Move();
    DropItems();
}

void Board::MoveInto(Item& piece, Node& target) {
    Node* from = piece.node;
    target.item = &piece;
    piece.node = &target;
    if (from && from != &target && from->item == &piece) from->item = nullptr;
}

void Board::SetDropTargets() {
    for (int j = 0; j < columns_; ++j) {
        // The column's cells straight from the array: every row asked here is on the board (the
        // lowest gap is at most the last row, so the cell below each piece asked is one too).
        Node* column = nodes.data() + j;
        auto cell = [&](int r) -> Node& { return column[static_cast<std::ptrdiff_t>(r) * columns_]; };
        // A piece falls only into a gap below it; the gaps it leaves are above it.
        for (int i = lowestGap(*this, j) - 1; i >= 0; --i) {
            Node* n = &cell(i);
            if (!n->item || !n->item->Movable()) continue;
            Item* piece = n->item;
            Node* target = &cell(i + 1);
            if (!target->CanGoThrough()) continue;
            if (!target->item) {
                for (int r = i + 2; r < rows_; ++r) {
                    Node* c = &cell(r);
                    if (!c->item && c->CanStoreItem()) target = c;
                    if (!c->CanGoThrough()) break;
                    if (c->item && !c->item->Movable()) break;  // a movable piece below does not stop the search
                }
            }
            if (!target->item && target->CanStoreItem()) MoveInto(*piece, *target);
        }
    }
}

void Board::GenerateNewItems(bool IsDrop, Vec3 pos) {
    const LevelLoader& level = levelLoader();
    Random& random = engine().random;
    bool marshmallowPlaced = false;
    for (int j = 0; j < columns_; ++j) {
        if (lowestGap(*this, j) < 0) continue;  // no cell of it would be filled
        int lowest = -1;
        int passThroughTop = 0;  // pass-through cells at the top of the column, from row 0 down
        while (const Node* t = GetNode(passThroughTop, j)) {
            if (t->tile.type != TILE_TYPE::PASS_THROUGH) break;
            ++passThroughTop;
        }
        for (int i = rows_ - 1; i >= 0; --i) {
            Node* n = &nodes[static_cast<std::size_t>(NodeOrder(i, j))];
            if (n->item || !n->CanGenerateNewItem()) continue;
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
            if (Item* piece = n->GenerateItem(kind))
                if (GameObject* v = piece->gameObject()) v->localPosition = IsDrop ? startAt : n->position();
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
    for (int i = rows_ - 1; i >= 0; --i) {
        for (int j = 0; j < columns_; ++j) {
            Node* x = &nodes[static_cast<std::size_t>(NodeOrder(i, j))];
            if (x->item || !x->CanStoreItem()) continue;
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
    // passes it is asked as before, in the same order.
    // The cells are read from the array in place and their positions worked out as
    // NodeLocalPosition does (the same sums on the same first position), without the lookups.
    const World& world = engine().world;
    NodeLocalPosition(0, 0);  // settles firstNodePosition, as the first cell position asked does
    const Vec3 first = firstNodePosition;
    const auto columns = static_cast<std::size_t>(columns_);
    for (std::size_t j = 0; j < columns; ++j) {
        const float columnX = first.x + NodeSize() * static_cast<float>(j);
        for (int i = rows_ - 1; i >= 0; --i) {
            const Node& cell = nodes[static_cast<std::size_t>(i) * columns + j];
            Item* piece = cell.item;
            if (!piece || piece->dropping || !piece->node) continue;
            GameObject* v = world.get(piece->view);
            if (!v) continue;
            const Node& at = *piece->node;
            const float x = &at == &cell ? columnX : first.x + NodeSize() * static_cast<float>(at.j);
            const Vec3 target{x, first.y - NodeSize() * static_cast<float>(at.i), 0};
            if (piece->dropPath.size() < 2 && restsAt(v->localPosition, target)) continue;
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
