#pragma once
// Turns SDL events into the engine's input: the left mouse button and the first finger down are
// one pointer (press, move, release) in canvas coordinates through the letterbox; Escape and the
// Android back button are the back key; losing the window's focus (or going to the background
// on a phone) pauses the game's audio and lets go of a held pointer; closing the window asks the
// device to quit.

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/sdl/PointerSpace.h"

union SDL_Event;

namespace cc {

class Engine;

class SdlInput {
public:
    explicit SdlInput(Engine& engine) : engine_(engine) {}

    // Feeds one event; false when it meant nothing to the game.
    bool handle(const SDL_Event& event, const PointerSpace& space);
    // The app goes to the background or is closed (true), or comes back (false).
    std::function<void(bool paused)> onPause;
    // Offered the back key first (a popup on screen answers it); true when it was taken, so the
    // game does not see it.
    std::function<bool()> onBack;

private:
    void release();

    Engine& engine_;
    bool mouseHeld_ = false;
    std::optional<std::int64_t> finger_;  // the finger that is the pointer
    Vec2 last_{};
};

}  // namespace cc
