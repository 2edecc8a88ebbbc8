// The list of the program's modes. A mode for people who make the game is one more line here.

#include "app/ModeRegistry.h"
#include "app/PlayMode.h"

namespace cc::app {

void registerModes(ModeRegistry& registry) {
    registry.setDefault(std::make_unique<PlayMode>());
}

}  // namespace cc::app
