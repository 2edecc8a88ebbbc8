/*
 * Each request checks the stored switch, then passes its clip to one of three players; guarded
 * requests also start a task that frees their guard later.
 */
#include "presentation/audio/AudioManager.h"

#include "game/Game.h"
#include "progress/StoredSettingKeys.h"

namespace cc {

AudioManager::AudioManager(Game& game) : game_(game) { assignClips(*this); }

Engine& AudioManager::engine() const { return game_; }

bool AudioManager::soundOn() const { return game_.settings().getInt(keys::sound_on, 0) == 1; }

void AudioManager::PlaySingleSound(const AudioClip& clip) {
    if (soundOn()) efxSource.PlayOneShot(game_, clip);
}

void AudioManager::PlaySound(const AudioClip& clip) {
    if (soundOn()) laughAudio.PlayOneShot(game_, clip);
}

void AudioManager::PlayFunVocal(const std::vector<AudioClip>& clips) {
    if (clips.empty()) return;
    // The index is drawn before PlaySound reads the switch, so the random source advances even
    // with the sound off.
    const int index = game_.random.range(0, static_cast<int>(clips.size()));
    PlaySound(clips[static_cast<std::size_t>(index)]);
}

void AudioManager::SpinSound() {
    if (soundOn()) spinSound.Play(game_);
    spinSound.pitch = 1;
}

void AudioManager::PlayGuarded(bool& guard, const AudioClip& clip) {
    if (guard) return;
    // The guard is set even with the sound off, so the switch never changes the timing.
    guard = true;
    PlaySingleSound(clip);
    game_.tasks.start("AudioManager.guard", ClearGuard(guard));
}

// The guard is held by reference across the wait, so it must outlive the task; callers pass
// members of this manager, never a local.
Task AudioManager::ClearGuard(bool& guard) {
    co_await Seconds(delay);
    guard = false;
}

}  // namespace cc
