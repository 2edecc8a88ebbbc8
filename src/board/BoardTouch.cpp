// Which piece a press lands on. The scene's hit test walks every tree for the topmost touch
// target, which cost about as much as the rest of a move's input handling together; on a board
// whose only touch targets are the pieces' views, the answer can be had from the views alone.

#include <algorithm>
#include <cmath>
#include <optional>

#include "board/Board.h"
#include "engine/Engine.h"

namespace cc {

namespace {
// Whether a view's touch area can reach `at` (in its parent's space): the area's half extent
// along each axis at the view's scale (for a turned view, the half diagonal), with room for
// rounding. Only the views this coarse test cannot rule out are placed exactly.
bool mayCover(const GameObject& view, Vec3 at) {
    const Vec2 half = view.collider->size * 0.5f;
    const float sx = std::fabs(view.localScale.x), sy = std::fabs(view.localScale.y);
    float rx = half.x * sx, ry = half.y * sy;
    if (view.localRotation != 0) rx = ry = (half.x + half.y) * std::max(sx, sy);
    return std::fabs(at.x - view.localPosition.x) <= rx * 1.001f + 1e-4f &&
           std::fabs(at.y - view.localPosition.y) <= ry * 1.001f + 1e-4f;
}
}  // namespace

Item* Board::ItemUnderPointer() const { return ItemAt(engine().input.position()); }

Item* Board::pieceOfHit(const GameObject* hit) const {
    for (; hit; hit = hit->parent()) {
        if (hit == &gameObject()) return nullptr;
        for (const Node& n : nodes)
            if (n.item && n.item->view == hit->id()) return n.item;
    }
    return nullptr;
}

Item* Board::ItemAtByWalk(Vec2 canvasPoint) const { return pieceOfHit(engine().hitTest(canvasPoint)); }

// The hit test's answer without its walk, when that answer is certain: every touch target of the
// scene is a piece's view (a collider on the view, nothing below it that catches a touch), the
// board's root is a root of the scene, and at most one active view covers the point. The view is
// then the topmost target under the point whatever the draw order, so it is what the walk would
// find; the cover test repeats the walk's own arithmetic (the same placements composed from the
// root, the same inverse) so a point on a view's very edge goes the same way. Anything else (a
// popup's button, a tutorial's hand, two pieces overlapping mid-flight) asks the walk.
Item* Board::ItemAt(Vec2 canvasPoint) const {
    const std::optional<Item*> decided = ItemAtFromViews(canvasPoint);
    return decided ? *decided : ItemAtByWalk(canvasPoint);
}

std::optional<Item*> Board::ItemAtFromViews(Vec2 canvasPoint) const {
    Engine& e = engine();
    World& world = e.world;
    const GameObject& root = gameObject();
    if (root.parent() || !root.activeSelf()) return std::nullopt;
    world.settleTouchTargets();
    std::uint32_t sceneTargets = 0;
    for (ObjectId r : world.roots())
        if (const GameObject* o = world.get(r)) sceneTargets += o->touchTargetsBelow();
    const Vec3 worldPoint = root.space() == Space::Canvas ? Vec3{canvasPoint.x, canvasPoint.y, 0}
                                                          : e.camera.canvasToWorld(canvasPoint);
    const Affine rootPlace = root.localAffine().then(Affine{});
    if (rootPlace.a * rootPlace.d - rootPlace.b * rootPlace.c == 0) return std::nullopt;
    const Vec3 onBoard = rootPlace.inverse().apply(worldPoint);
    // One pass both checks that every view in play is a target of its own and nothing else, and
    // looks for the views covering the point.
    std::uint32_t viewTargets = views_.pooledTouchTargets();
    const GameObject* found = nullptr;
    bool overlap = false;
    for (const ItemViews::InPlay& e : views_.inPlay()) {
        const GameObject* v = world.get(e.view);
        if (!v || v->parent() != &root || !v->collider || v->touchTargetsBelow() != 1) return std::nullopt;
        ++viewTargets;
        const Vec2 size = v->collider->size;
        if (!v->activeSelf() || size.x <= 0 || size.y <= 0 || !mayCover(*v, onBoard)) continue;
        const Affine placed = v->localAffine().then(rootPlace);
        if (placed.a * placed.d - placed.b * placed.c == 0) continue;  // flattened: covers nothing
        const Vec3 local = placed.inverse().apply(worldPoint);
        if (std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f) {
            overlap = overlap || found;
            found = v;
        }
    }
    // Targets outside the views, or two views under the point (the draw order decides): the walk.
    if (viewTargets != sceneTargets || overlap) return std::nullopt;
    return pieceOfHit(found);
}

}  // namespace cc
