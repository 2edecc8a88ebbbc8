/*
 * Steps the host frame by frame until the count is reached or the game quits, returning 1 only
 * when a picture cannot be saved.
 */
#include "app/HeadlessRunner.h"

#include <cmath>
#include <limits>

namespace cc::app {

int runHeadless(GameHost& host, const AppOptions& o) {
    std::uint64_t frames = o.frames.value_or(std::numeric_limits<std::uint64_t>::max());
    // With both limits the shorter wins. Rounding up covers a part frame, while 1e-9 keeps
    // division error from adding one: 0.5 s gives 30 frames, 0.51 s gives 31.
    if (o.seconds) frames = std::min<std::uint64_t>(frames, static_cast<std::uint64_t>(std::ceil(*o.seconds / kHeadlessFrame - 1e-9)));
    frames = std::max<std::uint64_t>(frames, 1);
    const bool shot = !o.screenshot.empty();
    for (std::uint64_t frame = 1; frame <= frames; ++frame) {
        host.pollEvents();
        if (host.quitRequested()) break;
        const bool final = frame == frames;
        host.frame(kHeadlessFrame, shot && final, shot);
        if (final && shot) {
            if (!host.window().saveScreenshot(o.screenshot)) return 1;
            host.log().write("Screenshot: wrote " + o.screenshot.string());
        }
    }
    // A game that quits itself early still leaves a picture of where it stood.
    if (shot && !host.lastFrameDrawn()) {
        host.frame(0, true, true);
        if (!host.window().saveScreenshot(o.screenshot)) return 1;
    }
    return 0;
}

}  // namespace cc::app
