#pragma once
// How an object learns that it may have become, or stopped being, a touch target, so the world's
// count of touch targets below each object stays exact and the hit test can pass by subtrees that
// hold none. Two things decide it: which of the parts that can catch a touch (picture, button,
// collider) the object has, and whether its picture catches touches (Sprite::raycastTarget).
// TouchPart holds such a part and tells on setting or dropping it; TouchFlag is the picture's
// flag and tells on every change of its value, by plain assignment or by copying a whole
// picture over another. Neither can be changed around them: a part cannot be moved out of its
// object, and the flag is reached only through its own assignments.

#include <cstddef>
#include <memory>
#include <utility>

namespace cc {

class GameObject;

// Implemented in GameObject.cpp: marks the object for a recount before the next hit test.
void noteTouchPartChanged(GameObject& owner);

// A bool that tells the object whose picture holds it when its value changes. A copy belongs to
// no object until it is placed in one (a template's picture, a picture being built).
class TouchFlag {
public:
    TouchFlag(bool on = false) : on_(on) {}  // NOLINT: used as the bool it stands for
    TouchFlag(const TouchFlag& other) : on_(other.on_) {}
    TouchFlag& operator=(const TouchFlag& other) { return *this = other.on_; }
    TouchFlag& operator=(bool on) {
        if (on != on_) {
            on_ = on;
            if (owner_) noteTouchPartChanged(*owner_);
        }
        return *this;
    }
    operator bool() const { return on_; }  // NOLINT: read as the bool it stands for

    // Called by TouchPart when the picture holding this flag is placed in (or taken from) an object.
    void setOwner(GameObject* owner) { owner_ = owner; }

private:
    bool on_;
    GameObject* owner_ = nullptr;  // the parts of an object are never moved: see GameObject
};

// An optional part of an object, used as the unique_ptr it replaces.
template <class T>
class TouchPart {
public:
    explicit TouchPart(GameObject& owner) : owner_(&owner) {}
    // The part belongs to one object: it neither moves nor copies with it.
    TouchPart(const TouchPart&) = delete;
    TouchPart& operator=(const TouchPart&) = delete;

    TouchPart& operator=(std::unique_ptr<T> part) {
        part_ = std::move(part);
        if constexpr (requires(T& t) { t.raycastTarget.setOwner(nullptr); })
            if (part_) part_->raycastTarget.setOwner(owner_);
        noteTouchPartChanged(*owner_);
        return *this;
    }
    TouchPart& operator=(std::nullptr_t) {
        reset();
        return *this;
    }
    void reset() {
        if (!part_) return;
        part_.reset();
        noteTouchPartChanged(*owner_);
    }

    explicit operator bool() const { return part_ != nullptr; }
    friend bool operator==(const TouchPart& p, std::nullptr_t) { return !p.part_; }

    T* get() const { return part_.get(); }
    T* operator->() const { return part_.get(); }
    T& operator*() const { return *part_; }

private:
    std::unique_ptr<T> part_;
    GameObject* owner_;
};

}  // namespace cc
