#pragma once
// The Game context: the engine of one game plus the long-lived controllers of the game's own
// logic (configuration, level loader, progress record, sound controller, cloud, ads,
// analytics...). What the game's rules call a shared `Instance` is a member here, reached
// through a reference, so several games can run side by side (tests in parallel, one game per
// bot thread). The controllers are added by the layers that define them.

#include <memory>

#include "engine/Engine.h"
#include "map/MapState.h"

namespace cc {

class AdsManager;
class AnalyticsU;
class AudioManager;
class Board;
class Configure;
class DailyRewards;
class GameAnalytics;
class GameData;
class InAppsIntegration;
class LevelLoader;
class SceneFlow;
class ScreenReports;
class SocialController;

class Game : public Engine {
public:
    explicit Game(Platform platform, EngineOptions options = {});
    ~Game() override;

    // The shared settings record (designer values, shared run-time state, catalogue).
    Configure& configure() { return *configure_; }
    // The one description of the current level: the level file reader and its weighted draws.
    LevelLoader& levelLoader() { return *levelLoader_; }
    // The Board of the current play scene, or nullptr; the board registers its root object.
    Board* board();
    void setBoard(const GameObject* boardRoot) { board_ = ObjectRef(boardRoot); }
    // The player's progress record and the only writer of the progress file.
    GameData& gameData() { return *gameData_; }
    // The cloud and sign-in controller.
    SocialController& social() { return *social_; }

    // The sound controller (effects, voices, repeat guards).
    AudioManager& audioManager() { return *audioManager_; }
    // Scene changes and the popup machinery's shared state.
    SceneFlow& sceneFlow() { return *sceneFlow_; }
    // The analytics holder's screen reports; nullptr until the analytics work installs it,
    // and then nothing is reported.
    ScreenReports* analytics() { return analytics_.get(); }
    void setAnalytics(std::unique_ptr<ScreenReports> analytics);
    // The ad controller: rewarded videos and their rewards, interstitials, remote ad settings.
    AdsManager& ads() { return *ads_; }
    // The analytics holder: play and spending events (always present).
    GameAnalytics* gameAnalytics() { return gameAnalytics_.get(); }
    // Screen and milestone reports, when the screen reports are the analytics' own.
    AnalyticsU* analyticsU();
    // The purchase bridge: the in-app store's products, purchases and their credit.
    InAppsIntegration& purchases() { return *purchases_; }
    // The daily reward calendar.
    DailyRewards& dailyRewards() { return *dailyRewards_; }
    // Local notifications (a recording stand-in when the platform brings none).
    Notifications& notifications() { return *platform().notifications; }
    // The app goes to the background (true) or comes back (false): the lives are saved with
    // their notification, or taken back and the notifications cancelled.
    void applicationPause(bool paused);
    // What the level map keeps for the whole run.
    MapState& mapState() { return mapState_; }

private:
    MapState mapState_;
    std::unique_ptr<Configure> configure_;
    std::unique_ptr<LevelLoader> levelLoader_;
    ObjectRef board_;
    std::unique_ptr<SocialController> social_;
    std::unique_ptr<GameData> gameData_;
    std::unique_ptr<AudioManager> audioManager_;
    std::unique_ptr<SceneFlow> sceneFlow_;
    std::unique_ptr<ScreenReports> analytics_;
    std::unique_ptr<AdsManager> ads_;
    std::unique_ptr<GameAnalytics> gameAnalytics_;
    std::unique_ptr<InAppsIntegration> purchases_;
    std::unique_ptr<DailyRewards> dailyRewards_;
};

// A component of the game's own logic, with the Game at hand.
class GameComponent : public Component {
public:
    using Component::Component;
    Game& game() const { return static_cast<Game&>(engine()); }
};

}  // namespace cc
