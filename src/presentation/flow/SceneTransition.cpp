/*
 * Checks a requested scene change, prepares the objects of the scene being left and hands over to
 * the loading screen, which makes the actual change frames later. Both refusals come before the
 * first change to an object, so a rejected request leaves the scene as it was.
 */
#include "presentation/flow/SceneTransition.h"

#include "presentation/flow/LoadingScreen.h"
#include "presentation/flow/SceneFlow.h"
#include "progress/Configure.h"
#include "progress/Ticks.h"

namespace cc {

void PerformTransition(Game& game, std::string_view scene) {
    const std::string target(scene);
    if (!game.scenes.has(target)) {
        game.log().write("Can not change to unknown scene " + target);
        return;
    }
    // A second request while loading (a double tap on play) would change scenes twice.
    if (game.sceneFlow().loading()) return;

    if (GameObject* login = game.world.find("FacebookLogin")) {
        // A scale of 0 hides the object without deactivating it; it shows only on the way to Map.
        const float s = target == "Map" ? 1.0f : 0.0f;
        login->localScale = {s, s, 1};
    }
    const std::string& current = game.scenes.current();
    GameObject* canvasUp = current == "Play" ? game.world.find("CanvasUp") : nullptr;
    if (canvasUp) {
        canvasUp->sortingOrder = 1;
        // Flattens the popups' parent, so open popups do not show while the next scene loads.
        if (GameObject* popUps = game.world.find("Canvas/PopUps")) popUps->localScale = {0, 0, 1};
    } else if (current == "Map") {
        game.configure().exitDateTime = ticks::usGeneral(game.calendar().nowTicks());
    }
    LoadingScreen::Begin(game, target);
    game.configure().uiPopups.clear();
}

bool SceneTransition::onAction(std::string_view action, GameObject&) {
    if (action != "PerformTransition") return false;
    PerformTransition();
    return true;
}

}  // namespace cc
