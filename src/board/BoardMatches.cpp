// Match search over the whole board.

#include "board/Board.h"

namespace cc {

void Board::GetMatches(FIND_DIRECTION direction, int matches, MatchLists& out) const {
    out.clear();
    std::vector<Item*>& run = const_cast<Board*>(this)->runScratch_;
    for (int i = 0; i < rows_; ++i)
        for (int j = 0; j < columns_; ++j)
            if (const Node* n = GetNode(i, j); n && n->FindMatches(direction, matches, run) &&
                                               static_cast<int>(run.size()) >= matches)
                out.add(run);
}

MatchLists Board::GetMatches(FIND_DIRECTION direction, int matches) const {
    MatchLists lists;
    GetMatches(direction, matches, lists);
    return lists;
}

void Board::FindMatches() { startTask("DestroyMatches", DestroyMatches()); }

}  // namespace cc
