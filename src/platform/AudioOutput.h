#pragma once
// Sound output: short effects with volume and pitch under a master volume, and one music stream
// with its own volume that the master volume does not touch (effects and music switch apart).
// Clips are given as files resolved from their resource paths. Without a device it plays nothing.

#include <string>

namespace cc {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Plays an effect once; false when it could not be played.
    virtual bool playEffect(const std::string& file, float volume, float pitch) = 0;
    virtual void playMusic(const std::string& file, float volume, bool loop) = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void stopMusic() = 0;
    // The volume of every effect, playing or to come; music keeps its own.
    virtual void setMasterVolume(float volume) = 0;
    // Focus loss and return.
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
};

}  // namespace cc
