#pragma once
// Pointer and back-key input. Mouse and touch both arrive as one pointer, in canvas coordinates.
// The platform queues events between frames; at the start of each frame the engine takes them
// up to the next press or release, so a press and its release never fall in the same frame.

#include <deque>

#include "engine/Math.h"

namespace cc {

class Input {
public:
    // Queued by the platform or a scripted player.
    void pointerDown(Vec2 canvas) { queue_.push_back({Kind::Down, canvas}); }
    void pointerMove(Vec2 canvas) { queue_.push_back({Kind::Move, canvas}); }
    void pointerUp(Vec2 canvas) { queue_.push_back({Kind::Up, canvas}); }
    void backKey() { queue_.push_back({Kind::Back, {}}); }

    // This frame.
    bool pressed() const { return pressed_; }
    bool released() const { return released_; }
    bool held() const { return held_; }
    bool backPressed() const { return back_; }
    Vec2 position() const { return position_; }

    bool hasQueuedEvents() const { return !queue_.empty(); }
    void clear() {
        queue_.clear();
        pressed_ = released_ = held_ = back_ = false;
    }

    // Called by the engine at the start of a frame.
    void beginFrame() {
        pressed_ = released_ = back_ = false;
        while (!queue_.empty()) {
            const Event e = queue_.front();
            queue_.pop_front();
            if (e.kind == Kind::Back) {
                back_ = true;
                continue;
            }
            position_ = e.at;
            if (e.kind == Kind::Down) {
                pressed_ = held_ = true;
                break;
            }
            if (e.kind == Kind::Up) {
                released_ = true;
                held_ = false;
                break;
            }
        }
    }

private:
    enum class Kind { Down, Move, Up, Back };
    struct Event {
        Kind kind;
        Vec2 at;
    };
    std::deque<Event> queue_;
    Vec2 position_{};
    bool pressed_ = false, released_ = false, held_ = false, back_ = false;
};

}  // namespace cc
