#pragma once
// Runs every tween of a game once per frame, in the tween phase. A tween begins in the first tween
// phase after it was made once its delay has passed (reading its start value then), and it
// completes in the frame in which its end time falls, running onComplete exactly once. Tweens
// made during the tween phase begin in the next frame.
//
// Tweens live in pooled slots that never move: the engine keeps their order in a list of slot
// pointers, so dropping dead tweens moves pointers rather than whole tweens, a slot is reused
// without allocating, and a callback is called without a copy (a slot is only recycled when no
// tween phase or complete() runs, so a callback that adds, kills or completes tweens leaves its
// own tween where it is).

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Tween.h"

namespace cc {

class World;
class Clock;
class GameObject;
class TweenEngine;
struct Tween;
// A tween is set to move in world space (see TweenEngine::hasWorldMovesUnderParents).
void leftParentSpace(TweenEngine& engine, const Tween& t);

// Configures a tween just made (valid until the next tween phase, and only while the tween has
// not ended). Every setter returns *this.
class TweenRef {
public:
    // The tween of that serial is looked for once, here (none found: the ref reaches nothing).
    TweenRef(TweenEngine& engine, std::uint64_t serial);
    // With the tween's slot at hand the setters need no search; a recycled slot holds another
    // serial, so a ref kept too long reaches nothing.
    TweenRef(TweenEngine& engine, Tween& slot) : engine_(&engine), slot_(&slot), serial_(slot.serial) {}
    TweenRef& delay(double seconds);
    TweenRef& ease(Ease curve) {
        if (Tween* t = tween()) t->curve = curve;
        return *this;
    }
    TweenRef& loops(int count, LoopType type = LoopType::Restart);
    TweenRef& id(std::string name);
    TweenRef& local(bool on = true) {
        if (Tween* t = tween()) {
            if (!on) leftParentSpace(*engine_, *t);  // compiled out where the board sets it (every move)
            t->local = on;
        }
        return *this;
    }
    TweenRef& recursive(bool on);
    TweenRef& from(Vec3 start);
    TweenRef& from(float start);
    TweenRef& vibrato(int count);
    TweenRef& onStart(std::function<void()> fn);
    TweenRef& onComplete(std::function<void()> fn);
    TweenRef& onUpdate(std::function<void(float)> fn);
    // A lambda goes straight into the slot: a small one with plain captures (the board sets two
    // such on most of its tweens) into its TweenCall, any other into its std::function (the
    // overloads above would make one for the parameter and move it in).
    template <class F>
        requires std::is_invocable_r_v<void, F&>
    TweenRef& onStart(F&& fn) {
        if (Tween* t = tween()) {
            if constexpr (TweenCall::fits<std::decay_t<F>>) {
                t->startCall.set(fn);
                t->onStart = nullptr;
            } else {
                t->startCall.clear();
                t->onStart = std::forward<F>(fn);
            }
        }
        return *this;
    }
    template <class F>
        requires std::is_invocable_r_v<void, F&>
    TweenRef& onComplete(F&& fn) {
        if (Tween* t = tween()) {
            if constexpr (TweenCall::fits<std::decay_t<F>>) {
                t->completeCall.set(fn);
                t->onComplete = nullptr;
            } else {
                t->completeCall.clear();
                t->onComplete = std::forward<F>(fn);
            }
        }
        return *this;
    }
    template <class F>
        requires std::is_invocable_r_v<void, F&, float>
    TweenRef& onUpdate(F&& fn) {
        if (Tween* t = tween()) t->onUpdate = std::forward<F>(fn);
        return *this;
    }
    std::uint64_t serial() const { return serial_; }

private:
    // An ended tween takes no settings: its callbacks may be running in place. A setting may
    // change what the pass has to do for the tween: it leaves the plain path until its next visit.
    Tween* tween() const {
        if (!slot_ || slot_->serial != serial_ || slot_->over) return nullptr;
        slot_->plain = false;
        return slot_;
    }
    TweenEngine* engine_;
    Tween* slot_ = nullptr;
    std::uint64_t serial_;
};

class TweenEngine {
public:
    TweenEngine(const Clock& clock, World& world) : clock_(clock), world_(world) {}

