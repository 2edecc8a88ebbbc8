#pragma once
// A Task is a timed sequence of game logic written as a C++20 coroutine: it reads top to bottom
// like the rules it follows and waits with `co_await Seconds(0.1)`, `co_await NextFrame()`,
// `co_await Until(...)` or `co_await OtherTask()`. Tasks are started on the TaskScheduler under an
// owner object and a name; they end with their owner. A task must not hold a raw pointer to an
// object across a wait: it holds an ObjectRef (or an ObjectId) and looks again after waking.

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/Clock.h"

namespace cc {

class TaskScheduler;
class FramePool;

namespace detail {

enum class WaitKind : std::uint8_t { Frame, Seconds, EndOfFrame, FixedStep, Until };

// What a suspended task waits for. Filled by the awaitables, read by the scheduler.
struct WaitState {
    WaitKind kind = WaitKind::Frame;
    std::uint64_t afterFrame = 0;  // resume only in a later frame than this one
    Nanos wakeAt = 0;              // Seconds, and the next look of a polled Until
    Nanos fixedAt = 0;             // FixedStep: resume at the first fixed step after this time
    Nanos pollInterval = 0;        // Until: 0 = look every frame, else wait this long between looks
    bool untilValue = true;        // Until: resume when the predicate gives this value
    bool plainState = false;       // Until: the predicate reads only plain state (see WaitFor)
    std::function<bool()> predicate;
};

// A coroutine whose first parameter (for a member function: the object itself) is a component
// takes its frame from its engine's frame pool.
template <class Owner>
concept FramePoolOwner = requires(Owner& owner) {
    { owner.engine().tasks.framePool() } -> std::same_as<FramePool&>;
};

// Every frame starts with the pool it came from (none: the heap), so freeing it needs no owner.
// 16 bytes keep the frame at the heap's own alignment.
struct alignas(16) FrameHeader {
    FramePool* pool = nullptr;
};
void* allocateFrame(FramePool* pool, std::size_t bytes);
void releaseFrame(void* frame, std::size_t bytes) noexcept;

}  // namespace detail

class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        TaskScheduler* scheduler = nullptr;
        detail::WaitState wait;
        Handle parent;  // the task that awaits this one to its end
        Handle child;   // the task this one awaits

        static void* operator new(std::size_t bytes) { return detail::allocateFrame(nullptr, bytes); }
        template <class Owner, class... Rest>
            requires detail::FramePoolOwner<Owner>
        static void* operator new(std::size_t bytes, Owner& owner, Rest&...) {
            return detail::allocateFrame(&owner.engine().tasks.framePool(), bytes);
        }
        static void operator delete(void* frame, std::size_t bytes) noexcept { detail::releaseFrame(frame, bytes); }

        Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                Handle parent = h.promise().parent;
                if (!parent) return std::noop_coroutine();
                parent.promise().child = nullptr;
                return parent;  // the awaiting task goes on at once
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // The game's logic uses no exceptions; one escaping a task is a programming error.
        void unhandled_exception() noexcept { std::terminate(); }
    };

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, nullptr); }

    // `co_await task` starts the task inside the awaiting one and resumes it when the task ends.
    auto operator co_await() && noexcept {
        struct Awaiter {
            Handle child;
            bool await_ready() noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(Handle parent) noexcept {
                child.promise().scheduler = parent.promise().scheduler;
                child.promise().parent = parent;
                parent.promise().child = child;
                return child;
            }
            void await_resume() noexcept {}
        };
        return Awaiter{handle_};
    }

private:
    explicit Task(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = nullptr;
    }
    Handle handle_;
};

// Waits a number of seconds of game time; resumes in the first frame at or after that moment,
// never in the frame it started in.
struct Seconds {
    explicit Seconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits for the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits for the end of the current frame (after drawing).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits for the next fixed-rate step.
struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Goes on at once when the predicate already gives `value`; otherwise looks again once per
// frame (interval 0) or every `interval` seconds, and resumes in the frame it first sees it.
struct WaitFor {
    WaitFor(std::function<bool()> p, bool v, double interval)
        : predicate(std::move(p)), value(v), intervalSeconds(interval) {}
    // Promises that the predicate reads only plain state that changes in the frame's steps (counters
    // and flags: never the clock, a tween's values or anything a tween phase sets). A skip in virtual
    // time may then take a look that keeps it waiting without running the frame (Engine::advanceNs).
    WaitFor readsPlainState() && {
        plainState = true;
        return std::move(*this);
    }
    std::function<bool()> predicate;
    bool value;
    double intervalSeconds;
    bool plainState = false;
    bool await_ready() const { return predicate() == value; }
    void await_suspend(Task::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// Waits until the predicate holds, looking once per frame.
inline WaitFor Until(std::function<bool()> predicate) {
    return WaitFor(std::move(predicate), true, 0);
}
// Waits while the predicate holds, looking once per frame.
inline WaitFor While(std::function<bool()> predicate) {
    return WaitFor(std::move(predicate), false, 0);
}
// "While the predicate holds, wait `interval` seconds and look again."
inline WaitFor WhileTrue(std::function<bool()> predicate, double interval) {
    return WaitFor(std::move(predicate), false, interval);
}

}  // namespace cc
