#pragma once
// The game in its window, in real time: events, one frame per screen refresh (at most 60 a
// second when the display does not pace us), drawing, until the window closes, the game quits,
// or --frames / --seconds are used up. A long stall (a dragged window, a native popup) counts as
// a tenth of a second, so the game never jumps ahead.

#include "app/AppOptions.h"
#include "app/GameHost.h"

namespace cc::app {

int runWindow(GameHost& host, const AppOptions& options);

}  // namespace cc::app
