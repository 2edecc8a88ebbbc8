/*
 * Flattens the active object trees into a list, passing transform, layer and order down from
 * parent to child, then sorts it back to front.
 */
#include "engine/DrawOrder.h"

#include <algorithm>

#include "engine/World.h"

namespace cc {

namespace {
void walk(GameObject& o, const Affine& parent, int layer, int order, std::uint8_t space,
          std::uint32_t& counter, std::vector<OrderedObject>& out) {
    // An inactive object hides its whole subtree.
    if (!o.activeSelf()) return;
    const Affine local = o.localAffine().then(parent);
    // Since 0 means inherit, a child under layer 5 cannot return to layer 0.
    const int myLayer = o.sortingLayer != 0 ? o.sortingLayer : layer;
    const int myOrder = o.sortingOrder != 0 ? o.sortingOrder : order;
    // Numbered before its children, so at equal layer and order a parent draws beneath them.
    out.push_back({&o, space, myLayer, myOrder, counter++, local});
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (GameObject* c = o.child(i)) walk(*c, local, myLayer, myOrder, space, counter, out);
}
}  // namespace

void collectDrawOrder(const World& world, std::vector<OrderedObject>& out) {
    out.clear();
    std::uint32_t counter = 0;
    for (ObjectId r : world.roots())
        if (GameObject* o = world.get(r))
            walk(*o, Affine{}, 0, 0, o->space() == Space::Canvas ? 1 : 0, counter, out);
    std::stable_sort(out.begin(), out.end(), drawsBefore);
}

}  // namespace cc
