#pragma once
// Where the SDKs' answers wait for the main loop. An SDK calls back on its own thread; the
// handler only drops a piece of work here (a flag to set, a timer to start), and the main loop
// runs it. The main loop looks every frame while it waits for an answer it asked for (`expect`)
// and not at all otherwise, so an idle game can still skip quiet frames; every event of the
// SDKs this game uses follows a request that expects it.
//
// Senders stay valid after the mailbox is gone: what they post then is dropped.

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/TaskScheduler.h"

namespace cc {

class Engine;

class MainLoopMailbox {
    struct Shared {
        std::mutex mutex;
        std::deque<std::pair<std::function<void()>, bool>> queue;
        std::atomic<bool> hasMail{false};
        bool closed = false;
    };

public:
    // What an SDK handler holds: posts work for the main loop, from any thread.
    class Sender {
    public:
        // `answers` marks the answer to one `expect` (it ends one wait once it has run).
        void operator()(std::function<void()> work, bool answers = false) const;

    private:
        friend class MainLoopMailbox;
        explicit Sender(std::shared_ptr<Shared> s) : shared_(std::move(s)) {}
        std::shared_ptr<Shared> shared_;
    };

    explicit MainLoopMailbox(Engine& engine);
    ~MainLoopMailbox();
    MainLoopMailbox(const MainLoopMailbox&) = delete;
    MainLoopMailbox& operator=(const MainLoopMailbox&) = delete;

    Sender sender() const { return Sender(shared_); }
    // The game asked an SDK for something that answers through a sender: watch every frame
    // until the answer has run.
    void expect();
    // Runs what has arrived (the main loop does this by itself; tests may call it).
    void drain();
    int waiting() const { return waiting_; }

private:
    Task Watch();

    Engine& engine_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    int waiting_ = 0;
    TaskId watchTask_ = 0;
};

}  // namespace cc
