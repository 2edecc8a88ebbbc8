/*
 * Builds each output frame by blending the two input frames around its position in the source,
 * channel by channel.
 */
#include "platform/sdl/PitchShift.h"

#include <algorithm>
#include <cmath>

namespace cc {

std::vector<std::int16_t> resampleForPitch(const std::int16_t* in, std::size_t frames, int channels, float pitch) {
    std::vector<std::int16_t> out;
    // The negated test refuses a NaN pitch as well as zero and below.
    if (!in || frames == 0 || channels <= 0 || !(pitch > 0)) return out;
    pitch = std::clamp(pitch, 0.25f, 4.0f);
    const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(frames) / pitch));
    const auto ch = static_cast<std::size_t>(channels);
    out.resize(outFrames * ch);
    for (std::size_t f = 0; f < outFrames; ++f) {
        const double at = static_cast<double>(f) * pitch;
        const auto i = static_cast<std::size_t>(at);
        const double frac = at - static_cast<double>(i);
        // At pitch 0.5, 4 frames become 8 and the last reads at 3.5; there is no frame 4, so frame
        // 3 is held.
        const std::size_t j = std::min(i + 1, frames - 1);
        for (std::size_t c = 0; c < ch; ++c) {
            const double a = in[i * ch + c], b = in[j * ch + c];
            out[f * ch + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * frac));
        }
    }
    return out;
}

}  // namespace cc
