#include "engine/TaskScheduler.h"

#include <algorithm>
#include <cassert>
#include <climits>

#include "engine/World.h"

namespace cc {

namespace {
detail::WaitState& waitOf(Task::Handle h) { return h.promise().wait; }
const Clock& clockOf(Task::Handle h) {
    assert(h.promise().scheduler && "a task awaited outside the scheduler");
    return h.promise().scheduler->clock();
}
}  // namespace

void Seconds::await_suspend(Task::Handle h) const noexcept {
    const Clock& c = clockOf(h);
    auto& w = waitOf(h);
    w.kind = detail::WaitKind::Seconds;
    w.afterFrame = c.frameCount();
    w.wakeAt = c.nowNs() + toNanos(seconds);
}

void NextFrame::await_suspend(Task::Handle h) const noexcept {
    auto& w = waitOf(h);
    w.kind = detail::WaitKind::Frame;
    w.afterFrame = clockOf(h).frameCount();
}

void EndOfFrame::await_suspend(Task::Handle h) const noexcept {
    auto& w = waitOf(h);
    w.kind = detail::WaitKind::EndOfFrame;
    const std::uint64_t frame = clockOf(h).frameCount();
    // From inside the end-of-frame phase the next chance is the next frame's end.
    w.afterFrame = h.promise().scheduler->inEndOfFramePhase() ? frame : (frame == 0 ? 0 : frame - 1);
}

void NextFixedStep::await_suspend(Task::Handle h) const noexcept {
    auto& w = waitOf(h);
    w.kind = detail::WaitKind::FixedStep;
    w.fixedAt = clockOf(h).fixedNs();
}

void WaitFor::await_suspend(Task::Handle h) noexcept {
    const Clock& c = clockOf(h);
    auto& w = waitOf(h);
    w.kind = detail::WaitKind::Until;
    w.afterFrame = c.frameCount();
    w.pollInterval = toNanos(intervalSeconds);
    w.wakeAt = c.nowNs() + w.pollInterval;
    w.untilValue = value;
    w.plainState = plainState;
    w.predicate = std::move(predicate);
}

TaskScheduler::TaskScheduler(const Clock& clock, World& world)
    : clock_(clock), world_(world), ownersLost_(&world.taskOwnersLost()) {}

TaskScheduler::~TaskScheduler() { clear(); }

std::uint32_t TaskScheduler::internName(std::string_view name) {
    const auto slot = (reinterpret_cast<std::uintptr_t>(name.data()) >> 3) % nameHits_.size();
    NameHit& hit = nameHits_[slot];
    // The address alone proves nothing (a caller's string may hold another name later): the text
    // is compared too.
    if (hit.text == name.data() && names_[hit.name] == name) return hit.name;
    std::uint32_t number = knownName(name);
    if (number == kNoName) {
        number = static_cast<std::uint32_t>(names_.size());
        names_.emplace_back(name);
    }
    hit = {name.data(), number};
    return number;
}

std::uint32_t TaskScheduler::knownName(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<std::uint32_t>(i);
    return kNoName;
}

TaskId TaskScheduler::start(ObjectId owner, std::string_view name, Task task) {
    Task::Handle h = task.release();
    if (!h) return 0;
    h.promise().scheduler = this;
    const TaskId id = nextId_++;
    entries_.push_back(Entry{h, h, owner, internName(name), id, 0, Phase::None, false, false, false});
    ++waiting_[static_cast<std::size_t>(Phase::None)];
    if (!ownerAlive(owner)) {
        ++orphanStarts_;
        ownersSeenAt_ = kOwnersUnknown;
    } else {
        world_.noteTaskOwned(owner, 1);
    }
    const std::size_t index = entries_.size() - 1;
    ++depth_;
    h.resume();
    --depth_;
    Entry& e = entries_[index];
    if (e.root) {
        if (e.root.done() || e.stopped) finish(e);
        else track(e);
    }
    if (depth_ == 0 && phase_ == Phase::None) compact();
    return id;
}

void TaskScheduler::markStopped(Entry& e) {
    if (!e.root || e.stopped) return;
    untime(e);
    e.stopped = true;
    ++stoppedCount_;
}

void TaskScheduler::stop(ObjectId owner, std::string_view name) {
    const std::uint32_t number = knownName(name);
    for (auto& e : entries_)
        if (e.owner == owner && e.name == number) markStopped(e);
    if (depth_ == 0 && phase_ == Phase::None) compact();
}

void TaskScheduler::stopAll(std::string_view name) {
    const std::uint32_t number = knownName(name);
    for (auto& e : entries_)
        if (e.name == number) markStopped(e);
    if (depth_ == 0 && phase_ == Phase::None) compact();
}

void TaskScheduler::stop(TaskId id) {
    for (auto& e : entries_)
        if (e.id == id) markStopped(e);
    if (depth_ == 0 && phase_ == Phase::None) compact();
}

void TaskScheduler::stopOwner(ObjectId owner) {
    for (auto& e : entries_)
        if (e.owner == owner) markStopped(e);
    if (depth_ == 0 && phase_ == Phase::None) compact();
}

void TaskScheduler::clear() {
    for (auto& e : entries_) markStopped(e);
    if (depth_ == 0) compact();
}

bool TaskScheduler::running(TaskId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.root && !e.stopped && e.id == id && ownerAlive(e.owner);
    });
}

