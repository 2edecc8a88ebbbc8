#pragma once
// The identity of an object in a World: a slot index and the slot's generation, so an id of a
// destroyed object never finds the object that later reuses its slot.

#include <cstdint>
#include <functional>

namespace cc {

struct ObjectId {
    std::uint32_t index = UINT32_MAX;
    std::uint32_t generation = 0;

    constexpr bool valid() const { return index != UINT32_MAX; }
    friend constexpr bool operator==(ObjectId, ObjectId) = default;
};

}  // namespace cc

template <>
struct std::hash<cc::ObjectId> {
    std::size_t operator()(cc::ObjectId id) const noexcept {
        return std::hash<std::uint64_t>()((std::uint64_t(id.generation) << 32) | id.index);
    }
};
