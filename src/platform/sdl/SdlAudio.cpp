/*
 * Plays effects and music through SDL_mixer once the constructor has opened a device. An effect
 * goes from playEffect to clip, which loads and caches the file, then to pitched when the pitch is
 * not near 1, and at last to a free channel. Music uses a single stream that is replaced when
 * another file is asked for. open_ gates playback, and paused_ makes sounds started during a pause
 * wait for resumeAll.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/PitchShift.h"

namespace cc {

namespace {
constexpr int kChannels = 24;
constexpr std::size_t kMaxPitchedClips = 96;

// Maps 0..1 to SDL_mixer's integer scale of 0 to 128, clamping first: 0.5 gives 64, and 1.7 gives
// 128.
int mixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudio::SdlAudio(Log& log) : log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.write(std::string("Audio: no sound device (") + SDL_GetError() + "); playing silently");
        return;
    }
    // Set before the mixer opens, so the destructor still shuts the subsystem down if
    // Mix_OpenAudio fails.
    subsystem_ = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log_.write(std::string("Audio: no sound device (") + Mix_GetError() + "); playing silently");
        return;
    }
    // The device may differ from what was requested, and loaded clips are converted to its format,
    // so pitched must count frames with the real channel number.
    int freq = 0, ch = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &ch);
    channels_ = ch > 0 ? ch : 2;
    pitchable_ = format == AUDIO_S16SYS;  // the resampler works on 16-bit samples
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (open_) {
        // Playback stops first, then chunks and music are freed while the mixer is still open. The
        // sample buffers in pitched_ outlive their chunks.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (musicStream_) Mix_FreeMusic(musicStream_);
        for (auto& [k, p] : pitched_) Mix_FreeChunk(p.chunk);
        for (auto& [k, c] : clips_)
            if (c) Mix_FreeChunk(c);
        Mix_CloseAudio();
    }
    Mix_Quit();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::clip(const std::string& file) {
    auto it = clips_.find(file);
    // A cached null is returned too, so a file that failed is not read again.
    if (it != clips_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());  // WAV and OGG alike
    if (!c) log_.write("Audio: cannot load " + file + " (" + Mix_GetError() + ")");
    clips_.emplace(file, c);
    return c;
}

Mix_Chunk* SdlAudio::pitched(const std::string& file, Mix_Chunk* original, float pitch) {
    // 1.037 becomes key 104, and the clip is resampled at 1.04, not 1.037, so the result fits
    // every pitch that shares the key.
    const int key = static_cast<int>(std::lround(pitch * 100));  // pitches 1% apart share a clip
    auto it = pitched_.find({file, key});
    if (it != pitched_.end()) return it->second.chunk;
    if (pitched_.size() >= kMaxPitchedClips) {
        // Rarely reached; a clip still playing stops, which beats unbounded memory.
        for (auto& [k, p] : pitched_) Mix_FreeChunk(p.chunk);
        pitched_.clear();
    }
    // A frame is one sample per channel: in 16-bit stereo, 176400 bytes / (2 * 2) = 44100 frames.
    const std::size_t frames = original->alen / (sizeof(std::int16_t) * static_cast<std::size_t>(channels_));
    Pitched p;
    p.samples = resampleForPitch(reinterpret_cast<const std::int16_t*>(original->abuf), frames, channels_,
                                 static_cast<float>(key) / 100.0f);
    // Without a resampled clip the effect still plays, at its original pitch.
    if (p.samples.empty()) return original;
    // The chunk borrows the samples and does not free them, so they must live as long as it does.
    p.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(p.samples.data()),
                                static_cast<Uint32>(p.samples.size() * sizeof(std::int16_t)));
    if (!p.chunk) return original;
    Mix_Chunk* c = p.chunk;
    pitched_.emplace(std::make_pair(file, key), std::move(p));  // the vector's buffer does not move
    return c;
}

bool SdlAudio::playEffect(const std::string& file, float volume, float pitch) {
    if (!open_) return false;
    Mix_Chunk* c = clip(file);
    if (!c) return false;
    // A pitch within about half a percent of 1 uses the original clip, as does zero or a negative
    // one.
    if (pitchable_ && std::fabs(pitch - 1.0f) > 0.005f && pitch > 0) c = pitched(file, c, pitch);
    const int channel = Mix_PlayChannel(-1, c, 0);
    if (channel < 0) return false;  // every channel busy
    // A channel keeps its volume from the last effect, so it is set anew for this one.
    Mix_Volume(channel, mixVolume(volume));
    // Starting a channel clears its paused state, so the pause has to be applied again.
    if (paused_) Mix_Pause(channel);
    return true;
}

void SdlAudio::playMusic(const std::string& file, float volume, bool loop) {
    if (!open_) return;
    music_ = volume;
    // The same file keeps its loaded stream and just restarts. After a failed load the stream is
    // null, so asking for that file again retries it.
    if (file != musicFile_ || !musicStream_) {
        Mix_HaltMusic();
        if (musicStream_) Mix_FreeMusic(musicStream_);
        musicStream_ = Mix_LoadMUS(file.c_str());
        musicFile_ = file;
        if (!musicStream_) {
            log_.write("Audio: cannot load music " + file + " (" + Mix_GetError() + ")");
            return;
        }
    }
    applyMusicVolume();
    Mix_PlayMusic(musicStream_, loop ? -1 : 1);
    if (paused_) Mix_PauseMusic();
}

void SdlAudio::applyMusicVolume() {
    // Music has its own switch: the master volume belongs to the effects alone.
    if (open_) Mix_VolumeMusic(mixVolume(music_));
}

float SdlAudio::musicOutputVolume() const {
    // Passing -1 reads the volume without changing it. The answer is in steps of 1/128: 0.3 is
    // stored as 38 and reads back as about 0.297.
    return open_ ? static_cast<float>(Mix_VolumeMusic(-1)) / MIX_MAX_VOLUME : 0.0f;
}

void SdlAudio::setMusicVolume(float volume) {
    music_ = volume;
    applyMusicVolume();
}

void SdlAudio::stopMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlAudio::setMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    if (!open_) return;
    Mix_MasterVolume(mixVolume(master_));  // effects, including those already playing; not music
}

void SdlAudio::pauseAll() {
    paused_ = true;
    if (!open_) return;
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void SdlAudio::resumeAll() {
    paused_ = false;
    if (!open_) return;
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

}  // namespace cc
