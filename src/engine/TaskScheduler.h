#pragma once
// Runs the game's Tasks: starts them, resumes each in the frame phase its wait allows, and ends
// them when they finish, are stopped by name, or their owner object is destroyed (without
// resuming them, so a task never touches a dead owner).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/FramePool.h"
#include "engine/ObjectId.h"
#include "engine/Task.h"

namespace cc {

class World;

using TaskId = std::uint64_t;

class TaskScheduler {
public:
    TaskScheduler(const Clock& clock, World& world);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Starts `task` under `owner` (an invalid id: owned by the game) and runs it at once up to
    // its first wait, as a sequence started by a button or a callback would.
    // The name is kept as a number of the scheduler's own list of names, so starting a task makes
    // no string (a cascade starts several tasks a move, each under a literal).
    TaskId start(ObjectId owner, std::string_view name, Task task);
    TaskId start(std::string_view name, Task task) { return start(ObjectId{}, name, std::move(task)); }

    // Ends every task of `owner` started under `name`. A task that stops itself ends at its next wait.
    void stop(ObjectId owner, std::string_view name);
    // Ends every task started under `name`, whatever its owner.
    void stopAll(std::string_view name);
    void stop(TaskId id);
    void stopOwner(ObjectId owner);
    // Ends every task (a scene change, or the game shutting down).
    void clear();

    bool running(TaskId id) const;
    bool running(ObjectId owner, std::string_view name) const;
    std::size_t count() const;

    // Frame phases, called by the Engine in its documented order.
    // Inline: most passes have nothing to do (passIdle), and a call for each costs more than the look.
    void runFixedStep() {
        if (!passIdle(Phase::Fixed)) run(Phase::Fixed);
    }
    void runFrame() {
        if (!passIdle(Phase::Frame)) run(Phase::Frame);
    }
    void runEndOfFrame() {
        if (!passIdle(Phase::EndOfFrame)) run(Phase::EndOfFrame);
    }

    // True when some task looks at the world every frame (per-frame waits and predicates).
    bool hasPerFrameWaiters() const { return perFrameCount_ > 0; }
    // The earliest moment a timed wait ends; INT64_MAX when none.
    Nanos nextTimedWake() const { return timedKnown_ ? timedMin_ : findTimedWake(); }
    // For a skip in virtual time (Engine::advanceNs): when all that the frame numbered `frame`,
    // beginning at `at`, would do for tasks is look at plain-state polls (WaitFor::readsPlainState)
    // that keep waiting, moves those polls on exactly as that frame's task phase would and gives
    // true. Otherwise it changes nothing and gives false: the frame has to be run.
    bool settlePlainPolls(Nanos at, std::uint64_t frame);

    const Clock& clock() const { return clock_; }
    // Where the frames of the components' tasks come from (see Task.h).
    FramePool& framePool() { return framePool_; }
    bool inEndOfFramePhase() const { return phase_ == Phase::EndOfFrame; }

private:
    enum class Phase : std::uint8_t { None, Fixed, Frame, EndOfFrame };
    // What the passes read of a task is kept here, next to the others', rather than looked up in
    // its coroutine frames (down the chain of awaited tasks) three times a frame: where its wait
    // is and the phase it can end in only change while the task runs, so they are taken again
    // after every run of it (track).
    struct Entry {
        Task::Handle root;
        Task::Handle leaf;  // the innermost task of root's chain: the one whose wait counts
        ObjectId owner;
        std::uint32_t name = 0;  // in names_
        TaskId id = 0;
        // While timed: leaf's wakeAt, copied so that the passes and nextTimedWake can pass over a
        // wait whose time has not come without reading the coroutine's frame. 0 otherwise, so
        // that the frame pass's look at an entry of its phase is one comparison with the clock.
        Nanos wakeAt = 0;
        Phase phase = Phase::None;  // the one phase in which leaf's wait can end
        bool perFrame = false;      // the wait looks at every frame (hasPerFrameWaiters)
        bool timed = false;         // the wait ends or looks at a time (nextTimedWake)
        bool stopped = false;
    };
    static constexpr std::uint64_t kOwnersUnknown = UINT64_MAX;
    static constexpr std::uint32_t kNoName = UINT32_MAX;

