// The list of the program's modes. A mode for people who make the game is one more line here.

#include "app/BoardRunnerMode.h"
#include "app/ModeRegistry.h"
#include "app/PlayMode.h"
#include "app/ScreenshotAllMode.h"
#include "app/StartupProbeMode.h"
#include "app/ValidateLevelMode.h"

namespace cc::app {

void registerModes(ModeRegistry& registry) {
    registry.add(std::make_unique<ValidateLevelMode>());
    registry.add(std::make_unique<BoardRunnerMode>());
    registry.add(std::make_unique<ScreenshotAllMode>());
    registry.add(std::make_unique<StartupProbeMode>());
    registry.setDefault(std::make_unique<PlayMode>());
}

}  // namespace cc::app
