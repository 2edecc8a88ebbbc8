#pragma once
// CascadeRowRuns: the board's row runs of three or more, kept while one wave's lists are
// destroyed in turn. The crossing rule of a wave's lists of three asks for the row runs again
// before each list, and between the wave's search and a list the board changes only in that the
// earlier lists' pieces are now being destroyed (their shrinking begins in the next frame; they
// stay in their cells). Pieces being destroyed only split runs, never make one, so the runs the
// wave's search found give every later answer: each run split at the pieces now being destroyed,
// its parts of three or more kept. The board says when more than that may have changed (a
// destruction whose steps ran at once): then the runs are forgotten and searched for again.

#include <cstdint>

#include "board/MatchLists.h"

namespace cc {

class CascadeRowRuns {
public:
    void forget() { kept_ = false; }
    // Whether runs are kept from a search made while the board's count of such changes was `stamp`.
    bool keptAt(std::uint64_t stamp) const { return kept_ && stamp == stamp_; }
    // Where a search on the cell table writes the row runs it finds, each once, left to right;
    // keep() then keeps them.
    MatchLists& runs() { return runs_; }
    void keep(std::uint64_t stamp) {
        stamp_ = stamp;
        kept_ = true;
    }
    // Keeps the runs of a row search of three made on the cell table (each run once, from the
    // list of its left-most cell, which holds the run left to right).
    void keepFrom(const MatchLists& rowLists, std::uint64_t stamp);
    // The lists that row search would give now, in its order: for each cell of a run in board
    // order, its piece, then outward to the run's start, then outward to its end.
    void lists(MatchLists& out) const;

private:
    MatchLists runs_;  // each run once, left to right
    std::uint64_t stamp_ = 0;
    bool kept_ = false;
};

}  // namespace cc
