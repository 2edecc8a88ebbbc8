#include "presentation/flow/LevelBeingPlayed.h"

#include "game/Game.h"
#include "presentation/flow/SceneFlow.h"

namespace cc {

int levelBeingPlayed(Game& game) {
    const auto& source = game.sceneFlow().levelBeingPlayed;
    return source ? source(game) : 0;
}

}  // namespace cc
