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

TaskScheduler::~TaskScheduler() { clear(); }

TaskId TaskScheduler::start(ObjectId owner, std::string name, Task task) {
    Task::Handle h = task.release();
    if (!h) return 0;
    h.promise().scheduler = this;
    const TaskId id = nextId_++;
    entries_.push_back(Entry{h, owner, std::move(name), id, false});
    const std::size_t index = entries_.size() - 1;
    ++depth_;
    h.resume();
    --depth_;
    Entry& e = entries_[index];
    if (e.root && (e.root.done() || e.stopped)) finish(e);
    if (depth_ == 0 && phase_ == Phase::None) compact();
    return id;
}

void TaskScheduler::stop(ObjectId owner, std::string_view name) {
    for (auto& e : entries_)
        if (e.root && e.owner == owner && e.name == name) e.stopped = true;
    if (depth_ == 0 && phase_ == Phase::None) compact();
}

void TaskScheduler::stopAll(std::string_view name) {
    for (auto& e : entries_)
        if (e.root && e.name == name) e.stopped = true;
    if (depth_ == 0 && phase_ == Phase::None) compact();
}

void TaskScheduler::stop(TaskId id) {
    for (auto& e : entries_)
        if (e.root && e.id == id) e.stopped = true;
    if (depth_ == 0 && phase_ == Phase::None) compact();
}

void TaskScheduler::stopOwner(ObjectId owner) {
    for (auto& e : entries_)
        if (e.root && e.owner == owner) e.stopped = true;
    if (depth_ == 0 && phase_ == Phase::None) compact();
}

void TaskScheduler::clear() {
    for (auto& e : entries_) e.stopped = true;
    if (depth_ == 0) compact();
}

bool TaskScheduler::running(TaskId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.root && !e.stopped && e.id == id && ownerAlive(e.owner);
    });
}

bool TaskScheduler::running(ObjectId owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.root && !e.stopped && e.owner == owner && e.name == name && ownerAlive(e.owner);
    });
}

std::size_t TaskScheduler::count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.root && !e.stopped && ownerAlive(e.owner);
    }));
}

bool TaskScheduler::ownerAlive(ObjectId owner) const { return !owner.valid() || world_.alive(owner); }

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

void TaskScheduler::finish(Entry& e) {
    Task::Handle h = std::exchange(e.root, nullptr);
    needsCompact_ = true;
    if (h) h.destroy();  // destroys awaited child tasks with it
}

void TaskScheduler::compact() {
    // By index: a frame's destructors could start a task and grow the vector.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].root && (entries_[i].stopped || !ownerAlive(entries_[i].owner)))
            finish(entries_[i]);
    if (!needsCompact_) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.root; });
    needsCompact_ = false;
}

void TaskScheduler::run(Phase phase) {
    phase_ = phase;
    ++depth_;
    // Tasks started during this pass wait at least for a later phase, so the count is fixed here.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!entries_[i].root) continue;
        if (entries_[i].stopped || !ownerAlive(entries_[i].owner)) {
            finish(entries_[i]);
            continue;
        }
        Task::Handle leaf = entries_[i].root;
        while (leaf.promise().child) leaf = leaf.promise().child;
        // Each phase serves its own kinds of wait; the others are passed over before the full
        // look (three phases a frame run over every task).
        detail::WaitState& w = leaf.promise().wait;
        if (phaseOf(w.kind) != phase || !ready(w, phase)) continue;
        leaf.resume();
        Entry& e = entries_[i];  // the vector may have grown while the task ran
        if (e.root.done() || e.stopped) finish(e);
    }
    --depth_;
    phase_ = Phase::None;
    // The pass above already ended every finished, stopped or orphaned task it met.
    if (depth_ == 0 && needsCompact_) {
        std::erase_if(entries_, [](const Entry& e) { return !e.root; });
        needsCompact_ = false;
    }
}

void TaskScheduler::runFixedStep() { run(Phase::Fixed); }
void TaskScheduler::runFrame() { run(Phase::Frame); }
void TaskScheduler::runEndOfFrame() { run(Phase::EndOfFrame); }

bool TaskScheduler::hasPerFrameWaiters() const {
    for (const auto& e : entries_) {
        if (!e.root || e.stopped) continue;
        Task::Handle leaf = e.root;
        while (leaf.promise().child) leaf = leaf.promise().child;
        const auto& w = leaf.promise().wait;
        if (w.kind == detail::WaitKind::Frame || w.kind == detail::WaitKind::EndOfFrame ||
            w.kind == detail::WaitKind::FixedStep ||
            (w.kind == detail::WaitKind::Until && w.pollInterval == 0))
            return true;
    }
    return false;
}

Nanos TaskScheduler::nextTimedWake() const {
    Nanos best = INT64_MAX;
    for (const auto& e : entries_) {
        if (!e.root || e.stopped) continue;
        Task::Handle leaf = e.root;
        while (leaf.promise().child) leaf = leaf.promise().child;
        const auto& w = leaf.promise().wait;
        if (w.kind == detail::WaitKind::Seconds ||
            (w.kind == detail::WaitKind::Until && w.pollInterval > 0))
            best = std::min(best, w.wakeAt);
    }
    return best;
}

bool TaskScheduler::settlePlainPolls(Nanos at, std::uint64_t frame) {
    // Two passes: nothing moves on unless the whole frame can go unrun. A task to be ended (stopped,
    // or its owner gone) ends in a run frame's pass, in that pass's order.
    settling_.clear();
    for (const auto& e : entries_) {
        if (!e.root) continue;
        if (e.stopped || !ownerAlive(e.owner)) return false;
        Task::Handle leaf = e.root;
        while (leaf.promise().child) leaf = leaf.promise().child;
        detail::WaitState& w = leaf.promise().wait;
        switch (w.kind) {
            case detail::WaitKind::Seconds:
                if (frame > w.afterFrame && at >= w.wakeAt) return false;
                break;
            case detail::WaitKind::Until:
                if (w.pollInterval == 0) return false;
                if (frame <= w.afterFrame || at < w.wakeAt) break;
                // The order of looks within the frame cannot matter: the predicates read plain
                // state, and none of them resumes its task (that would end the settling).
                if (!w.plainState || w.predicate() == w.untilValue) return false;
                settling_.push_back(&w);
                break;
            case detail::WaitKind::Frame:
            case detail::WaitKind::EndOfFrame:
            case detail::WaitKind::FixedStep: return false;
        }
    }
    // The same arithmetic as ready(): the next look one interval after this frame.
    for (detail::WaitState* w : settling_) {
        w->afterFrame = frame;
        w->wakeAt = at + w->pollInterval;
    }
    return true;
}

}  // namespace cc
