#pragma once
// The game's one seeded source of randomness (xoshiro256**). Everything that draws a random
// number in game logic draws it from the Random of its Game, so a seed replays a play exactly.

#include <cstdint>
#include <vector>

namespace cc {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }

    void reseed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    // A uniform 64-bit value.
    std::uint64_t next();
    // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // A uniform float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    // A uniform double in [0, 1).
    double unit();

    // The full generator state, for saving and restoring a play in progress.
    struct State {
        std::uint64_t s[4];
    };
    State state() const { return {{s_[0], s_[1], s_[2], s_[3]}}; }
    void setState(const State& st) {
        for (int i = 0; i < 4; ++i) s_[i] = st.s[i];
    }

private:
    std::uint64_t s_[4] = {};
    std::uint64_t seed_ = 1;
};

}  // namespace cc
