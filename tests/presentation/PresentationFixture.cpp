/*
 * Builds the headless game and the cut-down content that the presentation tests share. SetUp
 * creates the game on the fixture's resource store, sends screen reports to the fixture's list and
 * chooses level 7. Entering a bare scene needs that game, so it comes after SetUp, while putting a
 * popup template only writes to the store. Such a template has to be in the store before its popup
 * is opened.
 */
#include "PresentationFixture.h"

#include "engine/Camera.h"
#include "presentation/flow/LevelBeingPlayed.h"
#include "presentation/flow/SceneFlow.h"

namespace cc::test {

std::string popupTemplate(const std::string& name, bool withCharacters) {
    std::string characters = withCharacters ? R"(, {"name": "Baker", "active": false}, {"name": "Cookie", "active": false})" : "";
    // The names listed here have to match the child objects above, which start inactive so that
    // the component decides when they show.
    std::string anime = withCharacters ? R"(, {"type": "AnimePoppup", "animeCharacters": ["Baker", "Cookie"]})" : "";
    return R"({"name": ")" + name + R"(", "sprite": {"size": [800, 900]},
      "animations": {"Open": [{"tween": "scale", "from": [0, 0], "to": [1, 1], "duration": 0.3}],
                     "Close": [{"tween": "scale", "to": [0, 0], "duration": 0.2}]},
      "defaultAnimation": "Open",
      "components": [{"type": "Popup", "backgroundColor": "#000000b0"})" + anime + R"(],
      "children": [{"name": "Close", "sprite": {"size": [120, 120]}, "button": {"action": "Close"}})" +
           characters + "]}";
}

void PresentationFixture::SetUp() {
    tg = std::make_unique<TestGame>(1, store);
    game().setAnalytics(std::make_unique<ScreenLog>(screens));
    chooseLevel(game(), 7);
}

void PresentationFixture::enterBare(const std::string& scene) {
    // Registers the scene under the real one's name, so rules that go by the scene's name still
    // apply.
    game().scenes.add(scene, [](Engine& e) {
        GameObject& canvas = e.world.create("Canvas");
        canvas.setSpace(Space::Canvas);
        e.world.create("PopUps", &canvas);
    });
    game().scenes.load(scene);
    tg->runFrames(1);
}

void PresentationFixture::putPopup(const std::string& name, bool withCharacters) {
    store->put(ResourceKind::Template, "Prefabs/Popups/" + name, popupTemplate(name, withCharacters));
}

}  // namespace cc::test
