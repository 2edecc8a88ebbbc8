#pragma once
// The colour-blind switch of both settings popups (the map's and the board's pause popup). Its
// picture shows the stored setting "colorblind_on" through a SpriteSwapper on the same object, as
// the sound switches do; a press flips the setting, and the pieces of a board on screen take or
// lose their colour symbols at once.

#include "game/Game.h"

namespace cc {

class SpriteSwapper;

// Stores the setting and brings the pieces of the board on screen (if any) in line with it.
void SetColourBlindSymbols(Game& game, bool on);

class ColourBlindButton : public GameComponent {
public:
    SpriteSwapper* m_spriteSwapper = nullptr;  // on the same object, lives as long as this
    bool m_on = false;

    // At creation: reads the setting and shows the disabled picture when it is off.
    void create();
    void Toggle();
    bool onAction(std::string_view action, GameObject& source) override;
};

}  // namespace cc
