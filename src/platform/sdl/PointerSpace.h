#pragma once
// How pointer positions reach the canvas: mouse events come in window points, touch events as
// fractions of the window; the drawable may have more pixels than the window has points (high
// density), and the canvas is letterboxed inside the drawable.

#include "engine/Letterbox.h"
#include "engine/Math.h"

namespace cc {

struct PointerSpace {
    Vec2 windowSize{1080, 1920};  // points
    Vec2 outputSize{1080, 1920};  // pixels

    Letterbox letterbox() const { return Letterbox::fit(outputSize.x, outputSize.y); }
    Vec2 fromWindowPoint(Vec2 p) const {
        const float sx = windowSize.x > 0 ? outputSize.x / windowSize.x : 1;
        const float sy = windowSize.y > 0 ? outputSize.y / windowSize.y : 1;
        return letterbox().outputToCanvas({p.x * sx, p.y * sy});
    }
    Vec2 fromTouch(Vec2 fraction) const {
        return letterbox().outputToCanvas({fraction.x * outputSize.x, fraction.y * outputSize.y});
    }
};

}  // namespace cc