    TweenRef moveTo(GameObject& target, Vec3 to, double duration);
    TweenRef movePath(GameObject& target, std::vector<Vec3> points, double duration);
    TweenRef rotateTo(GameObject& target, float degrees, double duration);
    TweenRef scaleTo(GameObject& target, Vec3 to, double duration);
    TweenRef punchScale(GameObject& target, Vec3 punch, double duration);
    TweenRef shakePosition(GameObject& target, Vec3 strength, double duration);
    TweenRef shakeRotation(GameObject& target, float degrees, double duration);
    TweenRef fadeTo(GameObject& target, float alpha, double duration);
    TweenRef fillTo(GameObject& target, float amount, double duration);
    TweenRef value(GameObject* target, float from, float to, double duration);
    TweenRef add(Tween tween);

    // Stops tweens without completing them (onComplete does not run).
    void kill(ObjectId target);
    void kill(ObjectId target, std::string_view id);
    void killAll(std::string_view id);
    // Jumps the target's tweens to their end, running onComplete.
    void complete(ObjectId target);

    bool isTweening(ObjectId target) const;
    bool isTweening(ObjectId target, std::string_view id) const;
    std::size_t count() const;

    // The tween phase of a frame.
    void update();
    // True when a running tween changes something every frame.
    bool hasRunning() const;
    // The earliest time at which a tween begins or ends; INT64_MAX when none is pending.
    Nanos nextEvent() const;
    // True while a move in world space of an object with a parent runs (began, not over). Its
    // value in a frame is worked out from where the parents stand at its visit, which for parents
    // moved later in the order is where they stood in the frame before: a skip keeps no such
    // frame, so the engine steps the frames these moves run through (Engine::canSkip). A move
    // begins in a frame that is run, as its start is an event. Inline for the usual answer, none
    // in world space at all (the board's moves are all within their parents).
    bool hasWorldMovesUnderParents() const { return worldMoveRan_ && findWorldMoveUnderParent(); }

private:
    friend class TweenRef;
    Tween* find(std::uint64_t serial);
    // A fresh tween in a recycled (or new) slot, appended to the running order.
    Tween& make(GameObject* target, TweenKind kind, double duration);
    // Doubles the pool of slots (in one block, so that a busy cascade costs few allocations).
    void grow();
    void begin(Tween& t, GameObject* target);
    // Runs the completion callback of a tween just retired, in whichever form it was given.
    void callComplete(Tween& t);
    void apply(Tween& t, GameObject* target, float progress, float eased);
    // Sets a move's position, within the parent or in world space as the tween says.
    void place(const Tween& t, GameObject& target, Vec3 at);
    // Marks a tween dead; its slot is recycled by the next compact() outside any phase.
    void retire(Tween& t, bool finished);
    // Works out startsAt and endsAt again after created, delay, duration or loops changed.
    void settleTimes(Tween& t);
    void compact();
    // Called by whatever changes when a tween begins or ends (its delay or loops set): nextEvent()
    // then looks at the tweens again instead of answering from memory.
    void timingChanged() { eventKnown_ = false; }
    // A tween's next event goes (it began or ended) or comes (it was made or began): the one
    // remembered holds unless it was that one. Most tweens begin and end after the earliest, so
    // the look at every tween is rarely needed (it is asked for before every skip).
    void eventLeaves(Nanos at) {
        if (at <= nextEvent_) eventKnown_ = false;
    }
    void eventJoins(Nanos at) {
        if (at < nextEvent_) nextEvent_ = at;  // also harmless while not known: the look overwrites it
    }
    friend void leftParentSpace(TweenEngine& engine, const Tween& t);
    bool findWorldMoveUnderParent() const;
    static bool movesPosition(TweenKind kind) { return kind == TweenKind::Move || kind == TweenKind::MovePath; }

    const Clock& clock_;
    World& world_;
    std::vector<std::unique_ptr<Tween[]>> blocks_;  // own every slot; a slot's address never changes
    std::size_t slotCount_ = 0;
    std::vector<Tween*> free_;   // slots reset and ready for reuse; room for every slot
    std::vector<Tween*> order_;  // live (and not yet dropped dead) tweens, oldest first; room for every slot
    std::uint64_t nextSerial_ = 1;
    int busy_ = 0;        // update(), complete() or compact() running: no slot is recycled meanwhile
    bool dead_ = false;   // order_ holds a killed or finished tween
    // nextEvent() is asked before every skip of quiet frames, most often with no tween changed
    // since the last time: it is remembered, and kept up by eventJoins() and eventLeaves(), until
    // timingChanged() or the departure of the earliest event.
    mutable Nanos nextEvent_ = INT64_MAX;
    mutable bool eventKnown_ = true;
    // The last tween phase moved something in world space, or a tween was set to move in it since:
    // a running move in world space is visited in every phase (such a move never goes the short
    // way), so without this there is none.
    bool worldMoveRan_ = false;
};

}  // namespace cc
