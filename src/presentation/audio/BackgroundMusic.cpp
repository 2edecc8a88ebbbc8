/*
 * Drives the music stream from the stored music switch. MusicPlayer remembers each volume but
 * passes it to the output only while playing, so begin sets the volume first and play then starts
 * with it. Fades run as a task that moves the same volume frame by frame.
 */
#include "presentation/audio/BackgroundMusic.h"

#include <algorithm>

#include "progress/StoredSettingKeys.h"

namespace cc {

void MusicPlayer::setVolume(Game& game, float volume) {
    volume_ = volume;
    if (playing_) game.audio().setMusicVolume(volume);
}

void MusicPlayer::play(Game& game) {
    if (clip.empty()) return;
    const auto file = game.resources.audio(clip);
    if (!file) return;
    game.audio().playMusic(file->string(), volume_, true);
    playing_ = true;
}

void MusicPlayer::stop(Game& game) {
    if (playing_) game.audio().stopMusic();
    playing_ = false;
}

void BackgroundMusic::begin() {
    m_audioSource.setVolume(game(), lowered(static_cast<float>(game().settings().getInt(keys::music_on, 1))));
    m_audioSource.play(game());
}

void BackgroundMusic::lowerFullVolume() {
    if (m_audioSource.volume() == 1.0f) m_audioSource.setVolume(game(), kMusicVolume);
}

void BackgroundMusic::onDestroy() { m_audioSource.stop(game()); }

bool BackgroundMusic::onAction(std::string_view action, GameObject&) {
    if (action == "FadeIn") FadeIn();
    else if (action == "FadeOut") FadeOut();
    else return false;
    return true;
}

void BackgroundMusic::StartFade(Fade fade) {
    if (game().settings().getInt(keys::music_on, 0) != 1) return;
    const bool in = fade == Fade::In;
    // An earlier fade is stopped first, otherwise two tasks would write the volume in turn.
    game().tasks.stop(objectId(), "BackgroundMusic.fade");
    game().tasks.start(objectId(), "BackgroundMusic.fade", FadeTask(in ? 0 : kMusicVolume, in ? kMusicVolume : 0, 1));
    lowerFullVolume();
}

Task BackgroundMusic::FadeTask(float from, float to, float length) {
    double progress = 0;
    while (progress <= 1) {
        // With length 1 and frame deltas of 0.25, a fade from 0 to 0.6 sets 0.15, 0.3, 0.45 and
        // 0.6. A progress of exactly 1 still passes the loop test, so one more round reaches 1.25,
        // which the clamp holds at 0.6.
        progress += (1 / static_cast<double>(length)) * game().clock.deltaTime();
        m_audioSource.setVolume(game(), from + (to - from) * static_cast<float>(std::clamp(progress, 0.0, 1.0)));
        // One frame: a timed wait of one frame's length may round over into the frame after,
        // which would stretch the fade to twice its length.
        co_await NextFrame();
    }
}

}  // namespace cc
