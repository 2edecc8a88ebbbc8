#pragma once
// A Component is behaviour attached to an object: the board, a cell, a piece, a popup... It gets
// the engine's steps (start, per-frame, late, fixed, enable/disable, destroy) and named button
// actions. It lives exactly as long as its object, so a task owned by the object may use it.

#include <cstdint>
#include <string_view>

#include "engine/Clock.h"
#include "engine/ObjectId.h"

namespace cc {

class Engine;
class GameObject;

// Which per-frame steps a component takes part in; components without steps cost nothing per frame.
enum ComponentSteps : unsigned {
    kNoSteps = 0,
    kUpdate = 1u << 0,
    kLateUpdate = 1u << 1,
    kFixedUpdate = 1u << 2,
};

class Component {
public:
    explicit Component(unsigned steps = kNoSteps) : steps_(steps) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *object_; }
    ObjectId objectId() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Before the first per-frame step, once the object is active.
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    // When the object is freed (the end of the frame in which it was destroyed).
    virtual void onDestroy() {}
    // False while this component's per-frame steps would do nothing (an idle board): then the
    // engine may skip ahead in virtual time. Components that always work per frame keep true.
    virtual bool needsFrame() const { return true; }
    // While needsFrame() is false: the earliest time at which one of this component's steps does
    // something again (a fixed step's work is due at that step's time), so that a skip runs the
    // frame that holds it; INT64_MAX when only other events can make it work again.
    virtual Nanos nextStepEvent() const { return INT64_MAX; }
    // A button on this object or below it ran `action`; return true when handled.
    virtual bool onAction(std::string_view action, GameObject& source) {
        (void)action;
        (void)source;
        return false;
    }

    unsigned steps() const { return steps_; }

private:
    friend class World;
    friend class GameObject;
    GameObject* object_ = nullptr;
    unsigned steps_;
    bool enabled_ = true;
    bool started_ = false;
};

}  // namespace cc
