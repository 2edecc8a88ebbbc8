#pragma once
// AudioSource: an object's own audio player outside the sound controller (a ticking clock, a
// jingle of a screen), {"type": "AudioSource", "clip": "Audio/Effects/spin", "volume": 1}.
// It plays its clip when its object's button or logic runs "PlayAudio".

#include "game/Game.h"
#include "presentation/audio/AudioPlayer.h"

namespace cc {

class AudioSource : public GameComponent {
public:
    AudioPlayer player;

    bool Play() { return player.Play(game()); }
    bool onAction(std::string_view action, GameObject& source) override;
};

// SoundStatus: each time its object becomes active, the object's AudioSource is enabled when
// "sound_on" is not 0 and disabled otherwise.
class SoundStatus : public GameComponent {
public:
    void onEnable() override;
};

}  // namespace cc
