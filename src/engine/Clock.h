#pragma once
// The engine clock: the time of the running game, advanced once per frame by the main loop
// (real time in a window, virtual time headless). Game logic reads time only from here.
//
// Time is kept in whole nanoseconds so that a run of frames adds up exactly the same whether it
// is stepped one frame at a time or jumped over at once: waits and tween ends compare integers.

#include <cstdint>

namespace cc {

using Nanos = std::int64_t;

constexpr Nanos toNanos(double seconds) {
    return static_cast<Nanos>(seconds * 1e9 + (seconds >= 0 ? 0.5 : -0.5));
}
constexpr double toSeconds(Nanos ns) { return static_cast<double>(ns) * 1e-9; }

class Clock {
public:
    // The fixed-rate step of physics-like work, in seconds.
    static constexpr double fixedDelta = 0.02;
    static constexpr Nanos fixedDeltaNs = toNanos(fixedDelta);

    // Seconds since the game started, at the start of the current frame.
    double time() const { return toSeconds(now_); }
    Nanos nowNs() const { return now_; }
    // Seconds between the previous frame and this one.
    double deltaTime() const { return toSeconds(delta_); }
    Nanos deltaNs() const { return delta_; }
    // Frames begun so far; the first frame is 1.
    std::uint64_t frameCount() const { return frames_; }
    // Time of the latest fixed step.
    double fixedTime() const { return toSeconds(fixed_); }
    Nanos fixedNs() const { return fixed_; }

    // Begins the next frame `dt` nanoseconds after the previous one (dt may be 0).
    void beginFrame(Nanos dt) {
        delta_ = dt < 0 ? 0 : dt;
        now_ += delta_;
        ++frames_;
    }
    // Skips `frames` whole frames of `dt` each without running them (virtual time only).
    void skipFrames(std::uint64_t frames, Nanos dt) {
        now_ += static_cast<Nanos>(frames) * dt;
        frames_ += frames;
        // Their fixed steps go with them (frames are only skipped while nothing takes fixed steps);
        // counting them out one by one in the next frame would take as long as a long jump spans.
        if (fixed_ + fixedDeltaNs <= now_) fixed_ += (now_ - fixed_) / fixedDeltaNs * fixedDeltaNs;
    }
    // True while a fixed step is due in this frame; advanceFixed() consumes it.
    bool fixedStepDue() const { return fixed_ + fixedDeltaNs <= now_; }
    void advanceFixed() { fixed_ += fixedDeltaNs; }

private:
    Nanos now_ = 0;
    Nanos delta_ = 0;
    Nanos fixed_ = 0;
    std::uint64_t frames_ = 0;
};

}  // namespace cc
