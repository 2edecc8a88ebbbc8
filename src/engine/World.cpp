/*
 * Keeps the tree of game objects in reusable slots and drives the life of their components. Ids
 * pair a slot index with a generation, so an id held too long finds nothing once its object is
 * destroyed. Destroying only detaches and marks: memory stays in place until sweepNow() runs the
 * onDestroy hooks, recycles the slots and drops dead step entries. Components wait in a pending
 * list until startPendingNow() starts them, and runSteps() passes over those not yet started.
 */
#include "engine/World.h"

#include <algorithm>
#include <utility>

namespace cc {

// The components go while every object still stands, since the blocks are freed only after this
// body.
World::~World() {
    // Free everything without running onDestroy: the engine is going away.
    for (GameObject* o : slots_) o->components_.clear();
}

// A parent already destroyed counts as none, so the object becomes a root.
GameObject& World::create(std::string_view name, GameObject* parent) {
    GameObject* object;
    if (!free_.empty()) {
        const std::uint32_t index = free_.back();
        free_.pop_back();
        object = slots_[index];
        object->name_.assign(name);
        object->alive_ = true;
        // The sweep has already raised the generation, so ids of the slot's former object do not
        // match this one.
        liveGenerations_[index] = object->id_.generation;
    } else {
        // The index is the position in both slots_ and liveGenerations_, so the two must grow
        // together.
        const auto index = static_cast<std::uint32_t>(slots_.size());
        if (blocks_.empty() || blocks_.back()->full()) blocks_.push_back(std::make_unique<Block>());
        object = &blocks_.back()->make(*this, ObjectId{index, 1}, name);
        slots_.push_back(object);
        liveGenerations_.push_back(1);
    }
    ++live_;
    if (parent && parent->alive_) {
        object->parent_ = parent->id_;
        object->parentSlot_ = parent;
        object->space_ = parent->space_;
        object->activeInTree_ = parent->activeInTree_;
        parent->children_.push_back(object->id_);
    } else {
        roots_.push_back(object->id_);
    }
    return *object;
}

std::vector<ObjectId>& World::siblingsOf(GameObject& object) {
    if (GameObject* p = object.parent()) return p->children_;
    return roots_;
}

// Leaves the object in no list at all: the caller must then destroy it or file it under a new
// parent.
void World::detachFromParent(GameObject& object) {
    // The subtree's targets leave the counts of its old parents (setParent adds them to the new).
    for (GameObject* p = object.parent(); p && object.touchBelow_; p = p->parent()) {
        // Every ancestor counts the whole subtree: if 3 targets leave, a parent with 5 keeps 2 and
        // its own parent loses 3 as well. A subtree without targets skips the walk.
        p->touchBelow_ -= object.touchBelow_;
        p->buttonsBelow_ -= object.buttonsBelow_;
    }
    // The list must be looked up before the parent link is cleared, or it would be the roots.
    auto& list = siblingsOf(object);
    auto it = std::find(list.begin(), list.end(), object.id_);
    if (it != list.end()) list.erase(it);
    object.parent_ = {};
    object.parentSlot_ = nullptr;
}

// Children are marked before their parent, so for A with children B and C the list receives B, C,
// A, and onDestroy runs in that order.
void World::markDestroyed(GameObject& object) {
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        if (GameObject* c = get(object.children_[i])) markDestroyed(*c);
    object.alive_ = false;
    // The complement never equals the generation itself, so ids of this object stop matching at
    // once, before the sweep.
    liveGenerations_[object.id_.index] = ~object.id_.generation;
    if (object.tasksOwned_ > 0) ++taskOwnersLost_;
    --live_;
    destroyed_.push_back(object.id_);
}

// Only the top object is unlinked; its descendants go with it. A second call does nothing.
void World::destroy(GameObject& object) {
    if (!object.alive_) return;
    detachFromParent(object);
    markDestroyed(object);
}

void World::destroy(ObjectId id) {
    if (GameObject* o = get(id)) destroy(*o);
}

void World::sweepNow() {
    // onDestroy may destroy more objects; keep going until nothing is left to free.
    // The batch and the list trade buffers with a spare, so neither is allocated again in a later
    // frame (a batch of its own each turn also keeps a sweep from inside onDestroy safe).
    while (!destroyed_.empty()) {
        std::vector<ObjectId> batch = std::exchange(destroyed_, std::move(spareBatch_));
        destroyed_.clear();
        // All hooks of the batch run before any of its objects is cleared, so a hook can still
        // reach the others in memory. The inner loop reads the size anew, as a hook may change the
        // component list.
        for (ObjectId id : batch) {
            GameObject& o = objectAt(id.index);
            for (std::size_t i = 0; i < o.components_.size(); ++i) o.components_[i]->onDestroy();
        }
        for (ObjectId id : batch) {
            GameObject& o = objectAt(id.index);
            o.clearForReuse();
            ++o.id_.generation;
            // Slots are handed out last freed first.
            free_.push_back(id.index);
        }
        batch.clear();
        spareBatch_ = std::move(batch);
        stepsDirty_ = true;
    }
    if (stepsDirty_) {
        // Judged by id alone, because the component pointer may already dangle.
        auto dead = [this](const StepEntry& e) { return !alive(e.object); };
        std::erase_if(updaters_, dead);
        std::erase_if(lateUpdaters_, dead);
        std::erase_if(fixedUpdaters_, dead);
        std::erase_if(pendingStart_, dead);
        std::erase_if(steppers_, dead);
        stepsDirty_ = false;
    }
}

// Empty parts are skipped, so "a//b" equals "a/b" and an empty rest gives the start itself. The
// first child of a name is followed, without going back to try a later namesake.
GameObject* World::findFrom(const GameObject& start, std::string_view rest) const {
    const GameObject* at = &start;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (ObjectId c : at->children_)
            if (const GameObject* o = get(c); o && o->name_ == part) {
                next = o;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<GameObject*>(at);
}

GameObject* World::find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (ObjectId r : roots_)
        if (const GameObject* o = get(r); o && o->name_ == first)
            if (GameObject* hit = findFrom(*o, rest)) return hit;
    // Not under a root of that name: any object of that name whose subpath matches.
    std::vector<const GameObject*> stack;
    // Pushed in reverse so that the stack yields objects in tree order, parents before children.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
        if (const GameObject* o = get(*it)) stack.push_back(o);
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        // Roots were tried above, hence the test for a parent.
        if (o->name_ == first && o->parent_.valid())
            if (GameObject* hit = findFrom(*o, rest)) return hit;
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
            if (const GameObject* c = get(*it)) stack.push_back(c);
    }
    return nullptr;
}

