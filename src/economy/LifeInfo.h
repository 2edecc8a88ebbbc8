#pragma once
// Saving the lives when the game goes to the background and taking them back when it returns,
// with the local notification that tells the player the lives are full again.

#include <string_view>

namespace cc {

class Game;

// The message of the notification (the game's own text, spelling included).
inline constexpr std::string_view kFullLivesMessage = "You got full lifes";

// Pause: stores lives, countdown and now, then replaces every pending notification with one for
// the moment the lives are full (after 23 hours when they already are).
void SaveLifeInfo(Game& game);
// Resume: the map's bar takes the stored state back and settles the time away in its next frame;
// pending notifications are cancelled in every case.
void ResumeLifeInfo(Game& game);
// Seconds until the lives are full, as the notification is scheduled (whole seconds).
int fullLivesDelaySeconds(int life, int maxLife, float timer, float recoverySeconds);

}  // namespace cc
