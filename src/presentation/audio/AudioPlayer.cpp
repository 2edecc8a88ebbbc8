#include "presentation/audio/AudioPlayer.h"

#include "game/Game.h"

namespace cc {

bool AudioPlayer::PlayOneShot(Game& game, std::string_view clipPath) const {
    if (!enabled || clipPath.empty()) return false;
    const auto file = game.resources.audio(clipPath);  // a missing clip logs once
    if (!file) return false;
    return game.audio().playEffect(file->string(), volume, pitch);
}

}  // namespace cc
