#pragma once
// A swap made as a finger makes it: pressed on a cell, dragged onto its neighbour and released,
// one 60 Hz frame each, so the swap goes through the board's own input handling. The playtest bot,
// the benchmarks and the tests that play levels all swap this way.

#include "board/BoardEnums.h"
#include "engine/Math.h"

namespace cc {

class Board;
class Game;

// The canvas point over the centre of a cell.
Vec2 cellOnCanvas(Game& game, Board& board, int row, int column);
// Runs the three frames of the press, the drag toward `direction` and the release.
void swapByPointer(Game& game, Board& board, int row, int column, SWAP_DIRECTION direction);

}  // namespace cc
