// Match search over the whole board.

#include <array>
#include <climits>

#include "board/Board.h"

namespace cc {

namespace {
constexpr int kNoRun = INT_MIN;
constexpr std::size_t kMarkedCells = 256;  // boards up to 16 x 16 take the marking pass

// The colour a cell's piece gives to a run (Node::FindMatches' test, less its duplicate check),
// or kNoRun when it cannot be part of one.
int runKey(const Node& n) {
    const Item* p = n.item;
    return p && !p->destroying && p->Matchable() && p->node ? p->color : kNoRun;
}
}  // namespace

void Board::GetMatches(FIND_DIRECTION direction, int matches, MatchLists& out) const {
    out.clear();
    std::vector<Item*>& run = const_cast<Board*>(this)->runScratch_;
    const auto cells = static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_);
    if (matches < 2 || nodes.size() < cells || cells > kMarkedCells) {
        for (int i = 0; i < rows_; ++i)
            for (int j = 0; j < columns_; ++j)
                if (const Node* n = GetNode(i, j); n && n->FindMatches(direction, matches, run) &&
                                                   static_cast<int>(run.size()) >= matches)
                    out.add(run);
        return;
    }
    // The board is searched once a wave and by the swap checks, and most cells are in no run. One
    // pass over the rows and one over the columns mark the cells whose row or column stretch of one
    // colour is long enough; only those are asked for their run, in board order as before. A cell
    // left unmarked would have given an empty list: its stretch bounds its run from above.
    std::array<int, kMarkedCells> keys;
    for (std::size_t k = 0; k < cells; ++k) keys[k] = runKey(nodes[k]);
    std::array<bool, kMarkedCells> candidate{};
    // A line is `length` cells `step` apart from `first`; stretches are compared in place.
    auto markLine = [&](std::size_t first, int length, std::size_t step) {
        const int* line = keys.data() + first;
        bool* mark = candidate.data() + first;
        int start = 0;
        while (start < length) {
            const int key = line[static_cast<std::size_t>(start) * step];
            int end = start + 1;
            if (key != kNoRun) {
                while (end < length && line[static_cast<std::size_t>(end) * step] == key) ++end;
                if (end - start >= matches)
                    for (int k = start; k < end; ++k) mark[static_cast<std::size_t>(k) * step] = true;
            }
            start = end;
        }
    };
    const auto cols = static_cast<std::size_t>(columns_);
    if (direction != FIND_DIRECTION::COLUMN)
        for (int r = 0; r < rows_; ++r) markLine(static_cast<std::size_t>(r) * cols, columns_, 1);
    if (direction != FIND_DIRECTION::ROW)
        for (int c = 0; c < columns_; ++c) markLine(static_cast<std::size_t>(c), rows_, cols);
    for (std::size_t k = 0; k < cells; ++k)
        if (candidate[k] && nodes[k].FindMatches(direction, matches, run) && static_cast<int>(run.size()) >= matches)
            out.add(run);
}

MatchLists Board::GetMatches(FIND_DIRECTION direction, int matches) const {
    MatchLists lists;
    GetMatches(direction, matches, lists);
    return lists;
}

void Board::FindMatches() { startTask("DestroyMatches", DestroyMatches()); }

}  // namespace cc
