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
// The coarse test's first product, across, for an unturned view of width `width`: it rules out
// the views of the other columns, most of them.
bool mayCoverAcross(const GameObject& view, float width, float x) {
    return std::fabs(x - view.localPosition.x) <= width * 0.5f * std::fabs(view.localScale.x) * 1.001f + 1e-4f;
}

// Whether a view's touch area can reach `at` (in its parent's space): the area's half extent
// along each axis at the view's scale (for a turned view, the half diagonal), with room for
// rounding. Only the views this coarse test cannot rule out are placed exactly.
bool mayCover(const GameObject& view, Vec2 size, Vec3 at) {
    const Vec2 half = size * 0.5f;
    const float sx = std::fabs(view.localScale.x), sy = std::fabs(view.localScale.y);
    if (view.localRotation != 0) {
        const float r = (half.x + half.y) * std::max(sx, sy) * 1.001f + 1e-4f;
        return std::fabs(at.x - view.localPosition.x) <= r && std::fabs(at.y - view.localPosition.y) <= r;
    }
    return mayCoverAcross(view, size.x, at.x) && std::fabs(at.y - view.localPosition.y) <= half.y * sy * 1.001f + 1e-4f;
}

// Whether the view's touch area holds the point, placed exactly as the hit test places it. Kept
// out of line: only the few views left near the point come here, and inlined into the pass over
// all of them it took the registers that pass keeps its constants in.
[[gnu::noinline]] bool covers(const GameObject& view, Vec2 size, Vec3 onBoard, const Affine& rootPlace,
                              Vec3 worldPoint) {
    if (!mayCover(view, size, onBoard)) return false;
    if (size.x <= 0 || size.y <= 0) return false;
    const Affine placed = view.localAffine().then(rootPlace);
    if (placed.a * placed.d - placed.b * placed.c == 0) return false;  // flattened: covers nothing
    const Vec3 local = placed.inverse().apply(worldPoint);
    return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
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
    // The loop below holds every view in play to one touch target of its own, so the scene has
    // targets outside the views exactly when this count differs; a popup's buttons are then found
    // before any view is read.
    const std::vector<ItemViews::InPlay>& inPlay = views_.inPlay();
    if (sceneTargets != views_.pooledTouchTargets() + inPlay.size()) return std::nullopt;
    const Vec3 worldPoint = root.space() == Space::Canvas ? Vec3{canvasPoint.x, canvasPoint.y, 0}
                                                          : e.camera.canvasToWorld(canvasPoint);
    const Affine rootPlace = root.localAffine().then(Affine{});
    if (rootPlace.a * rootPlace.d - rootPlace.b * rootPlace.c == 0) return std::nullopt;
    const Vec3 onBoard = rootPlace.inverse().apply(worldPoint);
    // One pass both checks that every view in play is a target of its own and nothing else, and
    // looks for the views covering the point; only the few views the coarse test leaves near the
    // point are placed exactly.
    // With the root alive, a view's parent is the root exactly when its parent's id is the root's.
    if (world.get(root.id()) != &root) return std::nullopt;
    const ObjectId rootId = root.id();
    const GameObject* found = nullptr;
    bool overlap = false;
    for (const ItemViews::InPlay& entry : inPlay) {
        const GameObject* v = world.get(entry.view);
        if (!v) return std::nullopt;
        const Collider* collider = v->collider.get();
        if (!collider || v->parentId() != rootId || v->touchTargetsBelow() != 1) return std::nullopt;
        if (!v->activeSelf()) continue;
        // The coarse test's first product, ahead of the rest: it rules out the views of the other
        // columns, most of them, before anything else of theirs is read.
        if (v->localRotation == 0 && !mayCoverAcross(*v, collider->size.x, onBoard.x)) continue;
        if (covers(*v, collider->size, onBoard, rootPlace, worldPoint)) {
            overlap = overlap || found;
            found = v;
        }
    }
    // Two views under the point (the draw order decides): the walk.
    if (overlap) return std::nullopt;
    return pieceOfHit(found);
}

}  // namespace cc
