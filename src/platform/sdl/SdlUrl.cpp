/*
 * Passes the address to SDL_OpenURL and logs the error when it fails.
 */
#include "platform/sdl/SdlUrl.h"

#include <SDL.h>

namespace cc {

void openUrlWithSdl(const std::string& url, Log& log) {
    if (SDL_OpenURL(url.c_str()) != 0) log.write(std::string("Device: could not open ") + url + " (" + SDL_GetError() + ")");
}

}  // namespace cc
