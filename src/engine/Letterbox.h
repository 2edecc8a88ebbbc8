#pragma once
// Where the portrait canvas (1080 x 1920 logical pixels, origin at the centre, y up) sits in a
// window's drawable area of any size: scaled to fit whole, centred, with bars on the other axis.
// It maps canvas points to output pixels (origin top left, y down) and back, so drawing and
// pointer input agree exactly.

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace cc {

struct Letterbox {
    float scale = 1;              // output pixels per canvas pixel
    float left = 0, top = 0;      // the canvas's top left corner in output pixels
    float width = Camera::canvasWidth, height = Camera::canvasHeight;  // its size in output pixels

    static Letterbox fit(float outputWidth, float outputHeight) {
        Letterbox lb;
        if (outputWidth <= 0 || outputHeight <= 0) return lb;
        lb.scale = std::min(outputWidth / Camera::canvasWidth, outputHeight / Camera::canvasHeight);
        lb.width = Camera::canvasWidth * lb.scale;
        lb.height = Camera::canvasHeight * lb.scale;
        lb.left = (outputWidth - lb.width) * 0.5f;
        lb.top = (outputHeight - lb.height) * 0.5f;
        return lb;
    }

    Vec2 canvasToOutput(Vec2 c) const {
        return {left + (c.x + Camera::canvasWidth * 0.5f) * scale, top + (Camera::canvasHeight * 0.5f - c.y) * scale};
    }
    Vec2 outputToCanvas(Vec2 o) const {
        return {(o.x - left) / scale - Camera::canvasWidth * 0.5f, Camera::canvasHeight * 0.5f - (o.y - top) / scale};
    }
    // The transform from canvas pixels to output pixels.
    Affine canvasTransform() const {
        Affine m;
        m.a = scale;
        m.d = -scale;
        m.tx = left + Camera::canvasWidth * 0.5f * scale;
        m.ty = top + Camera::canvasHeight * 0.5f * scale;
        return m;
    }
    // The transform from world units to output pixels through the camera.
    Affine worldTransform(const Camera& camera) const {
        const float ppu = camera.pixelsPerUnit();
        Affine toCanvas;
        toCanvas.a = ppu;
        toCanvas.d = ppu;
        toCanvas.tx = -camera.position.x * ppu;
        toCanvas.ty = -camera.position.y * ppu;
        return toCanvas.then(canvasTransform());
    }
};

}  // namespace cc
