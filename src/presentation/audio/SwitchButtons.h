#pragma once
// The sound and music switches of the settings popups. SpriteSwapper shows one of two pictures
// on its button; SoundButton and MusicButton hold the switch state. One press of a switch
// ("Toggle") flips its stored setting once and its picture once, so the picture always shows
// the stored state.

#include <string>

#include "game/Game.h"

namespace cc {

class SpriteSwapper : public GameComponent {
public:
    std::string enabledSprite, disabledSprite;
    bool m_swapped = false;  // false: the enabled picture shows

    void SwapSprite();
    bool IsEnabled() const { return m_swapped; }

private:
    Sprite* image() const { return gameObject().sprite.get(); }
};

// The effects switch: turning it off sets the master output volume to 0 (music keeps playing).
class SoundButton : public GameComponent {
public:
    SpriteSwapper* m_spriteSwapper = nullptr;  // on the same object, lives as long as this
    bool m_on = false;

    // At creation: reads "sound_on" and shows the disabled picture when it is off.
    void create();
    void Toggle();
    void ToggleSprite();
    bool onAction(std::string_view action, GameObject& source) override;
};

// The music switch: sets the volume of the scene's "BackgroundMusic".
class MusicButton : public GameComponent {
public:
    SpriteSwapper* m_spriteSwapper = nullptr;
    bool m_on = false;

    void create();
    void Toggle();
    void ToggleSprite();
    bool onAction(std::string_view action, GameObject& source) override;
};

}  // namespace cc
