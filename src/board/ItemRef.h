#pragma once
// A checked reference to a piece of a board: the piece's slot in the board's pool and the slot's
// generation, so a reference kept across a wait or an animation finds nothing once the piece has
// left the board (and never the piece that later reuses the slot).

#include <cstdint>

namespace cc {

struct ItemRef {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;

    constexpr bool valid() const { return index != UINT32_MAX; }
    friend constexpr bool operator==(ItemRef, ItemRef) = default;
};

}  // namespace cc
