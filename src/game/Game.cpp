#include "game/Game.h"

#include "presentation/PresentationSetup.h"
#include "presentation/ScreenReports.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/flow/SceneFlow.h"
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
    audioManager_ = std::make_unique<AudioManager>(*this);
    sceneFlow_ = std::make_unique<SceneFlow>();
    registerPresentation(*this);  // popup, audio and settings components; the three scenes
    tasks.start("Configure.firstFrame", configureFirstFrame(*this));
}

Game::~Game() = default;

void Game::setAnalytics(std::unique_ptr<ScreenReports> analytics) { analytics_ = std::move(analytics); }

}  // namespace cc
