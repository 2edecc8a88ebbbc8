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
#include "engine/TweenCall.h"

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
    // The fields every tween phase reads of a running tween come first: the first 64 bytes and
    // the test of onUpdate right after them (the phase visits every live tween in each frame it
    // runs: two neighbouring cache lines of a slot, where the fields were spread over four).
    ObjectId target;  // invalid: a value tween bound to nothing
    Nanos duration = 0;
    int loops = 1;     // -1: forever
    TweenKind kind = TweenKind::Value;
    Ease curve = Ease::Linear;
    LoopType loopType = LoopType::Restart;
    bool local = false;
    bool begun = false;  // bookkeeping
    bool over = false;   // bookkeeping: finished or killed, so a pass tests one flag
    // Bookkeeping: begun and still running as a linear tween of one run with a live target and no
    // onUpdate that moves within the parent, scales or turns, so that a pass only works out that
    // value (most visits are to falling, swapping and shrinking pieces). Cleared when it ends and
    // whenever a setting reaches it.
    bool plain = false;
    Vec3 from{}, to{};
    Nanos startsAt = 0;  // bookkeeping: created + delay, kept by the engine when either is set
    Nanos endsAt = 0;    // bookkeeping: the end of the last loop (INT64_MAX: never), likewise
    std::function<void(float)> onUpdate;  // Value: the current value; others: eased progress

    bool recursive = true;
    bool explicitFrom = false;  // `from` was given; otherwise it is read when the tween begins
    bool finished = false, killed = false;  // bookkeeping
    Nanos created = 0, delay = 0;
    Vec3 punch{};
    float fromValue = 0, toValue = 0;
    int vibrato = 10;
    std::uint64_t serial = 0;  // bookkeeping
    std::function<void()> onStart, onComplete;
    // The same callbacks when the lambda given fits in the slot; a tween holds at most one form
    // of each (the setters clear the other).
    TweenCall startCall, completeCall;
    std::vector<Vec3> path;
    std::string id;
    // Bookkeeping.
    std::vector<float> pathLengths;  // cumulative, filled when a path tween begins
    std::vector<float> baseAlphas;   // Fade: alphas at the start, per faded part

    // Back to a default tween for the reuse of its slot, keeping the buffers of the vectors (the
    // engine recycles slots every frame, where assigning a whole default tween costs 4x more).
    // A field added above is reset here too.
    void reset() {
        target = {};
        duration = 0;
        loops = 1;
        kind = TweenKind::Value;
        curve = Ease::Linear;
        loopType = LoopType::Restart;
        local = false;
        begun = over = plain = false;
        from = to = Vec3{};
        startsAt = endsAt = 0;
        recursive = true;
        explicitFrom = false;
        finished = killed = false;
        created = delay = 0;
        punch = Vec3{};
        fromValue = toValue = 0;
        vibrato = 10;
        serial = 0;
        onUpdate = nullptr;
        onStart = nullptr;
        onComplete = nullptr;
        startCall.clear();
        completeCall.clear();
        path.clear();
        id.clear();
        pathLengths.clear();
        baseAlphas.clear();
    }
};

}  // namespace cc
