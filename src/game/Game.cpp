/*
 * Builds one game on top of the engine and owns its long-lived controllers. The constructor fills
 * in the platform's services first, then makes the controllers one by one, registers the component
 * groups and finally starts a task for the first frame. Each controller receives the Game while it
 * is still being built, so its constructor can use only those made before it.
 */
#include "game/Game.h"

#include "ads/AdsManager.h"
#include "ads/AdsSetup.h"
#include "board/Board.h"
#include "board/BoardComponents.h"
#include "board/LevelLoader.h"
#include "economy/LifeInfo.h"
#include "map/MapSetup.h"
#include "economy/DailyRewards.h"
#include "economy/EconomySetup.h"
#include "economy/InAppsIntegration.h"
#include "online/SocialController.h"
#include "platform/null/NullPhoneServices.h"
#include "platform/null/RecordingNotifications.h"
#include "presentation/PresentationSetup.h"
#include "presentation/ScreenReports.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/flow/SceneFlow.h"
#include "progress/Configure.h"
#include "progress/GameData.h"
#include "progress/StoredSettingsStart.h"
#include "telemetry/AnalyticsU.h"
#include "telemetry/GameAnalytics.h"

namespace cc {

namespace {
// Waiting a frame first puts firstFrame after the Game constructor has finished.
Task configureFirstFrame(Game& game) {
    co_await NextFrame();
    game.configure().firstFrame(game);
}
}  // namespace

Game::Game(Platform platform, EngineOptions options)
    : Engine(std::move(platform), std::move(options)), configure_(std::make_unique<Configure>()) {
    fillMissingPhoneServices(this->platform());
    // notifications() dereferences this pointer without a check, so it must never stay empty.
    if (!this->platform().notifications) this->platform().notifications = std::make_unique<RecordingNotifications>();
    // The attach hooks run with the services filled in but before any controller except Configure
    // exists.
    for (auto& attach : this->platform().engineAttach) attach(*this);
    configure_->loadDesignerValues(*this);
    levelLoader_ = std::make_unique<LevelLoader>(*this);
    social_ = std::make_unique<SocialController>(*this);  // before GameData, whose savers forward to it
    gameData_ = std::make_unique<GameData>(*this);        // loads (or first writes) the progress file
    initialiseStoredSettings(settings());
    audioManager_ = std::make_unique<AudioManager>(*this);
    sceneFlow_ = std::make_unique<SceneFlow>();
    registerPresentation(*this);  // popup, audio and settings components; the three scenes
    registerMapComponents(*this);  // map, level popup, lives and tutorial components
    registerBoardComponents(*this);  // the play scene's top bar and target panel
    ads_ = std::make_unique<AdsManager>(*this);
    gameAnalytics_ = std::make_unique<GameAnalytics>(*this);
    setAnalytics(std::make_unique<AnalyticsU>(*this));
    startAdsAndTelemetry(*this);
    registerEconomy(*this);  // shops, booster popups, daily rewards, lucky spin
    dailyRewards_ = std::make_unique<DailyRewards>(*this);
    purchases_ = std::make_unique<InAppsIntegration>(*this);
    purchases_->Start();  // registers the products with the store
    tasks.start("Configure.firstFrame", configureFirstFrame(*this));
}

// Defined here because the unique_ptr members need the complete controller types, which the header
// only declares.
Game::~Game() = default;

// The reference stops resolving once the board's root is destroyed, so callers must expect nullptr
// between play scenes.
Board* Game::board() {
    GameObject* root = board_.get();
    return root ? root->get<Board>() : nullptr;
}

void Game::setAnalytics(std::unique_ptr<ScreenReports> analytics) { analytics_ = std::move(analytics); }

void Game::applicationPause(bool paused) {
    if (paused) SaveLifeInfo(*this);
    else ResumeLifeInfo(*this);
}

// Gives nullptr both when no reports are installed and when setAnalytics has put in another kind.
AnalyticsU* Game::analyticsU() { return dynamic_cast<AnalyticsU*>(analytics_.get()); }

}  // namespace cc
