#pragma once
// An audio player: plays clips one-shot at its volume and pitch through the platform's sound
// output, overlapping whatever it already plays. A disabled player plays nothing. A clip is a
// resource path ("Audio/Effects/swap"); an empty clip plays nothing.

#include <string>
#include <string_view>

namespace cc {

class Game;

using AudioClip = std::string;

class AudioPlayer {
public:
    float volume = 1;
    float pitch = 1;
    bool enabled = true;
    AudioClip clip;  // the player's own clip, for players that carry one

    // False when nothing was played (disabled, no clip, missing file, no output).
    bool PlayOneShot(Game& game, std::string_view clipPath) const;
    bool Play(Game& game) const { return PlayOneShot(game, clip); }
};

}  // namespace cc