bool TaskScheduler::running(ObjectId owner, std::string_view name) const {
    const std::uint32_t number = knownName(name);
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.root && !e.stopped && e.owner == owner && e.name == number && ownerAlive(e.owner);
    });
}

std::size_t TaskScheduler::count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.root && !e.stopped && ownerAlive(e.owner);
    }));
}

bool TaskScheduler::ownerAlive(ObjectId owner) const { return !owner.valid() || world_.alive(owner); }

bool TaskScheduler::ownersMayBeGone() const { return world_.taskOwnersLost() != ownersSeenAt_; }

// The one phase in which a wait of this kind can end (ready() gives false in the others).
TaskScheduler::Phase TaskScheduler::phaseOf(detail::WaitKind kind) {
    switch (kind) {
        case detail::WaitKind::EndOfFrame: return Phase::EndOfFrame;
        case detail::WaitKind::FixedStep: return Phase::Fixed;
        case detail::WaitKind::Frame:
        case detail::WaitKind::Seconds:
        case detail::WaitKind::Until: return Phase::Frame;
    }
    return Phase::None;
}

bool TaskScheduler::ready(detail::WaitState& w, Phase phase) const {
    const std::uint64_t frame = clock_.frameCount();
    switch (w.kind) {
        case detail::WaitKind::Frame:
            return phase == Phase::Frame && frame > w.afterFrame;
        case detail::WaitKind::Seconds:
            return phase == Phase::Frame && frame > w.afterFrame && clock_.nowNs() >= w.wakeAt;
        case detail::WaitKind::EndOfFrame:
            return phase == Phase::EndOfFrame && frame > w.afterFrame;
        case detail::WaitKind::FixedStep:
            return phase == Phase::Fixed && clock_.fixedNs() > w.fixedAt;
        case detail::WaitKind::Until: {
            if (phase != Phase::Frame || frame <= w.afterFrame) return false;
            if (w.pollInterval > 0 && clock_.nowNs() < w.wakeAt) return false;
            if (w.predicate() == w.untilValue) {
                w.predicate = nullptr;
                return true;
            }
            w.afterFrame = frame;
            w.wakeAt = clock_.nowNs() + w.pollInterval;
            return false;
        }
    }
    return false;
}

void TaskScheduler::track(Entry& e) {
    Task::Handle leaf = e.root;
    while (leaf.promise().child) leaf = leaf.promise().child;
    e.leaf = leaf;
    const detail::WaitState& w = leaf.promise().wait;
    const bool polled = w.kind == detail::WaitKind::Until;
    const bool perFrame = w.kind == detail::WaitKind::Frame || w.kind == detail::WaitKind::EndOfFrame ||
                          w.kind == detail::WaitKind::FixedStep || (polled && w.pollInterval == 0);
    const bool timed = w.kind == detail::WaitKind::Seconds || (polled && w.pollInterval > 0);
    retime(e, phaseOf(w.kind), perFrame, timed, timed ? w.wakeAt : 0);
}

