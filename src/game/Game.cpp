#include "game/Game.h"

#include "board/Board.h"
#include "board/LevelLoader.h"
#include "online/SocialController.h"
#include "presentation/PresentationSetup.h"
#include "presentation/ScreenReports.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/flow/SceneFlow.h"
#include "progress/Configure.h"
#include "progress/GameData.h"
#include "progress/StoredSettingsStart.h"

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
    levelLoader_ = std::make_unique<LevelLoader>(*this);
    social_ = std::make_unique<SocialController>(*this);  // before GameData, whose savers forward to it
    gameData_ = std::make_unique<GameData>(*this);        // loads (or first writes) the progress file
    initialiseStoredSettings(settings());
    audioManager_ = std::make_unique<AudioManager>(*this);
    sceneFlow_ = std::make_unique<SceneFlow>();
    registerPresentation(*this);  // popup, audio and settings components; the three scenes
    tasks.start("Configure.firstFrame", configureFirstFrame(*this));
}

Game::~Game() = default;

Board* Game::board() {
    GameObject* root = board_.get();
    return root ? root->get<Board>() : nullptr;
}

void Game::setAnalytics(std::unique_ptr<ScreenReports> analytics) { analytics_ = std::move(analytics); }

}  // namespace cc
