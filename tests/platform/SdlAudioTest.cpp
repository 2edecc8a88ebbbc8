// Audio on SDL_mixer: without a sound device the game starts and plays silently with one log
// line; with one, effects play with volume and pitch, music streams, and a missing clip is one
// log line however often it is asked for. Pitch is a resampling that keeps the sound's shape.
// The sound switch (the master volume) silences effects and leaves music playing, as heard in
// what the mixer writes out.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/TempFolder.h"
#include "platform/null/CapturedLog.h"
#include "platform/sdl/PitchShift.h"
#include "platform/sdl/SdlAudio.h"

namespace cc {
namespace {

// Sets an environment variable for one test and puts the old value back.
class Env {
public:
    Env(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        ::setenv(name, value, 1);
    }
    ~Env() {
        if (had_) ::setenv(name_, old_.c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

// A short mono 16-bit sine as a WAV file.
void writeTone(const std::filesystem::path& p, int frames = 4410) {
    std::ofstream out(p, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + static_cast<std::uint32_t>(frames) * 2);
    out << "WAVEfmt ";
    u32(16); u16(1); u16(1); u32(44100); u32(88200); u16(2); u16(16);
    out << "data";
    u32(static_cast<std::uint32_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.06))));
}

TEST(SdlAudioTest, NoSoundDeviceMeansSilentPlayAndOneLogLine) {
    Env driver("SDL_AUDIODRIVER", "no-such-driver");
    test::TempFolder dir;
    writeTone(dir / "tone.wav");
    CapturedLog log;
    {
        SdlAudio audio(log);
        EXPECT_FALSE(audio.available());
        EXPECT_FALSE(audio.playEffect((dir / "tone.wav").string(), 1, 1.2f));
        audio.playMusic((dir / "tone.wav").string(), 0.5f, true);
        audio.setMusicVolume(0.2f);
        audio.setMasterVolume(0.5f);
        audio.pauseAll();
        audio.resumeAll();
        audio.stopMusic();
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("playing silently"));
}

TEST(SdlAudioTest, EffectsPlayWithPitchAndAMissingClipIsLoggedOnce) {
    Env driver("SDL_AUDIODRIVER", "dummy");
    test::TempFolder dir;
    writeTone(dir / "tone.wav");
    CapturedLog log;
    SdlAudio audio(log);
    ASSERT_TRUE(audio.available()) << (log.lines().empty() ? "" : log.lines().front());
    const std::string tone = (dir / "tone.wav").string();
    EXPECT_TRUE(audio.playEffect(tone, 0.8f, 1.0f));
    EXPECT_TRUE(audio.playEffect(tone, 0.8f, 1.5f));
    EXPECT_TRUE(audio.playEffect(tone, 0.8f, 0.75f));
    audio.playMusic(tone, 0.5f, true);
    audio.setMasterVolume(0.3f);
    audio.pauseAll();
    EXPECT_TRUE(audio.paused());
    EXPECT_TRUE(audio.playEffect(tone, 1, 1));  // accepted, held until the game is back
    audio.resumeAll();
    EXPECT_FALSE(audio.paused());
    EXPECT_TRUE(log.lines().empty());

    const std::string missing = (dir / "missing.ogg").string();
    EXPECT_FALSE(audio.playEffect(missing, 1, 1));
    EXPECT_FALSE(audio.playEffect(missing, 1, 1.3f));
    EXPECT_EQ(log.lines().size(), 1u);
}

// The loudest sample the mixer wrote to its capture file from byte `from` on.
int loudestSince(const std::filesystem::path& capture, std::size_t from) {
    const std::string bytes = test::readFile(capture);
    int loudest = 0;
    for (std::size_t i = from & ~std::size_t{1}; i + 1 < bytes.size(); i += 2) {
        std::int16_t s = 0;
        std::memcpy(&s, bytes.data() + i, 2);
        loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    }
    return loudest;
}

std::size_t sizeOf(const std::filesystem::path& p) {
    std::error_code ec;
    const auto n = std::filesystem::file_size(p, ec);
    return ec ? 0 : static_cast<std::size_t>(n);
}

// Waits (in real time: the mixer runs on its own thread) until the capture has grown by `bytes`.
bool captureGrows(const std::filesystem::path& capture, std::size_t from, std::size_t bytes) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (sizeOf(capture) < from + bytes) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

TEST(SdlAudioTest, TheSoundSwitchSilencesEffectsButNotMusic) {
    test::TempFolder dir;
    const auto capture = dir / "mixed.raw";
    Env driver("SDL_AUDIODRIVER", "disk");
    Env file("SDL_DISKAUDIOFILE", capture.c_str());
    writeTone(dir / "tone.wav");
    const std::string tone = (dir / "tone.wav").string();
    CapturedLog log;
    SdlAudio audio(log);
    ASSERT_TRUE(audio.available()) << (log.lines().empty() ? "" : log.lines().front());
    constexpr std::size_t kChunk = 44100;  // about a quarter of a second of 16-bit stereo

    audio.setMasterVolume(0);  // the sound switch off
    audio.playMusic(tone, 0.6f, true);
    EXPECT_NEAR(audio.musicOutputVolume(), 0.6f, 0.01f);
    std::size_t from = sizeOf(capture);
    ASSERT_TRUE(captureGrows(capture, from, kChunk));
    EXPECT_GT(loudestSince(capture, from), 2000) << "music went silent with the effects";

    audio.stopMusic();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // what was mixed before the stop drains
    from = sizeOf(capture);
    EXPECT_TRUE(audio.playEffect(tone, 1, 1));
    ASSERT_TRUE(captureGrows(capture, from, kChunk));
    EXPECT_EQ(loudestSince(capture, from), 0) << "an effect was heard with the sound switch off";

    audio.setMasterVolume(1);  // on again: effects are heard, music keeps its own volume
    EXPECT_NEAR(audio.musicOutputVolume(), 0.6f, 0.01f);
    from = sizeOf(capture);
    EXPECT_TRUE(audio.playEffect(tone, 1, 1));
    ASSERT_TRUE(captureGrows(capture, from, kChunk));
    EXPECT_GT(loudestSince(capture, from), 2000);
}

TEST(PitchShiftTest, HigherPitchIsShorterAndKeepsTheWave) {
    std::vector<std::int16_t> stereo;
    for (int i = 0; i < 1000; ++i) {
        stereo.push_back(static_cast<std::int16_t>(i * 10));   // a ramp on the left
        stereo.push_back(static_cast<std::int16_t>(-i * 10));  // and its mirror on the right
    }
    const auto up = resampleForPitch(stereo.data(), 1000, 2, 2.0f);
    ASSERT_EQ(up.size(), 1000u);  // 500 frames of two channels
    EXPECT_EQ(up[2 * 100], 2000);   // frame 100 of the result is frame 200 of the clip
    EXPECT_EQ(up[2 * 100 + 1], -2000);
    const auto down = resampleForPitch(stereo.data(), 1000, 2, 0.5f);
    ASSERT_EQ(down.size(), 4000u);
    EXPECT_EQ(down[2 * 301], 1505);  // halfway between frames 150 and 151
    EXPECT_TRUE(resampleForPitch(stereo.data(), 1000, 2, 0).empty());
    EXPECT_TRUE(resampleForPitch(nullptr, 0, 2, 1).empty());
}

}  // namespace
}  // namespace cc