void TaskScheduler::retime(Entry& e, Phase phase, bool perFrame, bool timed, Nanos wakeAt) {
    --waiting_[static_cast<std::size_t>(e.phase)];
    ++waiting_[static_cast<std::size_t>(phase)];
    if (e.perFrame) {
        --perFrameCount_;
        if (e.phase == Phase::Frame) --frameEveryFrame_;
    }
    if (perFrame) {
        ++perFrameCount_;
        if (phase == Phase::Frame) ++frameEveryFrame_;
    }
    const bool heldEarliest = e.timed && e.wakeAt == timedMin_;
    e.phase = phase;
    e.perFrame = perFrame;
    e.timed = timed;
    e.wakeAt = wakeAt;
    if (!timedKnown_) return;
    if (timed && wakeAt <= timedMin_) timedMin_ = wakeAt;
    else if (heldEarliest) timedKnown_ = false;  // another entry may hold the earliest now
}

void TaskScheduler::untime(Entry& e) {
    if (e.perFrame) {
        --perFrameCount_;
        if (e.phase == Phase::Frame) --frameEveryFrame_;
    }
    if (e.timed && e.wakeAt == timedMin_) timedKnown_ = false;
    e.perFrame = e.timed = false;
}


void TaskScheduler::finish(Entry& e) {
    Task::Handle h = std::exchange(e.root, nullptr);
    needsCompact_ = true;
    if (!h) return;
    // The counts first: the frame's destructors may start or stop tasks.
    untime(e);
    --waiting_[static_cast<std::size_t>(e.phase)];
    e.phase = Phase::None;
    if (e.stopped) --stoppedCount_;
    world_.noteTaskOwned(e.owner, -1);  // a gone owner's count went with it
    h.destroy();  // destroys awaited child tasks with it
}

void TaskScheduler::compact() {
    if (stoppedCount_ > 0 || ownersMayBeGone()) {
        const std::uint64_t lost = world_.taskOwnersLost(), orphans = orphanStarts_;
        // By index: a frame's destructors could start a task and grow the vector.
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].root && (entries_[i].stopped || !ownerAlive(entries_[i].owner)))
                finish(entries_[i]);
        // Every entry was looked at against this count of lost owners, those made meanwhile included.
        if (world_.taskOwnersLost() == lost && orphanStarts_ == orphans) ownersSeenAt_ = lost;
    }
    if (!needsCompact_) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.root; });
    needsCompact_ = false;
}