GameObject* World::findAnywhere(std::string_view name) const {
    for (ObjectId r : roots_)
        if (GameObject* o = get(r))
            if (GameObject* hit = o->findInChildren(name)) return hit;
    return nullptr;
}

void World::settleTouchTargets() {
    for (ObjectId id : touchDirty_) {
        GameObject* o = get(id);
        if (!o) continue;  // destroyed, or its slot reused since
        o->touchDirty_ = false;
        const bool target = o->mayCatchTouch(), button = o->button != nullptr;
        if (target == o->touchSelf_ && button == o->buttonSelf_) continue;
        // Only the difference is passed on: a target that gains a button adds 0 and 1.
        o->addTouchCounts(int(target) - int(o->touchSelf_), int(button) - int(o->buttonSelf_));
        o->touchSelf_ = target;
        o->buttonSelf_ = button;
    }
    touchDirty_.clear();
}

// Looking at the roots is enough because counts are kept up the tree; they are current only after
// settleTouchTargets().
bool World::hasButtons() const {
    for (ObjectId r : roots_)
        if (const GameObject* o = get(r); o && o->buttonsBelow_ > 0) return true;
    return false;
}

void World::setPersistent(GameObject& root, bool persistent) { root.persistent_ = persistent; }

void World::destroyScene() {
    // A copy, since destroy() erases from roots_ during the loop. The persistent flag is read on
    // roots alone.
    const std::vector<ObjectId> roots = roots_;
    for (ObjectId r : roots)
        if (GameObject* o = get(r); o && !o->persistent_) destroy(*o);
}

void World::registerComponent(GameObject& object, Component& component) {
    const StepEntry e{object.id_, &component};
    pendingStart_.push_back(e);
    if (component.steps_ & kUpdate) updaters_.push_back(e);
    if (component.steps_ & kLateUpdate) lateUpdaters_.push_back(e);
    if (component.steps_ & kFixedUpdate) fixedUpdaters_.push_back(e);
    // One entry however many steps the component has, so the queries below ask it once.
    if (component.steps_ & (kUpdate | kLateUpdate | kFixedUpdate)) steppers_.push_back(e);
}

void World::startPendingNow() {
    // Components added while starting wait for the next frame. The list trades buffers with a
    // spare, as sweep's batch does.
    std::vector<StepEntry> pending = std::exchange(pendingStart_, std::move(spareStarts_));
    pendingStart_.clear();
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const StepEntry e = pending[i];
        GameObject* o = get(e.object);
        if (!o) continue;
        if (!o->activeInHierarchy() || !e.component->enabled_) {
            pendingStart_.push_back(e);  // starts once it is active
            continue;
        }
        if (!e.component->started_) {
            // Set before the call, so that start() cannot be entered twice.
            e.component->started_ = true;
            e.component->start();
        }
    }
    pending.clear();
    spareStarts_ = std::move(pending);
}

// The list may grow during a pass but must not shrink, as the count is taken once; destroying
// merely marks, so it is allowed.
template <void (Component::*Step)()>
void World::runSteps(std::vector<StepEntry>& list) {
    const std::size_t n = list.size();  // components added during the pass step next frame
    for (std::size_t i = 0; i < n; ++i) {
        // Copied because a step that adds components may reallocate the list.
        const StepEntry e = list[i];
        GameObject* o = get(e.object);
        if (!o || !e.component->enabled_ || !e.component->started_ || !o->activeInHierarchy())
            continue;
        (e.component->*Step)();
    }
}
// The template's body is visible only here, so each step kind used elsewhere needs its line.
template void World::runSteps<&Component::update>(std::vector<StepEntry>&);
template void World::runSteps<&Component::lateUpdate>(std::vector<StepEntry>&);
template void World::runSteps<&Component::fixedUpdate>(std::vector<StepEntry>&);


// A component waiting to start counts only if it could start now; a disabled or inactive one does
// not.
bool World::hasPerFrameComponents() const {
    for (const auto& e : pendingStart_)
        if (const GameObject* o = get(e.object); o && e.component->enabled_ && o->activeInHierarchy())
            return true;
    for (const auto& e : steppers_)
        if (const GameObject* o = get(e.object);
            o && e.component->enabled_ && o->activeInHierarchy() && e.component->needsFrame())
            return true;
    return false;
}

// Gives the earliest event among active steppers, INT64_MAX if there are none.
Nanos World::nextStepEvent() const {
    Nanos best = INT64_MAX;
    for (const auto& e : steppers_)
        if (const GameObject* o = get(e.object); o && e.component->enabled_ && o->activeInHierarchy())
            best = std::min(best, e.component->nextStepEvent());
    return best;
}

}  // namespace cc
