#pragma once
// SceneFlow: the state the scene changes and the popup machinery keep for the whole run, owned
// by the Game (game.sceneFlow()). It holds the map's "something covers the map" flag, the
// loading screen's progress, and the seams later work plugs into (the interstitial rule of the
// loading screen, the board's fireworks in the completed popup).

#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Task.h"
#include "presentation/flow/LoadingPace.h"

namespace cc {

class Game;

class SceneFlow {
public:
    // The map's class-wide flag: a popup or the level panel is in front of the map, so the map
    // does not scroll and the back key goes to popups. Cleared when a scene is entered.
    bool popupEnabled = false;

    // Ran by the loading screen before the next scene loads (the ads work's interstitial rule
    // after a level end). Empty: nothing runs.
    std::function<Task(Game&)> loadingStartUp;
    // Ran when "CompletedPopup(Clone)" opens, with the popup (the board's fireworks inside it).
    std::function<void(Game&, GameObject& popup)> completedPopupOpened;
    // How much the loading screen loads a frame. Empty: LoadingScreen::kPerFrame resources (the
    // headless runs); the desktop app sets a time budget.
    std::unique_ptr<LoadingPace> loadingPace;

    // The loading screen: the scene being loaded (empty when none) and its progress 0..1.
    const std::string& loadingScene() const { return loadingScene_; }
    bool loading() const { return !loadingScene_.empty(); }
    float loadingProgress() const { return progress_; }

private:
    friend class LoadingScreen;
    std::string loadingScene_;
    float progress_ = 0;
};

}  // namespace cc
