/*
 * Keeps an object's place in the tree in step with the state derived from it: activity, world
 * transform and touch counts. Links between objects are ids looked up through the world, so walks
 * downwards test for null. Changes to a parent or an active flag first settle the stored activity
 * of the whole subtree and only then run component callbacks. Transforms are not cached; each
 * query composes them up the parent chain. Touch parts that change just queue their object with
 * the world, while moving a subtree adds its counts to the new parents directly.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/World.h"

namespace cc {

GameObject::GameObject(World& world, ObjectId id, std::string_view name)
    : world_(&world), id_(id), name_(name) {}

GameObject::~GameObject() = default;

// Null both for an index past the end and for an id the world no longer resolves.
GameObject* GameObject::child(std::size_t index) const {
    return index < children_.size() ? world_->get(children_[index]) : nullptr;
}

// Placing an object under its current parent again is not a no-op: it becomes the last sibling.
void GameObject::setParent(GameObject* newParent, bool keepWorldPosition) {
    if (newParent == this) return;
    for (GameObject* p = newParent; p; p = p->parent())
        if (p == this) return;  // would make a cycle
    // Both values depend on the old parent chain, so they are taken before the detach.
    const Vec3 worldPos = position();
    const bool wasActive = activeInHierarchy();
    world_->detachFromParent(*this);
    if (newParent) {
        parent_ = newParent->id_;
        parentSlot_ = newParent;
        newParent->children_.push_back(id_);
        // This object's counts already cover its whole subtree, so one pass up is enough: moving a
        // subtree with 3 targets adds 3 to the new parent and to each object above it.
        for (GameObject* p = newParent; p; p = p->parent()) {
            p->touchBelow_ += touchBelow_;
            p->buttonsBelow_ += buttonsBelow_;
        }
    } else {
        parent_ = {};
        parentSlot_ = nullptr;
        world_->roots_.push_back(id_);
    }
    refreshActiveInTree();
    // Runs after the new parent is linked, because setPosition converts through parent(). Only the
    // position is kept; local rotation and scale now apply under the new parent.
    if (keepWorldPosition) setPosition(worldPos);
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) propagateActive(nowActive);
}

GameObject* GameObject::find(std::string_view path) const { return world_->findFrom(*this, path); }

GameObject* GameObject::findInChildren(std::string_view wanted) {
    if (name_ == wanted) return this;
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (GameObject* c = child(i))
            if (GameObject* hit = c->findInChildren(wanted)) return hit;
    return nullptr;
}

// Roots have siblings too, in the world's list for them. Gives -1 when that list does not hold
// this id.
int GameObject::siblingIndex() const {
    const auto& list = world_->siblingsOf(const_cast<GameObject&>(*this));
    auto it = std::find(list.begin(), list.end(), id_);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::setSiblingIndex(int index) {
    auto& list = world_->siblingsOf(*this);
    auto it = std::find(list.begin(), list.end(), id_);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped against the list without this object, so the index is the final place. In a list of
    // 4, INT32_MAX becomes 3, the end, and a negative index becomes 0.
    const auto at = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(list.size()));
    list.insert(list.begin() + at, id_);
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const GameObject* o = parent(); o; o = o->parent()) p = o->name_ + "/" + p;
    return p;
}

// Reads the parent's stored value instead of walking to the root, so the parent must be settled
// first; the recursion goes top down for that reason.
void GameObject::refreshActiveInTree() {
    const GameObject* p = parent();  // a parent already gone counts as none, as it always has
    const bool now = active_ && (!p || p->activeInTree_);
    // Unchanged here: nothing below can change either, it depends on this object's value alone.
    if (now == activeInTree_) return;
    activeInTree_ = now;
    for (ObjectId id : children_)
        if (GameObject* c = world_->get(id)) c->refreshActiveInTree();
}

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    const bool before = activeInHierarchy();
    active_ = active;
    refreshActiveInTree();  // the whole subtree first: onEnable/onDisable below may ask any of it
    const bool after = activeInHierarchy();
    if (before != after) propagateActive(after);
}

// Disabled components get no callback here. A child whose own flag is off was inactive before and
// stays so, hence its whole branch is skipped.
void GameObject::propagateActive(bool nowActive) {
    for (auto& c : components_) {
        if (!c->enabled_) continue;
        if (nowActive) c->onEnable();
        else c->onDisable();
    }
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (GameObject* ch = child(i); ch && ch->active_) ch->propagateActive(nowActive);
}

Space GameObject::space() const {
    const GameObject* o = this;
    while (const GameObject* p = o->parent()) o = p;
    return o->space_;
}

// Scale applies before rotation, and the position is added last. With 90 degrees and scale (2, 1),
// the local point (1, 0) lands at (0, 2) plus localPosition.
Affine GameObject::rotatedAffine() const {
    const float rad = localRotation * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * localScale.x, sn * localScale.x, -sn * localScale.y, cs * localScale.y,
            localPosition.x,   localPosition.y,   localPosition.z};
}

// Order matters: this object's placement first, then the parent's, up to the root.
Affine GameObject::localToWorld() const {
    if (const GameObject* p = parent()) return localAffine().then(p->localToWorld());
    return localAffine();
}

// The object's own rotation and scale do not move its origin, so only the parent's transform is
// applied.
Vec3 GameObject::position() const {
    if (const GameObject* p = parent()) return p->transformPoint(localPosition);
    return localPosition;
}

// If the parent chain has a zero scale on x or y there is no true inverse; Affine::inverse then
// yields zeros and local x and y become 0.
void GameObject::setPosition(Vec3 worldPosition) {
    if (const GameObject* p = parent()) localPosition = p->inverseTransformPoint(worldPosition);
    else localPosition = worldPosition;
}

// A plain sum in degrees, not wrapped: 350 under a parent at 20 gives 370. Scale, mirrored or not,
// is ignored.
float GameObject::rotation() const {
    float r = localRotation;
    for (const GameObject* p = parent(); p; p = p->parent()) r += p->localRotation;
    return r;
}

// Returns the existing part untouched if there is one, so a repeated call keeps its settings; the
// other add functions do the same.
Sprite& GameObject::addSprite() {
    if (!sprite) sprite = std::make_unique<Sprite>();
    return *sprite;
}
Text& GameObject::addText() {
    if (!text) text = std::make_unique<Text>();
    return *text;
}
Button& GameObject::addButton() {
    if (!button) button = std::make_unique<Button>();
    return *button;
}
Collider& GameObject::addCollider() {
    if (!collider) collider = std::make_unique<Collider>();
    return *collider;
}

// The owner is set and the component registered before onEnable, so the callback can already use
// its object and engine. The reference stays good after the move because the component itself
// stays where it is on the heap.
void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    components_.push_back(std::move(component));
    world_->registerComponent(*this, c);
    if (activeInHierarchy()) c.onEnable();
}

bool GameObject::sendAction(std::string_view action) {
    // Objects are freed only at the end of the frame, so *this and `o` stay valid even when a
    // handler destroys them; by index because a handler may add components.
    for (GameObject* o = this; o; o = o->parent()) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            // Handlers on parents also receive the object where the action began, not the one they
            // sit on.
            if (c->enabled_ && c->onAction(action, *this)) return true;
        }
    }
    return false;
}

bool GameObject::mayCatchTouch() const {
    // Wider than the hit test's own rule (a button that is not interactable, a zero size): the
    // count only has to be zero where there is surely no target.
    return (sprite && sprite->raycastTarget) || button || collider;
}

// The arguments are signed changes, hence the casts: a count of 3 with targets at -1 becomes 2.
void GameObject::addTouchCounts(int targets, int buttons) {
    for (GameObject* o = this; o; o = o->parent()) {
        o->touchBelow_ = static_cast<std::uint32_t>(static_cast<int>(o->touchBelow_) + targets);
        o->buttonsBelow_ = static_cast<std::uint32_t>(static_cast<int>(o->buttonsBelow_) + buttons);
    }
}

// The flag keeps an object from being queued twice, however many of its parts change before the
// recount.
void noteTouchPartChanged(GameObject& owner) {
    if (owner.touchDirty_ || !owner.alive_) return;  // destroyed: its subtree already left the counts
    owner.touchDirty_ = true;
    owner.world_->touchDirty_.push_back(owner.id_);
}

// Restores the defaults of a new object but leaves name_, id_ and alive_ as they are.
void GameObject::clearForReuse() {
    children_.clear();
    components_.clear();
    sprite.reset();
    text.reset();
    button.reset();
    collider.reset();
    mask.reset();
    particles.reset();
    parent_ = {};
    parentSlot_ = nullptr;
    localPosition = {};
    localRotation = 0;
    localScale = {1, 1, 1};
    sortingLayer = sortingOrder = 0;
    active_ = true;
    activeInTree_ = true;
    persistent_ = false;
    space_ = Space::World;
    touchSelf_ = buttonSelf_ = touchDirty_ = false;  // entries left in the world's list carry the old generation
    touchBelow_ = buttonsBelow_ = 0;
    tasksOwned_ = 0;
}

ObjectRef::ObjectRef(const GameObject* object) {
    if (object) {
        world_ = &object->world();
        id_ = object->id();
    }
}

// Looked up on each call, so a result should not be kept across a wait.
GameObject* ObjectRef::get() const { return world_ ? world_->get(id_) : nullptr; }

ObjectId Component::objectId() const { return object_ ? object_->id() : ObjectId{}; }
// Needs an attached component; object_ is not checked here, unlike in objectId.
Engine& Component::engine() const { return object_->world().engine(); }
bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy();
}
// Before attachment, or under an inactive object, only the flag changes; propagateActive reads it
// when the object becomes active.
void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (object_ && object_->activeInHierarchy()) {
        if (on) onEnable();
        else onDisable();
    }
}

}  // namespace cc
