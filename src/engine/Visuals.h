#pragma once
// The visual parts an object may carry. They are plain data: the game's logic sets them, the
// renderer (when there is one) draws them, and headless they simply exist undrawn.
// Sizes are in the units of the object's space: board units in the world, logical pixels on a
// canvas (1080 x 1920, origin at the centre, y up).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/SharedText.h"
#include "engine/TouchPart.h"

namespace cc {

enum class FillMethod : std::uint8_t { None, Horizontal, Vertical, Radial360 };

// A picture: a sprite in the world or an image on a canvas, optionally partly filled.
struct Sprite {
    SharedText image;        // resource path, e.g. "Prefabs/Cookies/blue"; copies share it
    Color color;             // tint and alpha
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};  // 0,0 = bottom left
    bool visible = true;
    bool flipX = false, flipY = false;
    // A canvas picture that catches touches (panels, dim backgrounds). It tells its object when
    // it changes, for the hit test's count of touch targets; reads and writes as a bool.
    TouchFlag raycastTarget = false;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;        // 0..1
    int fillOrigin = 0;          // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 top
    bool fillClockwise = true;
    bool sliced = false;         // nine-slice: corners keep their size when stretched
    float sliceBorder = 0;       // in pixels of the drawn size
};

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class TextEffect : std::uint8_t { None, Outline, Shadow };

// A line or block of text in the packaged font.
struct Text {
    std::string text;
    std::string font = "Fonts/Quicksand-Bold";
    float size = 48;              // in the object's units (logical pixels on a canvas)
    Color color;
    TextAlign align = TextAlign::Center;
    Vec2 box{0, 0};               // wrap width and height; 0 = one line, no wrap
    bool gradient = false;        // vertical gradient from gradientTop to gradientBottom
    Color gradientTop, gradientBottom;
    TextEffect effect = TextEffect::None;
    Color effectColor{0, 0, 0, 0.6f};
    float effectSize = 3;
    bool visible = true;
};

// A touch target that runs a named action when pressed and released over it.
struct Button {
    std::string action;
    Vec2 size{0, 0};             // 0: the size of the object's sprite
    bool interactable = true;
    float pressedScale = 0.93f;  // squash while held, for feedback
};

// A touch target in the world (pieces): the hit test finds it under the pointer.
struct Collider {
    Vec2 size{1, 1};
};

// Children are drawn clipped to this rectangle around the object.
struct Mask {
    Vec2 size{0, 0};
};

// A particle emitter. Particles are visual only: they are simulated while drawing, never in
// headless play, and draw from their own generator so the game's randomness is untouched.
struct ParticleEmitter {
    std::string image = "Particles/dot";
    float rate = 0;            // particles per second while playing
    int burst = 0;             // particles emitted at once when played
    float lifetime = 1;        // seconds
    float speed = 1;           // units per second
    float speedJitter = 0.3f;  // fraction of speed varied per particle
    float direction = 90;      // degrees, 90 = up
    float spread = 360;        // degrees around the direction
    Vec2 gravity{0, 0};        // units per second squared
    Color startColor, endColor{1, 1, 1, 0};
    float startSize = 0.2f, endSize = 0.05f;
    float duration = 1;        // seconds of emission; the system stops after duration + lifetime
    bool loop = false;
    bool playOnStart = true;
    bool worldSpace = true;    // particles stay where they were born when the emitter moves

    struct Particle {
        Vec2 position, velocity;
        float age = 0, life = 1, size0 = 0.2f, spin = 0;
    };
    // Runtime state, kept by the drawing side.
    std::vector<Particle> particles;
    float elapsed = 0, emitDebt = 0;
    bool playing = false;
    std::uint32_t seed = 1;
};

}  // namespace cc
