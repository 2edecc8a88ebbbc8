// The board's calls into the rules of blockers and boosters that are built on top of it. Each
// does what the board needs of it today; the blockers and boosters work fills them in.

#include "board/Board.h"

namespace cc {

// Exit boxes below the collect cells: visual only, no cell record changes.
void Board::GenerateCollectibleBoxByColumn() {}
void Board::GenerateCollectibleBoxByNode() {}

// The start-of-level boosters act here, after the pieces are placed and before the start pass.
void Board::BeginBooster() {}

}  // namespace cc
