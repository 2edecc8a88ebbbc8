#pragma once
// The number of the level being played (the level loader's `level`), for screen names and the
// rating counter; 0 when no level was chosen.

namespace cc {

class Game;

int levelBeingPlayed(Game& game);
// Makes `level` the level being played and loads its description for the board.
void chooseLevel(Game& game, int level);

}  // namespace cc
