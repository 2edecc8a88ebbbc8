#pragma once
// MapBasics: what the map scene does in this build before the level map exists: at entry the
// map is uncovered, the screen "Game Map" is reported and the level popup reopens by itself for
// `autoPopup`; the back key closes the topmost map popup or offers to quit; the play button
// starts the opened level. The level map work takes these over into its MapScene.

#include <string_view>

#include "game/Game.h"

namespace cc {

class MapBasics : public GameComponent {
public:
    MapBasics() : GameComponent(kUpdate) {}

    float nextTime_quitpopup = 0;  // the back key offers to quit only after this time

    void start() override;
    void update() override;
    // Only input makes this component work, and input always runs its frame.
    bool needsFrame() const override { return false; }
    bool onAction(std::string_view action, GameObject& source) override;

    // The back key on the map.
    void BackKey();
    // Starts the opened level (the plain way to the board).
    void PlayLevel();

private:
    Task AutoPopup(int level);
};

}  // namespace cc