    // The number of a name, added to names_ when new. The call sites pass literals, so a small
    // table by the text's address answers most starts after one comparison of the text.
    std::uint32_t internName(std::string_view name);
    // The number of a name already known; kNoName when no task was ever started under it.
    std::uint32_t knownName(std::string_view name) const;

    void run(Phase phase);
    // Nothing waits in this phase (most frames' fixed-step and end-of-frame passes) or nothing in
    // it is due (a frame run for a tween's end while the tasks sleep), nothing is to be ended, and
    // no ended entry is left to drop: the pass would only look.
    bool passIdle(Phase phase) const {
        if (stoppedCount_ != 0 || needsCompact_ || *ownersLost_ != ownersSeenAt_) return false;
        if (waiting_[static_cast<std::size_t>(phase)] == 0) return true;
        return phase == Phase::Frame && frameEveryFrame_ == 0 && nextTimedWake() > clock_.nowNs();
    }
    Nanos findTimedWake() const;
    static Phase phaseOf(detail::WaitKind kind);
    bool ready(detail::WaitState& wait, Phase phase) const;
    void track(Entry& e);
    // Sets what `e` (holding a task, not stopped) waits for as counted by hasPerFrameWaiters,
    // nextTimedWake and the frame pass's shortcut.
    void retime(Entry& e, Phase phase, bool perFrame, bool timed, Nanos wakeAt);
    // `e` stops counting there (it is stopped or ends).
    void untime(Entry& e);
    void markStopped(Entry& e);
    void finish(Entry& e);
    void compact();
    bool ownerAlive(ObjectId owner) const;
    // False only when every task's owner is known to be alive: none has died since they were all
    // looked at, and no task was started under an owner already gone.
    bool ownersMayBeGone() const;

    const Clock& clock_;
    World& world_;
    const std::uint64_t* ownersLost_;  // World::taskOwnersLost
    FramePool framePool_;  // before the entries: it outlives the frames they hold
    std::vector<Entry> entries_;
    std::vector<std::string> names_;  // every name tasks were started under, by number
    struct NameHit {
        const char* text = nullptr;
        std::uint32_t name = kNoName;
    };
    std::array<NameHit, 64> nameHits_{};  // internName's table by the text's address
    std::vector<std::size_t> settling_;  // settlePlainPolls' scratch (entry indices), kept to spare allocations
    // Entries holding a task, by the phase their wait can end in (Phase::None: not yet tracked):
    // a phase without any, with nothing stopped and no owner gone, has nothing to do.
    std::array<std::size_t, 4> waiting_{};
    std::size_t stoppedCount_ = 0;  // entries marked stopped that still hold their task
    // Of the entries holding a task that is not stopped: those whose wait looks every frame, those
    // of them in the frame phase, and (while timedKnown_) the earliest wakeAt of the timed ones.
    // Kept as the waits change, so that the questions before a skip and a frame pass with nothing
    // due cost no walk of the entries; the earliest wake is worked out again only when the entry
    // that held it woke or ended.
    std::size_t perFrameCount_ = 0;
    std::size_t frameEveryFrame_ = 0;
    mutable Nanos timedMin_ = INT64_MAX;
    mutable bool timedKnown_ = true;
    std::uint64_t ownersSeenAt_ = 0;  // World::taskOwnersLost when all owners were last seen alive
    std::uint64_t orphanStarts_ = 0;  // tasks started under an owner already gone
    TaskId nextId_ = 1;
    Phase phase_ = Phase::None;
    int depth_ = 0;
    bool needsCompact_ = false;
};

}  // namespace cc
