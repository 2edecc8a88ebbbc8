#pragma once
// Changes the pitch of a sound clip the way a tape played faster or slower does: interleaved
// 16-bit samples are resampled by linear interpolation, so pitch 2 is an octave up and half as
// long. SDL_mixer has no pitch of its own.

#include <cstdint>
#include <vector>

namespace cc {

std::vector<std::int16_t> resampleForPitch(const std::int16_t* samples, std::size_t frames, int channels, float pitch);

}  // namespace cc
