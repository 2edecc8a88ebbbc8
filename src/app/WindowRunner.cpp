/*
 * Runs the real-time loop: each pass reads events, steps the game by the measured and clamped
 * time, draws, presents and then waits if the frame was short.
 */
#include "app/WindowRunner.h"

#include <SDL.h>

#include <algorithm>

namespace cc::app {

int runWindow(GameHost& host, const AppOptions& o) {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double gameTime = 0;
    int status = 0;
    for (std::uint64_t frame = 1;; ++frame) {
        host.pollEvents();
        if (host.quitRequested()) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        // The first frame has no predecessor to measure from, so it counts as a sixtieth of a
        // second.
        double dt = frame == 1 ? 1.0 / 60.0 : static_cast<double>(now - last) / freq;
        dt = std::clamp(dt, 0.0, 0.1);
        last = now;
        gameTime += dt;
        // Decided before drawing, so the last frame is still drawn, saved if asked for, and
        // presented.
        const bool final = (o.frames && frame >= *o.frames) || (o.seconds && gameTime >= *o.seconds);
        host.frame(dt, true);
        if (final && !o.screenshot.empty()) {
            if (host.window().saveScreenshot(o.screenshot)) host.log().write("Screenshot: wrote " + o.screenshot.string());
            else status = 1;
        }
        host.window().present();
        if (final) break;
        // Without vsync (some virtual displays) keep to about 60 frames a second.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
        // SDL_Delay takes whole milliseconds: after 6 ms of work, 10.39 ms remain and it waits 10.
        if (spent < 1.0 / 61.0) SDL_Delay(static_cast<Uint32>((1.0 / 61.0 - spent) * 1000));
    }
    return status;
}

}  // namespace cc::app
