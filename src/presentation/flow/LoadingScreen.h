#pragma once
// LoadingScreen: the overlay shown while the game changes scene. It lives on a root that
// survives scene changes ("LoadingScreen", from the template "Prefabs/Scenes/LoadingScreen"),
// catches every touch while shown, runs the start-up hook of later work (the interstitial
// rule), then loads the next scene's resources at the pace of SceneFlow::loadingPace with its
// bar and percentage showing the progress, and finally changes scene and hides.

#include <string>
#include <vector>

#include "game/Game.h"

namespace cc {

class LoadingScreen : public GameComponent {
public:
    // Resources loaded per frame when no other pace is set (headless runs, the same frames each time).
    static constexpr int kPerFrame = 6;

    // Shows the loading screen (made on first use) and loads `scene` behind it.
    static void Begin(Game& game, const std::string& scene);

    void show(bool on);
    void setProgress(float progress);

private:
    Task Load(std::string scene);
};

// What a scene needs loaded before it shows: its templates (with what they include), the
// pictures and fonts they use, and the popup templates the scene opens.
struct SceneResources {
    std::vector<std::string> templates, images, fonts, clips;
};
SceneResources sceneResources(Game& game, const std::string& scene);

// The popup templates each scene opens (the names below "Prefabs/Popups/").
const std::vector<std::string>& mapPopupTemplates();
const std::vector<std::string>& boardPopupTemplates();

}  // namespace cc
