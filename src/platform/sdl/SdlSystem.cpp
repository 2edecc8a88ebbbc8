/*
 * Starts SDL, SDL_image and SDL_ttf in that order and shuts them down in reverse. Each flag
 * records a library that started, so the destructor is right after a partial start. ok_ is set
 * last and stays false if SDL or SDL_ttf fails.
 */
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace cc {

SdlSystem::SdlSystem(bool headless, Log& log) : headless_(headless) {
    if (headless) {
        // Normal priority: SDL_VIDEODRIVER=offscreen or SDL_AUDIODRIVER=disk in the environment win.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Linear filtering for textures created from now on.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // the back button arrives as a key
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error_ = std::string("SDL could not start: ") + SDL_GetError();
        log.write(error_);
        return;
    }
    sdl_ = true;
    image_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    // Missing PNG support is logged but does not stop the start.
    if (!image_) log.write(std::string("SDL_image: no PNG support (") + IMG_GetError() + ")");
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf could not start: ") + TTF_GetError();
        log.write(error_);
        return;
    }
    ttf_ = true;
    ok_ = true;
}

SdlSystem::~SdlSystem() {
    if (ttf_) TTF_Quit();
    if (image_) IMG_Quit();
    if (sdl_) SDL_Quit();
}

}  // namespace cc
