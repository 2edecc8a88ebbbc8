#include "presentation/flow/LevelBeingPlayed.h"

#include "board/LevelLoader.h"
#include "game/Game.h"

namespace cc {

int levelBeingPlayed(Game& game) { return game.levelLoader().level; }

void chooseLevel(Game& game, int level) {
    game.levelLoader().level = level;
    game.levelLoader().LoadLevel(false);  // a missing or broken file logs and keeps the old one
}

}  // namespace cc
