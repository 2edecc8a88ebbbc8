#include "game/Game.h"

namespace cc {

Game::Game(Platform platform, EngineOptions options) : Engine(std::move(platform), std::move(options)) {}

Game::~Game() = default;

}  // namespace cc
