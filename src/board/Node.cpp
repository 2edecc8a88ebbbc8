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

void Node::FindMoreMatches(int color, std::vector<Item*>& counted, FIND_DIRECTION direction) const {
    // The run seen from this cell: this piece, then outward to the left (or up), nearest first,
    // then outward to the right (or down). A walk stops at the first piece that does not belong.
    auto belongs = [&](const Node* n) {
        const Item* p = n ? n->item : nullptr;
        if (!p || p->destroying || p->color != color || !p->Matchable() || !p->node) return false;
        for (const Item* c : counted)
            if (c == p) return false;
        return true;
    };
    if (!belongs(this)) return;
    counted.push_back(item);
    if (direction != FIND_DIRECTION::ROW && direction != FIND_DIRECTION::COLUMN) return;
    const bool row = direction == FIND_DIRECTION::ROW;
    for (int step : {-1, 1}) {
        for (int k = 1;; ++k) {
            const Node* n = row ? board->GetNode(i, j + step * k) : board->GetNode(i + step * k, j);
            if (!belongs(n)) break;
            counted.push_back(n->item);
        }
    }
}

bool Node::FindMatches(FIND_DIRECTION direction, int matches, std::vector<Item*>& out) const {
    out.clear();
    if (!item || !item->Matchable()) return false;
    const int color = item->color;
    if (direction != FIND_DIRECTION::COLUMN) {
        FindMoreMatches(color, out, FIND_DIRECTION::ROW);
        if (static_cast<int>(out.size()) < matches) out.clear();
    }
    if (direction != FIND_DIRECTION::ROW) {
        // With the row run kept the start piece is already counted, so the column adds nothing.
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
