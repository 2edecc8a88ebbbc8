#pragma once
// Sound on SDL_mixer: effects on a pool of channels, each with its own volume and pitch, a
// master volume over the effects, and one music stream with its own volume that the master
// leaves alone (the sound switch silences effects, never music). Clips are loaded once and kept. Without a sound
// device the game plays silently: one log line at start, and every call does nothing.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/AudioOutput.h"
#include "platform/Log.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace cc {

class SdlAudio : public AudioOutput {
public:
    explicit SdlAudio(Log& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False when there is no sound device (silent play).
    bool available() const { return open_; }

    bool playEffect(const std::string& file, float volume, float pitch) override;
    void playMusic(const std::string& file, float volume, bool loop) override;
    void setMusicVolume(float volume) override;
    void stopMusic() override;
    void setMasterVolume(float volume) override;
    void pauseAll() override;
    void resumeAll() override;

    bool paused() const { return paused_; }
    // What the mixer plays music at, 0..1 (0 without a device).
    float musicOutputVolume() const;

private:
    struct Pitched {
        std::vector<std::int16_t> samples;  // owned here: the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* clip(const std::string& file);
    Mix_Chunk* pitched(const std::string& file, Mix_Chunk* original, float pitch);
    void applyMusicVolume();

    Log& log_;
    bool subsystem_ = false, open_ = false, paused_ = false, pitchable_ = false;
    int channels_ = 2;
    float master_ = 1, music_ = 1;
    std::map<std::string, Mix_Chunk*> clips_;  // nullptr: could not be loaded (logged once)
    std::map<std::pair<std::string, int>, Pitched> pitched_;
    Mix_Music* musicStream_ = nullptr;
    std::string musicFile_;
};

}  // namespace cc
