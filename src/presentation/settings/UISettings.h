#pragma once
// The board's pause controls. UISettings is the settings button of the play scene's top bar
// ("CanvasUp/Group/Settings"); the back key on the board does the same through SettingsClick.
// UISettingsPopup is the pause popup ("SettingsPopup"): continue, replay, back to the map and
// give up, with the sound and music switches.

#include "game/Game.h"

namespace cc {

// Opens the pause popup when the board waits for a swap, no tutorial step is on screen and no
// move is running (then not even the click sound plays); the selected booster is cancelled.
void SettingsClick(Game& game);

class UISettings : public GameComponent {
public:
    void SettingsClick() { cc::SettingsClick(game()); }
    bool onAction(std::string_view action, GameObject& source) override;
};

class UISettingsPopup : public GameComponent {
public:
    std::string toMap = "Map";  // the scene the map and replay buttons change to

    void CloseButtonClick();
    void GoToMap();
    void Replay();
    void OpenLevelFailed();
    void ButtonClickAudio();
    bool onAction(std::string_view action, GameObject& source) override;
};

}  // namespace cc
