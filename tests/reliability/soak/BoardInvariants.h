#pragma once
// The rules a board must keep however it is played, checked by the soak after every frame of a
// move and at every rest. Each check returns the broken rules, one line each ("cell 3,4: ..."),
// and is empty for a sound board; none changes what it looks at.

#include <string>
#include <vector>

namespace cc {
class Board;
class Game;
}

namespace cc::soak {

// At any moment: each cell's piece is live, belongs to this board and points back at the cell;
// no piece sits in two cells; the cells are in board order; the counters are not negative.
std::vector<std::string> checkCellLinks(const Board& board);

// While the board waits for a swap: nothing is being destroyed, dropped, flown or matched, the
// swap lock is released, no piece is mid-swap, mid-fall or mid-change, pieces sit only in cells
// that can hold one and are shown on their cells, every live piece of the pool is in a cell, and
// no tween runs on a hidden object under the board (a released piece's view waiting for reuse).
std::vector<std::string> checkAtRest(const Board& board);

// Once the level is over (its end screen opens): nothing is being destroyed, dropped, flown or
// matched and no piece is mid-fall or mid-destruction; the swap lock stays held, as it should.
std::vector<std::string> checkLevelOver(const Board& board);

// Coins and the stock of every booster never below zero.
std::vector<std::string> checkStocks(Game& game);

}  // namespace cc::soak
