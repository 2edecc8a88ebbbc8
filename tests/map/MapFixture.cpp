/*
 * Sets up a new headless game for a test and plays it by touch: a path is looked up as an object,
 * its middle becomes a canvas point, and that point is fed to the pointer with frames run in
 * between.
 */
#include "map/MapFixture.h"

#include <fstream>
#include <sstream>

#include "presentation/flow/SceneFlow.h"

namespace cc::test {

// The level files go into the store before the game is built on it. A test may call this again to
// start over with a new game.
void MapFixture::SetUp() {
    store = sourceResources();
    for (int level : {1, 2, 7, 10, 12, 20}) addLevel(level);
    tg = std::make_unique<TestGame>(3, store);
    tg->parts.device->reachable = true;
}

void MapFixture::addLevel(int level) {
    std::ifstream in(fixturesDir() / "levels" / "basic.json");
    std::stringstream text;
    text << in.rdbuf();
    store->put(ResourceKind::Text, "Levels/" + std::to_string(level), text.str());
}

bool MapFixture::popup(const std::string& name) {
    GameObject* o = find("Canvas/PopUps/" + name + "(Clone)");
    return o && o->activeInHierarchy();
}

void MapFixture::enterMap() {
    game().scenes.load("Map");
    tg->runFrames(3);
}

void MapFixture::tapObject(GameObject& o) {
    const Vec3 at = o.transformPoint({0, 0, 0});
    // Canvas objects already give canvas coordinates; world objects must go through the camera.
    const Vec2 canvas = o.space() == Space::Canvas ? at.xy() : game().camera.worldToCanvas(at);
    game().input.pointerDown(canvas);
    tg->runFrames(1);
    game().input.pointerUp(canvas);
    tg->runFrames(1);
}

void MapFixture::tap(const std::string& path) {
    GameObject* o = find(path);
    ASSERT_NE(o, nullptr) << path;
    tapObject(*o);
}

}  // namespace cc::test
