#pragma once
// The game without a window, in virtual time: frames of 1/60 s as fast as the machine runs
// them, for --frames N or --seconds T. Only the last frame is drawn, and only when a screenshot
// is asked for (its particles are stepped through every frame so it shows what a window would).

#include "app/AppOptions.h"
#include "app/GameHost.h"

namespace cc::app {

constexpr double kHeadlessFrame = 1.0 / 60.0;

int runHeadless(GameHost& host, const AppOptions& options);

}  // namespace cc::app
