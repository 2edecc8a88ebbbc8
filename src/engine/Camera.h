#pragma once
// The scene camera: an orthographic view of the world onto the portrait canvas. The canvas is
// 1080 x 1920 logical pixels with its origin at the centre and y up; the window letterboxes it.
// With the default half-height of 8 units one board unit is 120 pixels (a 0.96 cell ~115 px).

#include "engine/Math.h"

namespace cc {

struct Camera {
    static constexpr float canvasWidth = 1080;
    static constexpr float canvasHeight = 1920;

    Vec2 position{0, 0};
    float orthographicSize = 8;      // half the visible height, in world units
    float screenAspect = canvasWidth / canvasHeight;  // of the window, for zoom rules

    // Width over height of what the camera shows (the canvas).
    static constexpr float aspect() { return canvasWidth / canvasHeight; }
    float pixelsPerUnit() const { return canvasHeight / (2 * orthographicSize); }
    Vec3 canvasToWorld(Vec2 canvas) const {
        const float ppu = pixelsPerUnit();
        return {position.x + canvas.x / ppu, position.y + canvas.y / ppu, 0};
    }
    Vec2 worldToCanvas(Vec3 world) const {
        const float ppu = pixelsPerUnit();
        return {(world.x - position.x) * ppu, (world.y - position.y) * ppu};
    }
};

}  // namespace cc
