#pragma once
// The order in which objects are drawn (and so the order in which touches find them, topmost
// first). Canvas trees draw over the world. Within each, an object's sorting layer, then its
// sorting order, then its place in a depth-first walk of the trees decides; an object that leaves
// its layer or order at 0 takes its parent's, so a popup's parts draw with the popup.

#include <cstdint>
#include <vector>

#include "engine/GameObject.h"

namespace cc {

class World;

struct OrderedObject {
    GameObject* object;
    std::uint8_t space;  // 0 world, 1 canvas
    int layer, order;
    std::uint32_t walk;  // depth-first index
    Affine transform;    // local to world (or to canvas)
};

// Every active object, back to front.
void collectDrawOrder(const World& world, std::vector<OrderedObject>& out);

inline bool drawsBefore(const OrderedObject& a, const OrderedObject& b) {
    if (a.space != b.space) return a.space < b.space;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.walk < b.walk;
}

}  // namespace cc
