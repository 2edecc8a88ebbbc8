/*
 * Hands a screen name to the game's analytics object, looked up at each call.
 */
#include "presentation/ScreenReports.h"

#include "game/Game.h"

namespace cc {

void reportScreen(Game& game, const std::string& screenName) {
    if (ScreenReports* analytics = game.analytics()) analytics->ChangeScreen(screenName);
}

}  // namespace cc
