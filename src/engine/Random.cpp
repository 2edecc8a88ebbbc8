/*
 * Runs xoshiro256** from a state filled by splitmix64, and builds the ranged and unit draws on
 * next(). Each call of next() advances s_, so adding, dropping or reordering draws changes the
 * values that follow for the same seed.
 */
#include "engine/Random.h"

namespace cc {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
__extension__ typedef unsigned __int128 U128;
constexpr std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::reseed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    // Spreading the seed this way never leaves all four words zero, even for seed 0; from such a
    // state next() would give only zeros.
    for (auto& s : s_) s = splitmix(x);
}

std::uint64_t Random::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::range(int minInclusive, int maxExclusive) {
    // An empty range takes no draw, so the sequence stays where it is.
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-shift with rejection keeps the draw unbiased.
    std::uint64_t x = next();
    U128 m = static_cast<U128>(x) * span;
    std::uint64_t low = static_cast<std::uint64_t>(m);
    if (low < span) {
        // This is 2^64 mod span: for a span of 6 it is 4, so a low half of 0 to 3 is drawn again.
        const std::uint64_t threshold = (0 - span) % span;
        while (low < threshold) {
            x = next();
            m = static_cast<U128>(x) * span;
            low = static_cast<std::uint64_t>(m);
        }
    }
    return minInclusive + static_cast<int>(m >> 64);
}

// The top 53 bits fill a double's precision, so the largest result is 1 - 2^-53.
double Random::unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

float Random::range(float minInclusive, float maxInclusive) {
    // 24 bits map onto [0, 1] inclusive so both ends can be drawn.
    const float t = static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace cc
