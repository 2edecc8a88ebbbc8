/*
 * Routes the PlayAudio action and the stored sound switch to the object's own player.
 */
#include "presentation/audio/AudioSource.h"

#include "progress/StoredSettingKeys.h"

namespace cc {

bool AudioSource::onAction(std::string_view action, GameObject&) {
    if (action != "PlayAudio") return false;
    // The action counts as handled even when nothing was played.
    Play();
    return true;
}

void SoundStatus::onEnable() {
    if (auto* source = gameObject().get<AudioSource>())
        source->player.enabled = game().settings().getInt(keys::sound_on, 0) != 0;
}

}  // namespace cc
