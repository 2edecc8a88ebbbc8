#pragma once
// A tween: a change of one property of an object over time (move, move along points, rotate,
// scale, punch-scale, shake, fade, fill, or a plain value), with delay, easing, loops, start and
// completion callbacks and an id to stop it by. A tween dies with its target object.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Easing.h"
#include "engine/Math.h"
#include "engine/ObjectId.h"

namespace cc {

enum class TweenKind : std::uint8_t {
    Move,           // position (world, or local when `local` is set)
    MovePath,       // along straight segments through `path`
    Rotate,         // z rotation in degrees (local)
    Scale,          // local scale
    PunchScale,     // scale kicked by `punch` and springing back to where it was
    ShakePosition,  // position jitter of up to `punch`, easing back to where it was
    ShakeRotation,  // z rotation jitter of up to punch.z degrees
    Fade,           // alpha of the object's sprite and text (and its children's with `recursive`)
    Fill,           // fill amount of the object's sprite
    Value,          // a plain number handed to onUpdate
};

enum class LoopType : std::uint8_t { Restart, PingPong };

struct Tween {
    ObjectId target;  // invalid: a value tween bound to nothing
    TweenKind kind = TweenKind::Value;
    Ease curve = Ease::Linear;
    LoopType loopType = LoopType::Restart;
    int loops = 1;     // -1: forever
    bool local = false;
    bool recursive = true;
    Nanos created = 0, delay = 0, duration = 0;
    Vec3 from{}, to{}, punch{};
    float fromValue = 0, toValue = 0;
    int vibrato = 10;
    bool explicitFrom = false;  // `from` was given; otherwise it is read when the tween begins
    std::vector<Vec3> path;
    std::string id;
    std::function<void()> onStart, onComplete;
    std::function<void(float)> onUpdate;  // Value: the current value; others: eased progress

    // Bookkeeping.
    std::uint64_t serial = 0;
    bool begun = false, finished = false, killed = false;
    std::vector<float> pathLengths;  // cumulative, filled when a path tween begins
    std::vector<float> baseAlphas;   // Fade: alphas at the start, per faded part

    // Back to a default tween for the reuse of its slot, keeping the buffers of the vectors (the
    // engine recycles slots every frame, where assigning a whole default tween costs 4x more).
    // A field added above is reset here too.
    void reset() {
        target = {};
        kind = TweenKind::Value;
        curve = Ease::Linear;
        loopType = LoopType::Restart;
        loops = 1;
        local = false;
        recursive = true;
        created = delay = duration = 0;
        from = to = punch = Vec3{};
        fromValue = toValue = 0;
        vibrato = 10;
        explicitFrom = false;
        path.clear();
        id.clear();
        onStart = nullptr;
        onComplete = nullptr;
        onUpdate = nullptr;
        serial = 0;
        begun = finished = killed = false;
        pathLengths.clear();
        baseAlphas.clear();
    }
};

}  // namespace cc
