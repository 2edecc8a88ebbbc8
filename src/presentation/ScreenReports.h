#pragma once
// What the analytics holder hears about screens: the name of the screen the player now sees
// ("Game Map", "Life Menu", "Level -7 Playing", ...). The analytics work implements it and
// installs it on the Game; until then Game::analytics() is nullptr and nothing is reported.

#include <string>

namespace cc {

class Game;

class ScreenReports {
public:
    virtual ~ScreenReports() = default;
    // A custom event named after the screen, then the "Open_Screen" event with "Screen_Name".
    virtual void ChangeScreen(const std::string& newScreenName) = 0;
};

// Reports a screen when the analytics holder exists; does nothing otherwise.
void reportScreen(Game& game, const std::string& screenName);

}  // namespace cc
