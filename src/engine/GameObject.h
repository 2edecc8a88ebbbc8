#pragma once
// An object of the scene graph: a name, an active flag, a place in a tree, a 2D transform (with a
// z used for depth), a draw order, optional visual parts and attached components. Objects are
// made and destroyed by their World and found by path ("Canvas/PopUps/WinPopup(Clone)") or by
// child name ("Icon"). Hold an ObjectRef, not a pointer, across a wait.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectId.h"
#include "engine/TouchPart.h"
#include "engine/Visuals.h"

namespace cc {

class World;

// Which coordinates an object tree uses: board units under the camera, or canvas pixels.
enum class Space : std::uint8_t { World, Canvas };

// A 2D affine transform with depth: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
    Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    // Inline: the hit test and the transform queries compose one per object on their way.
    Affine then(const Affine& o) const {  // o ∘ this
        return {o.a * a + o.c * b,       o.b * a + o.d * b,       o.a * c + o.c * d,
                o.b * c + o.d * d,       o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty,
                tz + o.tz};
    }
    Affine inverse() const {
        const float det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, 0, 0, -tz};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -tz};
    }
};

class GameObject {
public:
    GameObject(World& world, ObjectId id, std::string_view name);
    ~GameObject();
    // Not movable: its touch parts point back at it (the world keeps objects in place).
    GameObject(GameObject&&) = delete;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Identity.
    ObjectId id() const { return id_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    World& world() const { return *world_; }

    // Hierarchy.
    // Inline, and without the world's lookup: the transform queries and the parts' walks ask it at
    // every step up. The parent's slot stays put (the world keeps objects in place), and its
    // generation tells whether it still holds that parent.
    GameObject* parent() const {
        return parentSlot_ && parentSlot_->id_.generation == parent_.generation && parentSlot_->alive_
                   ? parentSlot_
                   : nullptr;
    }
    // The id of the parent this object was placed under, alive or not: parent() is the object of
    // this id while that lives (a slot holds its one object for good). For passes over many
    // children of one parent known to be alive, which need not step into the parent each time.
    ObjectId parentId() const { return parent_; }
    // Moves the object under `parent` (nullptr: a root of the current scene), last among its
    // siblings. With keepWorldPosition the world position stays; otherwise the local one does.
    void setParent(GameObject* parent, bool keepWorldPosition = false);
    const std::vector<ObjectId>& childIds() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* child(std::size_t index) const;
    // A descendant by relative path of child names ("Panel/Icon"); the first match at each step.
    GameObject* find(std::string_view path) const;
    // The first descendant with this name, depth first (this object included).
    GameObject* findInChildren(std::string_view name);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(INT32_MAX); }
    // The object's path from its root, for log lines ("Canvas/PopUps/WinPopup(Clone)").
    std::string path() const;

    // Activity.
    bool activeSelf() const { return active_; }
    // Kept up to date rather than walked up to the root: the frame loop asks it of every stepping
    // component several times a frame.
    bool activeInHierarchy() const { return activeInTree_ && alive_; }
    void setActive(bool active);

    // Transform. Rotation is in degrees about z, counter-clockwise.
    Vec3 localPosition{};
    float localRotation = 0;
    Vec3 localScale{1, 1, 1};
    Vec3 position() const;
    void setPosition(Vec3 worldPosition);
    float rotation() const;
    // This object's own placement within its parent; inline for the common unrotated case, which
    // the hit test and the transform queries meet on every object of their way.
    Affine localAffine() const {
        if (localRotation == 0)
            return {localScale.x, 0, 0, localScale.y, localPosition.x, localPosition.y, localPosition.z};
        return rotatedAffine();
    }
    Affine localToWorld() const;
    Vec3 transformPoint(Vec3 local) const { return localToWorld().apply(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return localToWorld().inverse().apply(world); }
    // The coordinates of this object's tree (set on roots; children inherit it).
    Space space() const;
    void setSpace(Space s) { space_ = s; }

    // Draw order: higher layers over lower, then higher order over lower, then later siblings
    // over earlier ones.
    int sortingLayer = 0;
    int sortingOrder = 0;

    // Visual parts (empty unless added). The three that can make the object a touch target tell
    // the world when they may have changed (see TouchPart).
    TouchPart<Sprite> sprite{*this};
    std::unique_ptr<Text> text;
    TouchPart<Button> button{*this};
    TouchPart<Collider> collider{*this};
    std::unique_ptr<Mask> mask;
    std::unique_ptr<ParticleEmitter> particles;
    Sprite& addSprite();
    Text& addText();
    Button& addButton();
    Collider& addCollider();

    // Components.
    template <class T, class... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getInParent() const {
        for (const GameObject* o = this; o; o = o->parent())
            if (T* t = o->get<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* getInChildren() {
        if (T* t = get<T>()) return t;
        for (std::size_t i = 0; i < children_.size(); ++i)
            if (GameObject* c = child(i))
                if (T* t = c->getInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    void attach(std::unique_ptr<Component> component);

    // Runs a named action as a button would: offered to the components of this object, then of
    // each parent in turn, until one handles it. False when none did.
    bool sendAction(std::string_view action);

    // Touch targets (objects with a button, a collider or a touch-catching picture, whether active
    // or not) in this object's subtree, itself included, as of the last World::settleTouchTargets.
    // Zero means the hit test may pass the whole subtree by.
    std::uint32_t touchTargetsBelow() const { return touchBelow_; }
    // Of those, the objects with a button (interactable or not).
    std::uint32_t buttonsBelow() const { return buttonsBelow_; }
    // Whether the object itself counts as a touch target for that count.
    bool mayCatchTouch() const;

private:
    friend void noteTouchPartChanged(GameObject& owner);
    // Adds to the counts of this object and every parent up to its root.
    void addTouchCounts(int targets, int buttons);
    Affine rotatedAffine() const;
    friend class World;
    void propagateActive(bool nowActive);
    // Works out activeInTree_ again here and below, after this object's flag or parent changed.
    void refreshActiveInTree();
    void clearForReuse();

    World* world_;
    ObjectId id_;
    ObjectId parent_{};
    GameObject* parentSlot_ = nullptr;  // where parent_ lives (see parent())
    std::string name_;
    std::vector<ObjectId> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool alive_ = true;
    bool activeInTree_ = true;  // active_ here and in every parent up to the root
    bool persistent_ = false;
    Space space_ = Space::World;
    bool touchSelf_ = false;    // counted as a touch target in touchBelow_ of it and its parents
    bool buttonSelf_ = false;   // counted in buttonsBelow_ of it and its parents
    bool touchDirty_ = false;   // a part may have changed since: recounted before the next hit test
    std::uint32_t touchBelow_ = 0, buttonsBelow_ = 0;
    int tasksOwned_ = 0;  // the scheduler's tasks under this object (World::taskOwnersLost)
};

// A checked reference to an object: empty once the object is destroyed. Safe to keep across waits.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const GameObject* object);  // NOLINT: a pointer converts to a reference to it
    ObjectRef(World& world, ObjectId id) : world_(&world), id_(id) {}

    GameObject* get() const;
    GameObject* operator->() const { return get(); }
    GameObject& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectId id() const { return id_; }
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.id_ == b.id_; }

private:
    World* world_ = nullptr;
    ObjectId id_{};
};

}  // namespace cc
