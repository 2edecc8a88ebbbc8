#pragma once
// Audio output that plays nothing and remembers what it was asked to play, for tests. A headless
// run that no one inspects (the bench, the bot, a long soak) makes it with `keepEffects` off: a
// cascade asks for several sounds a move, and a record of every one grows without bound.

#include <cstddef>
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
    explicit SilentAudio(bool keepEffects = true) : keepEffects_(keepEffects) {}

    bool playEffect(const std::string& file, float volume, float pitch) override {
        ++effectsPlayed;
        if (keepEffects_) effects.push_back({file, volume, pitch});
        return true;
    }
    void playMusic(const std::string& file, float volume, bool loop) override {
        music = file;
        musicVolume = volume;
        musicLoop = loop;
        musicPlaying = true;
    }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void stopMusic() override { musicPlaying = false; }
    void setMasterVolume(float volume) override { masterVolume = volume; }
    void pauseAll() override { paused = true; }
    void resumeAll() override { paused = false; }

    std::vector<Effect> effects;  // empty unless kept
    std::size_t effectsPlayed = 0;
    std::string music;
    float musicVolume = 0, masterVolume = 1;
    bool musicLoop = false, musicPlaying = false, paused = false;

private:
    bool keepEffects_;
};

}  // namespace cc
