#include "game/Game.h"

#include "progress/Configure.h"

namespace cc {

namespace {
Task configureFirstFrame(Game& game) {
    co_await NextFrame();
    game.configure().firstFrame(game);
}
}  // namespace

Game::Game(Platform platform, EngineOptions options)
    : Engine(std::move(platform), std::move(options)), configure_(std::make_unique<Configure>()) {
    configure_->loadDesignerValues(*this);
    tasks.start("Configure.firstFrame", configureFirstFrame(*this));
}

Game::~Game() = default;

}  // namespace cc
