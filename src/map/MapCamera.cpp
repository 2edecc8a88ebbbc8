/*
 * Moves the scene camera over the map in three ways: a finger drag, the fling after it, and a
 * timed scroll to the current level. update() handles the first two, fixedUpdate() the third, and
 * all write the same camera position. Only the drag clamps at once; lateUpdate() clamps again,
 * which brings the other two back inside the bounds. A new press cancels both the fling and the
 * timed scroll.
 */
#include "map/MapCamera.h"

#include <algorithm>
#include <cmath>

#include "map/MapRules.h"
#include "presentation/flow/SceneFlow.h"

namespace cc {

namespace {
constexpr float kDragSlop = 24;  // canvas px a finger may wander and still press a button
}

MapCamera* findMapCamera(Game& game) {
    GameObject* root = game.world.find("Map");
    return root ? root->get<MapCamera>() : nullptr;
}

void MapCamera::start() {
    // The zoom rule wants height over width, so the aspect is inverted: 0.5 becomes 2.0 and gives
    // size 8.86.
    Game& g = game();
    const float aspect = g.camera.screenAspect > 0 ? g.camera.screenAspect : Camera::aspect();
    g.camera.orthographicSize = zoomForScreen(1.0 / aspect);
}

void MapCamera::onDestroy() {
    // The next scene starts from the plain view.
    Game& g = game();
    g.camera.position = {0, 0};
    g.camera.orthographicSize = 8;
}

Vec2 MapCamera::position() const { return game().camera.position; }
void MapCamera::setPosition(Vec2 p) { game().camera.position = p; }
float MapCamera::orthographicSize() const { return game().camera.orthographicSize; }

bool MapCamera::overInterface(Vec2 canvasPoint) {
    GameObject* hit = game().hitTest(canvasPoint);
    return hit && hit->space() == Space::Canvas;
}

void MapCamera::update() {
    Game& g = game();
    const Input& in = g.input;
    // Dropping the touch means a finger still down when the popup closes does not resume the drag;
    // a new press is needed.
    if (g.sceneFlow().popupEnabled || !scrolling) {
        touched = false;
        deltaV = {0, 0};
        return;
    }
    if (in.pressed()) {
        touched = true;
        dragged_ = false;
        returning_ = false;
        deltaV = {0, 0};
        _prevPosition = firstV = in.position();
        currentTime = g.clock.time();
    } else if (touched && in.held()) {
        const Vec2 p = in.position();
        // Latches until the next press, so a finger that wanders back to its start still counts as
        // a scroll after release.
        if (std::hypot(p.x - firstV.x, p.y - firstV.y) > kDragSlop) dragged_ = true;
        if (p.x != _prevPosition.x || p.y != _prevPosition.y) {
            // Over a canvas object the view holds still, but _prevPosition below keeps following
            // the finger, so the map does not jump when the finger leaves it.
            if (!overInterface(p)) {
                const Vec3 a = g.camera.canvasToWorld(_prevPosition);
                const Vec3 b = g.camera.canvasToWorld(p);
                // Previous minus current moves the view against the finger, which keeps the map
                // under it.
                setPosition({position().x + (a.x - b.x), position().y + (a.y - b.y)});
                Clamp();
            }
            deltaV = {_prevPosition.x - p.x, _prevPosition.y - p.y};
            _prevPosition = p;
        }
    }
    if (in.released()) touched = false;
    if (!in.held() && !touched && (deltaV.x != 0 || deltaV.y != 0)) {
        const float dt = static_cast<float>(g.clock.deltaTime());
        // The fling loses five times its value per second: at dt 0.02 a deltaV.x of 10 drops to 9
        // and the view moves 9 / 30 = 0.3. The cut-off below ends a decay that would otherwise
        // only approach zero.
        deltaV = {deltaV.x - deltaV.x * dt * 5, deltaV.y - deltaV.y * dt * 5};
        if (std::fabs(deltaV.x) < 0.01f && std::fabs(deltaV.y) < 0.01f) deltaV = {0, 0};
        setPosition({position().x + deltaV.x / 30, position().y + deltaV.y / 30});
    }
}

// Keeps the view's edges, not just its centre, inside: with x bounds 0 to 10 and a view 4 wide, x
// stays within 2 to 8. If the view is larger than the bounds, the maximum side wins because it is
// applied last.
void MapCamera::Clamp() {
    const float h = 2 * orthographicSize();
    const float w = h * Camera::aspect();
    Vec2 p = position();
    p.x = std::max(p.x, Bounds.minX + w / 2);
    p.x = std::min(p.x, Bounds.maxX - w / 2);
    p.y = std::max(p.y, Bounds.minY + h / 2);
    p.y = std::min(p.y, Bounds.maxY - h / 2);
    setPosition(p);
}

// Clamping comes first so the button is judged by the final position of the frame. It shows again
// at a distance of exactly 5.
void MapCamera::lateUpdate() {
    Clamp();
    if (GameObject* button = foundTarget.get())
        button->setActive(!(std::fabs(position().x - cameraOnTarget) < 5));
}

// Clears deltaV so that a running fling does not pull against the scroll.
void MapCamera::FoundTarget() {
    returning_ = true;
    returnT_ = 0;
    returnFrom_ = position();
    deltaV = {0, 0};
}

// Moves x linearly over about one second and leaves y alone: from 0 to 40, t = 0.25 puts the view
// at 10.
void MapCamera::fixedUpdate() {
    if (!returning_) return;
    returnT_ += static_cast<float>(Clock::fixedDelta);
    // The step that takes t past 1 lands on the target (the interpolation stops at its end).
    const float t = std::min(returnT_, 1.0f);
    setPosition({returnFrom_.x + (cameraOnTarget - returnFrom_.x) * t, position().y});
    if (returnT_ > 1) returning_ = false;
}

}  // namespace cc
