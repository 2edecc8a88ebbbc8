#pragma once
// SDL for one run of the game: the video and event systems, SDL_image and SDL_ttf, and the hints
// that make drawing smooth. Headless, it asks for the dummy video and audio drivers and the
// software renderer (unless the environment names others) and leaves signals alone, so a busy
// loop can still be stopped. Audio is opened separately by SdlAudio: no sound device is no error.

#include <string>

#include "platform/Log.h"

namespace cc {

class SdlSystem {
public:
    SdlSystem(bool headless, Log& log);
    ~SdlSystem();
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    bool headless() const { return headless_; }

private:
    bool ok_ = false, sdl_ = false, image_ = false, ttf_ = false;
    bool headless_;
    std::string error_;
};

}  // namespace cc
