/*
 * Puts the real popup templates into the store before a scene is loaded, then drives the play
 * scene by pointer events and frames. Load the level first, then call playScene(), and only then
 * tap or read the canvas.
 */
#include "LevelEndKit.h"

#include <gtest/gtest.h>

namespace cc::test {

PlaySceneKit::PlaySceneKit(std::uint64_t seed) : BoardKit(seed) {
    // The real end screens and booster popups instead of the bare stand-ins of the other tests.
    auto real = sourceResources();
    for (const char* name : {"WinPopup", "LosePopup", "ShopPopupPlay"}) {
        const std::string path = std::string("Prefabs/Popups/") + name;
        if (auto text = real->readText(ResourceKind::Template, path)) game().resources.store().put(ResourceKind::Template, path, *text);
    }
}

Board& PlaySceneKit::playScene() {
    EXPECT_TRUE(game().scenes.load("Play"));
    tg.runFrames(1);
    return play();
}

void PlaySceneKit::tap(Vec2 at) {
    game().input.pointerDown(at);
    tg.runFrames(1);
    game().input.pointerUp(at);
    tg.runFrames(1);
}

void PlaySceneKit::tapObject(const std::string& path) {
    GameObject* o = find(path);
    ASSERT_NE(o, nullptr) << path;
    tap(o->position().xy());
}

// A missing object or one without text gives a message with its path, so a comparison fails
// readably.
std::string PlaySceneKit::textOf(const std::string& path) {
    GameObject* o = find(path);
    return o && o->text ? o->text->text : "<no text at " + path + ">";
}

}  // namespace cc::test
