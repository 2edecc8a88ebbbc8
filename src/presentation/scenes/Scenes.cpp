/*
 * Registers a builder for each scene name and fills scenes from ordered template lists. Splash and
 * Play share the instantiation step here, with Play adding its controllers and board afterwards,
 * while Map is handed to its own builder. registerScenes has to run before startFirstScene, since
 * loading goes by name.
 */
#include "presentation/scenes/Scenes.h"

#include "board/BoardScene.h"
#include "game/Game.h"
#include "map/MapSetup.h"
#include "presentation/flow/SceneFlow.h"

namespace cc {

namespace {

void instantiateAll(Game& game, const std::string& scene) {
    // Cleared before the templates are made, so a value set during their creation is kept.
    game.sceneFlow().popupEnabled = false;
    for (const std::string& t : sceneTemplates(scene)) game.instantiate(t);
}

void buildPlay(Game& game) {
    instantiateAll(game, "Play");
    attachPlayScene(game);  // the tutorial controller and the background bands
    // The board's world root; the board attaches itself and builds the level the loader holds.
    buildBoard(game, game.world.create("Board"));
}

}  // namespace

// The lists are static, so the returned references stay valid for the whole run; an unknown name
// gives the empty list.
const std::vector<std::string>& sceneTemplates(const std::string& scene) {
    static const std::vector<std::string> kSplash{"Prefabs/Scenes/Splash", "Prefabs/Scenes/MapMusic"};
    static const std::vector<std::string> kMap{"Prefabs/MapScene/MapCanvas", "Prefabs/MapScene/MapWorld",
                                               "Prefabs/Scenes/MapMusic"};
    static const std::vector<std::string> kPlay{"Prefabs/Scenes/PlayBackground", "Prefabs/Scenes/Play",
                                                "Prefabs/Scenes/PlayCanvasUp", "Prefabs/Scenes/PlayMusic"};
    static const std::vector<std::string> kNone;
    if (scene == "Splash") return kSplash;
    if (scene == "Map") return kMap;
    if (scene == "Play") return kPlay;
    return kNone;
}

void registerScenes(Game& game) {
    // The cast is unchecked: the engine passed to these builders must be a Game.
    game.scenes.add("Splash", [](Engine& e) { instantiateAll(static_cast<Game&>(e), "Splash"); });
    game.scenes.add("Map", [](Engine& e) { buildMapScene(static_cast<Game&>(e)); });
    game.scenes.add("Play", [](Engine& e) { buildPlay(static_cast<Game&>(e)); });
}

void startFirstScene(Game& game) { game.scenes.load("Splash"); }

}  // namespace cc
