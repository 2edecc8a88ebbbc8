#pragma once
// MapCamera: the scrolling of the map view. One finger drags the view, a released drag flings on
// and slows down, the view is kept inside `Bounds`, and the button that scrolls back to the
// current level hides while the view is near it. The view is the scene camera; this component
// sits on the map's world root.

#include "engine/Math.h"
#include "game/Game.h"

namespace cc {

struct Rect {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

class MapCamera : public GameComponent {
public:
    MapCamera() : GameComponent(kUpdate | kLateUpdate | kFixedUpdate) {}

    Rect Bounds;                 // designer rectangle the view stays inside
    float cameraOnTarget = 0;    // x of the view at the current level
    Vec2 _prevPosition{}, firstV{}, deltaV{};
    bool touched = false;
    double currentTime = 0;
    bool scrolling = true;       // map scrolling switched on
    bool parallax = true;        // the view's parallax (a visual extra)
    ObjectRef foundTarget;       // the scroll-back button

    void start() override;
    void update() override;
    void lateUpdate() override;
    void fixedUpdate() override;
    void onDestroy() override;

    // The view's place and size.
    Vec2 position() const;
    void setPosition(Vec2 p);
    float orthographicSize() const;
    // Keeps the view inside Bounds.
    void Clamp();
    // Scrolls back to cameraOnTarget (the scroll-back button).
    void FoundTarget();
    // True when the touch in progress (or just ended) moved far enough to be a scroll.
    bool dragged() const { return dragged_; }

private:
    bool overInterface(Vec2 canvasPoint);
    bool returning_ = false;
    float returnT_ = 0;
    Vec2 returnFrom_{};
    bool dragged_ = false;
};

MapCamera* findMapCamera(Game& game);

}  // namespace cc