void TaskScheduler::run(Phase phase) {
    // Idle but for ended entries to drop (the inline runners come here only then).
    if (stoppedCount_ == 0 && !ownersMayBeGone() &&
        (waiting_[static_cast<std::size_t>(phase)] == 0 ||
         (phase == Phase::Frame && frameEveryFrame_ == 0 && nextTimedWake() > clock_.nowNs()))) {
        if (depth_ == 0 && needsCompact_) {
            std::erase_if(entries_, [](const Entry& e) { return !e.root; });
            needsCompact_ = false;
        }
        return;
    }
    phase_ = phase;
    ++depth_;
    const std::uint64_t lost = world_.taskOwnersLost(), orphans = orphanStarts_;
    // Tasks started during this pass wait at least for a later phase, so the count is fixed here.
    const std::size_t n = entries_.size();
    const Nanos now = clock_.nowNs();
    // Most passes have nothing to end: then an entry is only looked at for its phase and wake
    // time (an ended entry has none, a wait that is not timed wakes at 0). Whether something is
    // to be ended can change only while a task runs, so it is asked again after each.
    bool ending = stoppedCount_ != 0 || ownersMayBeGone();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (ending) {
            if (!e.root) continue;
            if (e.stopped || (ownersMayBeGone() && !ownerAlive(e.owner))) {
                finish(e);
                continue;
            }
        }
        // Each phase serves its own kinds of wait; the others, and timed waits whose time has not
        // come (ready() would give false at once), are passed over before the full look.
        if (e.phase != phase || now < e.wakeAt) continue;
        const Task::Handle leaf = e.leaf;  // `e` is not used past ready(): a look may start a task
        detail::WaitState& w = leaf.promise().wait;
        if (!ready(w, phase)) {
            // A poll that keeps waiting looks again an interval on.
            if (Entry& again = entries_[i]; again.timed && again.wakeAt != w.wakeAt)
                retime(again, again.phase, again.perFrame, true, w.wakeAt);
            ending = stoppedCount_ != 0 || ownersMayBeGone();  // a predicate is the game's code
            continue;
        }
        leaf.resume();
        Entry& after = entries_[i];  // the vector may have grown while the task ran
        if (after.root.done() || after.stopped) finish(after);
        else track(after);
        ending = stoppedCount_ != 0 || ownersMayBeGone();
    }
    // No owner died during the pass and none was gone at a start: all were seen alive (or their
    // tasks ended) against the count of lost owners the pass began with.
    if (world_.taskOwnersLost() == lost && orphanStarts_ == orphans) ownersSeenAt_ = lost;
    --depth_;
    phase_ = Phase::None;
    // The pass above already ended every finished, stopped or orphaned task it met.
    if (depth_ == 0 && needsCompact_) {
        std::erase_if(entries_, [](const Entry& e) { return !e.root; });
        needsCompact_ = false;
    }
}


Nanos TaskScheduler::findTimedWake() const {
    // Only entries holding a task that is not stopped are timed (untime).
    Nanos best = INT64_MAX;
    for (const auto& e : entries_)
        if (e.timed) best = std::min(best, e.wakeAt);
    timedMin_ = best;
    timedKnown_ = true;
    return best;
}

bool TaskScheduler::settlePlainPolls(Nanos at, std::uint64_t frame) {
    // Two passes: nothing moves on unless the whole frame can go unrun. A task to be ended (stopped,
    // or its owner gone) ends in a run frame's pass, in that pass's order. The first pass also
    // works out the earliest wake after the settling, so the skip's next look needs no walk.
    settling_.clear();
    // A stopped task, or a wait of every frame (Frame, EndOfFrame, FixedStep, polls of every
    // frame): the frame has work. Both are counted, so the walk below looks only at owners and times.
    if (stoppedCount_ != 0 || perFrameCount_ != 0) return false;
    const bool ownersUnsure = ownersMayBeGone();
    Nanos earliest = INT64_MAX;  // of the timed waits left as they are
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (ownersUnsure && e.root && !ownerAlive(e.owner)) return false;
        if (!e.timed) continue;  // an ended entry is not timed
        if (at < e.wakeAt) {
            earliest = std::min(earliest, e.wakeAt);
            continue;
        }
        detail::WaitState& w = e.leaf.promise().wait;
        if (frame <= w.afterFrame) {
            earliest = std::min(earliest, e.wakeAt);
            continue;
        }
        if (w.kind != detail::WaitKind::Until) return false;  // a Seconds wait ends in this frame
        // The order of looks within the frame cannot matter: the predicates read plain state, and
        // none of them resumes its task (that would end the settling).
        if (!w.plainState || w.predicate() == w.untilValue) return false;
        settling_.push_back(i);
    }
    // The same arithmetic as ready(): the next look one interval after this frame.
    for (std::size_t i : settling_) {
        Entry& e = entries_[i];
        detail::WaitState& w = e.leaf.promise().wait;
        w.afterFrame = frame;
        w.wakeAt = at + w.pollInterval;
        e.wakeAt = w.wakeAt;
        earliest = std::min(earliest, e.wakeAt);
    }
    timedMin_ = earliest;
    timedKnown_ = true;
    return true;
}

}  // namespace cc
