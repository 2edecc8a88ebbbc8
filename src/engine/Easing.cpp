/*
 * Computes eased progress for tweens and turns curve names from templates into Ease values. The
 * inline ease() answers Linear itself and sends other curves to easeCurve, which fixes the end
 * points before choosing a formula. The bounce cases all reuse outBounce, mirrored or halved. No
 * state is kept between calls.
 */
#include "engine/Easing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace cc {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the Back curves leave 0..1: OutBack peaks near 1.1 at about t = 0.58, so callers
// must accept values outside the range.
constexpr float kBack = 1.70158f;

// Four parabolas of equal steepness that meet at height 1. As n = d * d, the first reaches 1 at t
// = 1/d; the second, centred on 1.5/d, gives 0.25 + 0.75 = 1 at both its edges.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float detail::easeCurve(Ease curve, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Without this the elastic formulas would miss slightly: InElastic gives about -0.0005 at t =
    // 0.
    if (t == 0.0f || t == 1.0f) return t;  // exact end points for every curve
    switch (curve) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so the larger constant brings the dip back to
            // about 0.1.
            constexpr float c = kBack * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
        }
        case Ease::InElastic: {
            constexpr float c = (2 * kPi) / 3;
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
        }
        case Ease::OutElastic: {
            constexpr float c = (2 * kPi) / 3;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
        }
        case Ease::InOutElastic: {
            constexpr float c = (2 * kPi) / 4.5f;
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                            : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
        }
        case Ease::InBounce: return 1 - outBounce(1 - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce:
            // At t = 0.25 this is (1 - outBounce(0.5)) / 2 = (1 - 0.765625) / 2, about 0.117.
            return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    }
    return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
    std::string n;
    // The cast matters: tolower is undefined for negative char values other than EOF.
    for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Runs after lowercasing, so "easeOutBack" and "OutBack" both become "outback"; a bare "ease"
    // becomes empty and matches no key.
    if (n.rfind("ease", 0) == 0) n = n.substr(4);
    static constexpr std::pair<std::string_view, Ease> table[] = {
        {"linear", Ease::Linear},       {"insine", Ease::InSine},
        {"outsine", Ease::OutSine},     {"inoutsine", Ease::InOutSine},
        {"inquad", Ease::InQuad},       {"outquad", Ease::OutQuad},
        {"inoutquad", Ease::InOutQuad}, {"incubic", Ease::InCubic},
        {"outcubic", Ease::OutCubic},   {"inoutcubic", Ease::InOutCubic},
        {"inback", Ease::InBack},       {"outback", Ease::OutBack},
        {"inoutback", Ease::InOutBack}, {"inelastic", Ease::InElastic},
        {"outelastic", Ease::OutElastic}, {"inoutelastic", Ease::InOutElastic},
        {"inbounce", Ease::InBounce},   {"outbounce", Ease::OutBounce},
        {"inoutbounce", Ease::InOutBounce},
    };
    for (const auto& [key, value] : table)
        if (n == key) return value;
    return std::nullopt;
}

}  // namespace cc
