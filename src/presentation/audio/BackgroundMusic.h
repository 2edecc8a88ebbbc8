#pragma once
// BackgroundMusic: the music of a scene, on the object named "BackgroundMusic". Music has its
// own volume, untouched by the sound switch (which sets the master volume of effects): it
// follows "music_on", and full volume is always lowered to 0.6 so music sits under the effects.
// FadeIn and FadeOut are there for designer bindings ("FadeIn"/"FadeOut" actions).

#include "game/Game.h"
#include "presentation/audio/AudioPlayer.h"

namespace cc {

// The music player of the platform's one music stream.
class MusicPlayer {
public:
    AudioClip clip;
    float volume() const { return volume_; }
    void setVolume(Game& game, float volume);
    void play(Game& game);
    void stop(Game& game);
    bool playing() const { return playing_; }

private:
    float volume_ = 1;
    bool playing_ = false;
};

class BackgroundMusic : public GameComponent {
public:
    static constexpr float kMusicVolume = 0.6f;
    enum class Fade { In = 0, Out = 1 };

    MusicPlayer m_audioSource;

    // At creation: volume from "music_on" (default 1), full volume lowered to 0.6, then plays.
    void begin();
    void FadeIn() { StartFade(Fade::In); }
    void FadeOut() { StartFade(Fade::Out); }
    // Full volume becomes 0.6.
    void lowerFullVolume();
    // The volume a switch value gives: full volume is lowered before it reaches the output.
    static float lowered(float volume) { return volume == 1.0f ? kMusicVolume : volume; }

    void onDestroy() override;
    bool onAction(std::string_view action, GameObject& source) override;

private:
    void StartFade(Fade fade);
    Task FadeTask(float from, float to, float length);
};

}  // namespace cc
