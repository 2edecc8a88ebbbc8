/*
 * Resolves a clip path to a file through the game's resources before the audio output is touched,
 * so an early exit plays nothing.
 */
#include "presentation/audio/AudioPlayer.h"

#include "game/Game.h"

namespace cc {

bool AudioPlayer::PlayOneShot(Game& game, std::string_view clipPath) const {
    if (!enabled || clipPath.empty()) return false;
    const std::filesystem::path* file = game.resources.audioFile(clipPath);  // a missing clip logs
    if (!file) return false;
    return game.audio().playEffect(file->native(), volume, pitch);
}

}  // namespace cc
