#pragma once
// The objects of one game: storage with stable addresses and reusable slots (so pieces and effects
// made and destroyed all through a level cost no allocation once warm), the scene roots, lookup
// by path, the components' per-frame steps, and destruction, which takes effect at once for
// lookups and references and frees the object at the end of the frame.

#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ObjectId.h"

namespace cc {

class Engine;

class World {
public:
    explicit World(Engine& engine) : engine_(engine) {}
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() const { return engine_; }

    // A new active object under `parent` (nullptr: a new root of the current scene). The name is
    // copied into the object's own string, which a reused slot keeps with its room: pieces made
    // all through a level under a few names take no allocation for them.
    GameObject& create(std::string_view name, GameObject* parent = nullptr);
    // Destroys the object and everything below it. Lookups and references stop finding them at
    // once; their components get onDestroy and the memory is reused at the end of the frame.
    void destroy(GameObject& object);
    void destroy(ObjectId id);

    // Every lookup of a reference, a task's owner or a tween's target comes here: one look in a
    // dense array of generations, without reaching into the object (a cache miss on a busy board).
    bool alive(ObjectId id) const { return id.index < liveGenerations_.size() && liveGenerations_[id.index] == id.generation; }
    GameObject* get(ObjectId id) const { return alive(id) ? slots_[id.index] : nullptr; }

    // An object by path of names. The first name is looked for among the roots, then anywhere;
    // the rest are children in turn. Inactive objects are found too: callers check activity.
    GameObject* find(std::string_view path) const;
    // The first object with this name in any tree, depth first.
    GameObject* findAnywhere(std::string_view name) const;
    const std::vector<ObjectId>& roots() const { return roots_; }
    // Brings every object's touchTargetsBelow up to date with the parts changed since the last
    // call; the hit test calls it first. Costs one look per object whose parts were touched.
    void settleTouchTargets();
    // Whether any tree holds an object with a button, as of the last settleTouchTargets.
    bool hasButtons() const;

    // Roots marked persistent survive scene changes.
    void setPersistent(GameObject& root, bool persistent = true);
    // Destroys every root that is not persistent (a scene change).
    void destroyScene();

    // Component steps, run by the Engine in its frame order. Inline for the empty lists: most
    // scenes have no late step, and the bot's has one component with steps.
    void startPending() {
        if (!pendingStart_.empty()) startPendingNow();
    }
    void update() {
        if (!updaters_.empty()) runSteps<&Component::update>(updaters_);
    }
    void lateUpdate() {
        if (!lateUpdaters_.empty()) runSteps<&Component::lateUpdate>(lateUpdaters_);
    }
    void fixedUpdate() {
        if (!fixedUpdaters_.empty()) runSteps<&Component::fixedUpdate>(fixedUpdaters_);
    }
    // Frees objects destroyed so far (the end of a frame). Inline for the frames that destroyed
    // nothing, most of them.
    void sweep() {
        if (!destroyed_.empty() || stepsDirty_) sweepNow();
    }

    std::size_t objectCount() const { return live_; }
    // Goes up whenever an object owning tasks is destroyed: while it stands still, the owner of
    // every task the scheduler holds is alive, and the scheduler need not look at each (pieces
    // and effects die in most frames of a cascade; the tasks' owners hardly ever do).
    // (A reference: the scheduler keeps its address to read it in its inline pass checks.)
    const std::uint64_t& taskOwnersLost() const { return taskOwnersLost_; }
    // The scheduler tells of each task started (+1) and ended (-1) under a live owner.
    void noteTaskOwned(ObjectId owner, int delta) {
        if (GameObject* o = get(owner)) o->tasksOwned_ += delta;
    }
    // True when some enabled component on an active object takes a per-frame or late step and
    // says it needs this frame, or a component is waiting for its start.
    bool hasPerFrameComponents() const;
    // The earliest Component::nextStepEvent of the enabled components on active objects.
    Nanos nextStepEvent() const;

private:
    friend class GameObject;
    friend void noteTouchPartChanged(GameObject& owner);
    struct StepEntry {
        ObjectId object;
        Component* component;
    };

    void registerComponent(GameObject& object, Component& component);
    void detachFromParent(GameObject& object);
    void markDestroyed(GameObject& object);
    // The step is a template argument so that each list's pass makes a plain virtual call.
    template <void (Component::*Step)()>
    void runSteps(std::vector<StepEntry>& list);
    void sweepNow();
    void startPendingNow();
    GameObject* findFrom(const GameObject& start, std::string_view rest) const;
    std::vector<ObjectId>& siblingsOf(GameObject& object);

    // Objects live in blocks of raw room, made in place one by one: addresses stay put as the
    // world grows, and a new object takes an allocation only once a block (a deque's blocks hold
    // two objects of this size, so the bot's set-up of a game made one for every other object).
    // The room is left unset until an object is made in it: a block of empty std::optional slots
    // was zeroed whole when made.
    class Block {
    public:
        static constexpr std::size_t kObjects = 64;
        Block() {}  // user-provided: the room is not zeroed, even when value-initialised
        ~Block() {
            for (std::size_t k = 0; k < made_; ++k) std::destroy_at(at(k));
        }
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        bool full() const { return made_ == kObjects; }
        GameObject& make(World& world, ObjectId id, std::string_view name) {
            GameObject* made = ::new (static_cast<void*>(room_ + made_ * sizeof(GameObject))) GameObject(world, id, name);
            ++made_;  // counted once made: a throwing constructor leaves nothing to destroy
            return *made;
        }

    private:
        GameObject* at(std::size_t k) { return std::launder(reinterpret_cast<GameObject*>(room_ + k * sizeof(GameObject))); }
        alignas(GameObject) unsigned char room_[kObjects * sizeof(GameObject)];
        std::size_t made_ = 0;
    };
    GameObject& objectAt(std::uint32_t index) { return *slots_[index]; }

    Engine& engine_;
    std::vector<std::unique_ptr<Block>> blocks_;
    std::vector<GameObject*> slots_;  // the object of every slot made so far
    // Per slot: the generation of its object while that is alive, its complement once destroyed
    // (which no id of that slot holds: its generations so far are all smaller).
    std::vector<std::uint32_t> liveGenerations_;
    std::vector<std::uint32_t> free_;
    std::vector<ObjectId> roots_;
    std::vector<ObjectId> destroyed_;
    std::vector<ObjectId> spareBatch_;  // sweep()'s empty batch, kept for its buffer
    std::vector<ObjectId> touchDirty_;  // objects whose touch parts may have changed
    std::vector<StepEntry> pendingStart_, updaters_, lateUpdaters_, fixedUpdaters_;
    std::vector<StepEntry> spareStarts_;  // startPending's empty list, kept for its buffer
    // Every component in one or more of the three step lists, once: what hasPerFrameComponents and
    // nextStepEvent ask, so a component with several steps (the board has all three) is asked once.
    std::vector<StepEntry> steppers_;
    std::size_t live_ = 0;
    std::uint64_t taskOwnersLost_ = 0;
    bool stepsDirty_ = false;
};

}  // namespace cc
