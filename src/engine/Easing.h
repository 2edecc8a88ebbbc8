#pragma once
// Easing curves for tweens: each maps progress 0..1 to eased progress, 0 -> 0 and 1 -> 1.

#include <cstdint>
#include <optional>
#include <string_view>

namespace cc {

enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

namespace detail {
float easeCurve(Ease curve, float t);
}

// Linear, the curve of most tweens, is answered here without a call (the same value as the
// general path: progress clamped to 0..1).
inline float ease(Ease curve, float t) {
    if (curve == Ease::Linear) return t < 0.0f ? 0.0f : 1.0f < t ? 1.0f : t;
    return detail::easeCurve(curve, t);
}

// "linear", "easeOutBack", "OutBack", "outBack" ... as written in templates; nullopt if unknown.
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace cc
