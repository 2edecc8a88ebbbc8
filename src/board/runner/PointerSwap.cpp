/*
 * Turns a swap into three pointer events, each followed by its own frame so that the game takes
 * them one at a time. It does not wait for the board, before or after.
 */
#include "board/runner/PointerSwap.h"

#include "board/Board.h"
#include "game/Game.h"

namespace cc {

Vec2 cellOnCanvas(Game& game, Board& board, int row, int column) {
    return game.camera.worldToCanvas(board.root().transformPoint(board.NodeLocalPosition(row, column)));
}

void swapByPointer(Game& game, Board& board, int row, int column, SWAP_DIRECTION direction) {
    constexpr double kFrame = 1.0 / 60.0;
    // Rows grow downward, so BOTTOM is +1. NONE leaves both at 0, and the pointer is released
    // where it was pressed.
    const int dr = direction == SWAP_DIRECTION::BOTTOM ? 1 : direction == SWAP_DIRECTION::TOP ? -1 : 0;
    const int dc = direction == SWAP_DIRECTION::RIGHT ? 1 : direction == SWAP_DIRECTION::LEFT ? -1 : 0;
    const Vec2 from = cellOnCanvas(game, board, row, column);
    const Vec2 to = cellOnCanvas(game, board, row + dr, column + dc);
    game.input.pointerDown(from);
    game.frame(kFrame);
    game.input.pointerMove(to);
    game.frame(kFrame);
    game.input.pointerUp(to);
    game.frame(kFrame);
}

}  // namespace cc
