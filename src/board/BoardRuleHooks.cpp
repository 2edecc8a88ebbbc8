// The board's calls into the rules built on top of it that are not yet filled in: the in-game
// and start-of-level boosters and the end-of-level auto-play. Each does here what the board needs
// of it today; the booster and level-end work fills them in without changing their callers.

#include "board/Board.h"

namespace cc {

// --- boosters -------------------------------------------------------------------------------

// The start-of-level boosters act here, after the pieces are placed and before the start pass.
void Board::BeginBooster() {}
// A press on a piece while an in-game booster is selected picks the booster's target.
void Board::BoosterPress(Item&) {}

// --- the level's end ------------------------------------------------------------------------

// Targets met with moves to spare: the remaining moves are meant to be played out for points
// first; until that auto-play exists the win sequence follows at once, with its shorter hold.
void Board::PreWinAutoPlay() {
    HideHint();
    state = GAME_STATE::OPENING_POPUP;
    startTask("PreWinAutoPlay", LevelCompleteChain(1.7));
}

// The result of a won level: its stars now; storing the best score and opening the next level
// belong to the progress record's level end.
void Board::SaveLevelInfo() { star = StarsFor(score); }

}  // namespace cc
