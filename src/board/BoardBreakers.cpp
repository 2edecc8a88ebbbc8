// The breakers that matches leave behind. A breaker is never made directly: a piece of the match
// gets `next`, and when its destruction completes the new piece of that kind takes its cell. A
// piece whose `next` is already set is never chosen again.

#include <algorithm>
#include <cmath>

#include "board/Board.h"

namespace cc {

namespace {
bool holds(const std::span<Item* const> list, const Item* piece) {
    return piece && std::find(list.begin(), list.end(), piece) != list.end();
}
bool holds(const std::vector<Item*>& list, const Item* piece) {
    return piece && std::find(list.begin(), list.end(), piece) != list.end();
}
Item* pieceAt(const Node* n) { return n ? n->item : nullptr; }

// The piece of the list whose cell comes first in board order (top-most, then left-most).
Item* anchorOf(std::span<Item* const> list) {
    Item* anchor = nullptr;
    for (Item* p : list)
        if (p && p->node && (!anchor || p->node->OrderOnBoard() < anchor->node->OrderOnBoard())) anchor = p;
    return anchor;
}
bool anyNextSet(std::span<Item* const> list) {
    return std::any_of(list.begin(), list.end(), [](const Item* p) { return p && p->next != ITEM_TYPE::NONE; });
}
}  // namespace

// After a swap that stands and is not special: a run of four through the moved piece (else the
// partner) leaves a row breaker for a horizontal swap and a column breaker for a vertical one; a
// run of five or more leaves a rainbow.
void Board::SetSwapBreakers(Item& moved, Item& partner, int m1, int m2, Vec3 swapAxis) {
    const bool horizontal = std::fabs(swapAxis.x) > std::fabs(swapAxis.y);
    auto lineBreaker = [horizontal](const Item& p) {
        return horizontal ? RowBreakerOfColor(p.color) : ColumnBreakerOfColor(p.color);
    };
    if (m1 == 4) moved.next = lineBreaker(moved);
    else if (m2 == 4) partner.next = lineBreaker(partner);
    else if (m1 > 4) moved.next = ITEM_TYPE::COOKIE_RAINBOW;
    else if (m2 > 4) partner.next = ITEM_TYPE::COOKIE_RAINBOW;
}

// In a cascade, list `index` of the wave (from GetWaveMatches) before its pieces are destroyed:
// the wave's lists are passed in turn, each destroyed right after its call.
void Board::SetCascadeBreakers(const MatchLists& lists, std::size_t index) {
    const std::span<Item* const> list = lists[index];
    if (list.size() == 3 && lists.size() > 3) {
        CascadeRowLists(rowListsScratch_);
        SetBombBreakerOrXBreakerCombine(rowListsScratch_);
    } else if (list.size() == 4) {
        SetColRowBreakerCombine(list);
    } else if (list.size() >= 5) {
        SetRainbowCombine(list);
    }
}

// The wave's row searches, one for each of its lists of three, were a twentieth of a bot's game:
// the row runs the wave's own search finds are kept and split as the lists are destroyed. Only
// the table's runs are kept: it found every run whole, each piece once (the cell walk it leaves a
// board to may end a run early at a piece linked twice, and a run so cut cannot be split as the
// board changes).
void Board::GetWaveMatches(MatchLists& lists) {
    cascadeRows_.forget();
    if (GetMatchesOnTable(FIND_DIRECTION::NONE, 3, lists, keepCascadeRows ? &cascadeRows_.runs() : nullptr)) {
        if (keepCascadeRows) cascadeRows_.keep(destroyedAtOnce_);
        return;
    }
    GetMatchesByWalk(FIND_DIRECTION::NONE, 3, lists);
}

void Board::CascadeRowLists(MatchLists& out) {
    if (keepCascadeRows && cascadeRows_.keptAt(destroyedAtOnce_)) {
        cascadeRows_.lists(out);
        return;
    }
    cascadeRows_.forget();
    if (!GetMatchesOnTable(FIND_DIRECTION::ROW, 3, out)) GetMatchesByWalk(FIND_DIRECTION::ROW, 3, out);
    else if (keepCascadeRows) cascadeRows_.keepFrom(out, destroyedAtOnce_);
}

void Board::SetColRowBreakerCombine(std::span<Item* const> combine) {
    if (anyNextSet(combine)) return;
    Item* anchor = anchorOf(combine);
    if (!anchor) return;
    const Node* right = anchor->node->RightNeighbor();
    const Node* below = anchor->node->BottomNeighbor();
    for (const Item* p : combine) {
        if (!p) continue;
        if (right && p->node == right) {
            anchor->next = ColumnBreakerOfColor(anchor->color);  // a horizontal run
            return;
        }
        if (below && p->node == below) {
            anchor->next = RowBreakerOfColor(anchor->color);  // a vertical run
            return;
        }
    }
}

void Board::SetRainbowCombine(std::span<Item* const> combine) {
    if (anyNextSet(combine)) return;
    Item* anchor = anchorOf(combine);
    if (!anchor) return;
    const Node* right = anchor->node->RightNeighbor();
    const Node* below = anchor->node->BottomNeighbor();
    for (const Item* p : combine) {
        if (!p) continue;
        if (right && p->node == right) {
            // The list runs from its first cell outward: the third entry is the run's third cell.
            if (combine.size() > 2 && combine[2]) combine[2]->next = ITEM_TYPE::COOKIE_RAINBOW;
            return;
        }
        if (below && p->node == below) {
            anchor->next = ITEM_TYPE::COOKIE_RAINBOW;
            return;
        }
    }
}

// Where a row run and a column run of three or more cross: an X breaker when the crossing lies
// inside at least one of the runs (a plus or a T), a bomb breaker when it ends both (an L), or
// when the board stops right above or below it. The first X breaker ends the call.
void Board::SetBombBreakerOrXBreakerCombine(const MatchLists& rowLists) {
    std::vector<Item*>& column = columnRunScratch_;
    for (std::size_t r = 0; r < rowLists.size(); ++r) {
        const std::span<Item* const> row = rowLists[r];
        for (Item* p : row) {
            if (!p || !p->node) continue;
            const Node& cell = *p->node;
            if (!cell.FindMatches(FIND_DIRECTION::COLUMN, 3, column)) column.clear();
            if (!(column.size() > 2 && p->next == ITEM_TYPE::NONE)) continue;
            const Node* top = cell.TopNeighbor();
            const Node* bottom = cell.BottomNeighbor();
            if (!top || !bottom) {
                p->next = BombBreakerOfColor(p->color);
                continue;
            }
            const Node* left = cell.LeftNeighbor();
            const Node* right = cell.RightNeighbor();
            const bool insideRow = left && right && holds(row, pieceAt(left)) && holds(row, pieceAt(right));
            const Node* aboveTop = top->TopNeighbor();
            const Node* belowBottom = bottom->BottomNeighbor();
            const bool insideColumn = holds(column, pieceAt(top)) && holds(column, pieceAt(bottom));
            const bool columnUp = aboveTop && holds(column, pieceAt(top)) && holds(column, pieceAt(aboveTop)) && insideRow;
            const bool columnDown =
                belowBottom && holds(column, pieceAt(bottom)) && holds(column, pieceAt(belowBottom)) && insideRow;
            if (insideColumn || columnUp || columnDown) {
                p->next = XBreakerOfColor(p->color);
                return;
            }
            p->next = BombBreakerOfColor(p->color);
        }
    }
}

}  // namespace cc
