#include "board/Node.h"

#include "board/Board.h"
#include "board/LevelLoader.h"

namespace cc {

Node* Node::TopNeighbor() const { return board->GetNode(i - 1, j); }
Node* Node::BottomNeighbor() const { return board->GetNode(i + 1, j); }
Node* Node::LeftNeighbor() const { return board->GetNode(i, j - 1); }
Node* Node::RightNeighbor() const { return board->GetNode(i, j + 1); }
Node* Node::TopLeftNeighbor() const { return board->GetNode(i - 1, j - 1); }
Node* Node::TopRightNeighbor() const { return board->GetNode(i - 1, j + 1); }
Node* Node::BottomLeftNeighbor() const { return board->GetNode(i + 1, j - 1); }
Node* Node::BottomRightNeighbor() const { return board->GetNode(i + 1, j + 1); }
int Node::OrderOnBoard() const { return board->NodeOrder(i, j); }
Vec3 Node::position() const { return board->NodeLocalPosition(i, j); }

// --- making pieces --------------------------------------------------------------------------

Item* Node::GenerateItem(ITEM_TYPE type) {
    switch (type) {
        case ITEM_TYPE::NONE: return nullptr;
        case ITEM_TYPE::COOKIE_RAMDOM: return GenerateRandomCookie();
        case ITEM_TYPE::GINGERBREAD_RANDOM: return GenerateRandomGingerbread();
        case ITEM_TYPE::ROCK_CANDY_RANDOM: return GenerateRandomRockCandy();
        default: return InstantiateItem(type);
    }
}

Item* Node::GenerateRandomCookie() { return InstantiateItem(board->levelLoader().RandomCookie()); }

// Both kinds take their colour from the cookie weights, not the gingerbread weights.
Item* Node::GenerateRandomGingerbread() {
    const int c = ColorOfType(board->levelLoader().RandomCookie());
    return c ? InstantiateItem(itemType(28 + c)) : nullptr;
}

Item* Node::GenerateRandomRockCandy() {
    const int c = ColorOfType(board->levelLoader().RandomCookie());
    return c ? InstantiateItem(itemType(41 + c)) : nullptr;
}

Item* Node::InstantiateItem(ITEM_TYPE type) {
    if (type == ITEM_TYPE::NONE || toInt(type) < 0 || toInt(type) >= kItemTypeCount) return nullptr;
    Item& piece = board->NewItem();
    piece.node = this;
    piece.type = type;
    piece.color = ColorOfType(type);
    piece.look_ = type;
    piece.view = board->views().acquire(type, position());
    item = &piece;
    return &piece;
}

// --- matching -------------------------------------------------------------------------------

namespace {
// Whether a piece may extend a run of `color`, the duplicate check aside.
bool runMember(const Item* p, int color) {
    return p && !p->destroying && p->color == color && p->Matchable() && p->node;
}

// The length of the stretch of `color` through `here` (a member of it) along a line of the cell
// array: `stride` apart, `before` and `after` cells to the line's ends. Without the duplicate
// check it bounds from above what FindMoreMatches collects, at a fraction of its cost.
int runBound(const Node* here, int color, int stride, int before, int after) {
    int length = 1;
    for (int k = 1; k <= before && runMember(here[-k * stride].item, color); ++k) ++length;
    for (int k = 1; k <= after && runMember(here[k * stride].item, color); ++k) ++length;
    return length;
}
}  // namespace

void Node::FindMoreMatches(int color, std::vector<Item*>& counted, FIND_DIRECTION direction) const {
    // The run seen from this cell: this piece, then outward to the left (or up), nearest first,
    // then outward to the right (or down). A walk stops at the first piece that does not belong.
    auto belongs = [&](const Node& n) {
        const Item* p = n.item;
        if (!runMember(p, color)) return false;
        for (const Item* c : counted)
            if (c == p) return false;
        return true;
    };
    if (!belongs(*this)) return;
    counted.push_back(item);
    if (direction != FIND_DIRECTION::ROW && direction != FIND_DIRECTION::COLUMN) return;
    // The walks step through the board's cell array by the line's stride and stop at its ends,
    // rather than looking each cell up by row and column: the board's match search and the swap
    // finder run this for every cell many times a turn.
    const bool row = direction == FIND_DIRECTION::ROW;
    const int columns = board->columns_;
    const Node* here = board->nodes.data() + board->NodeOrder(i, j);
    const int stride = row ? 1 : columns;
    const int before = row ? j : i;                                    // cells before this one
    const int after = row ? columns - 1 - j : board->rows_ - 1 - i;  // and after it
    for (int k = 1; k <= before; ++k) {
        const Node& n = here[-k * stride];
        if (!belongs(n)) break;
        counted.push_back(n.item);
    }
    for (int k = 1; k <= after; ++k) {
        const Node& n = here[k * stride];
        if (!belongs(n)) break;
        counted.push_back(n.item);
    }
}

bool Node::FindMatches(FIND_DIRECTION direction, int matches, std::vector<Item*>& out) const {
    out.clear();
    if (!item || !item->Matchable()) return false;
    const int color = item->color;
    // Most cells are in no run: a walk that skips the duplicate check and keeps no list bounds the
    // run's length from above, and a bound under `matches` means the list would be dropped anyway.
    if (!runMember(item, color)) return true;  // neither walk would take even this piece
    const int columns = board->columns_;
    const Node* here = board->nodes.data() + board->NodeOrder(i, j);
    if (direction != FIND_DIRECTION::COLUMN && runBound(here, color, 1, j, columns - 1 - j) >= matches) {
        FindMoreMatches(color, out, FIND_DIRECTION::ROW);
        if (static_cast<int>(out.size()) < matches) out.clear();
    }
    // A kept row run starts with this piece, so the column walk would add nothing to it.
    if (direction != FIND_DIRECTION::ROW && out.empty() && runBound(here, color, columns, i, board->rows_ - 1 - i) >= matches) {
        FindMoreMatches(color, out, FIND_DIRECTION::COLUMN);
        if (static_cast<int>(out.size()) < matches) out.clear();
    }
    return true;
}

// --- refilling ------------------------------------------------------------------------------

bool Node::CanGenerateNewItem() const {
    if (!CanStoreItem()) return false;
    for (int r = i - 1; r >= 0; --r) {
        const Node* above = board->GetNode(r, j);
        if (!above) continue;
        if (!above->CanGoThrough()) return false;
        if (above->item && !above->item->Movable()) return false;
    }
    return true;
}

}  // namespace cc
