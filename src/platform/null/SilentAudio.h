/*
 * Turns audio calls into plain state: effects pile up in a list in the order they were asked for,
 * while music is a single slot that each new track overwrites. Volumes are stored as given,
 * without being multiplied together.
 */
#pragma once
// Audio output that plays nothing and remembers what it was asked to play, for tests.

#include <string>
#include <vector>

#include "platform/AudioOutput.h"

namespace cc {

class SilentAudio : public AudioOutput {
public:
    struct Effect {
        std::string file;
        float volume, pitch;
    };
    bool playEffect(const std::string& file, float volume, float pitch) override {
        effects.push_back({file, volume, pitch});
        // Reports success for whatever file is named, without looking for it.
        return true;
    }
    void playMusic(const std::string& file, float volume, bool loop) override {
        music = file;
        musicVolume = volume;
        musicLoop = loop;
        musicPlaying = true;
    }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    // The file name, volume and loop flag stay, so the last track can still be read after
    // stopping.
    void stopMusic() override { musicPlaying = false; }
    void setMasterVolume(float volume) override { masterVolume = volume; }
    // Separate from musicPlaying, which stays true while paused.
    void pauseAll() override { paused = true; }
    void resumeAll() override { paused = false; }

    std::vector<Effect> effects;
    std::string music;
    float musicVolume = 0, masterVolume = 1;
    bool musicLoop = false, musicPlaying = false, paused = false;
};

}  // namespace cc
