/*
 * Runs queued calls one at a time, in order, on a single thread; mutex_ guards the queue, both
 * counters and the stop flag.
 */
#include "platform/local/SdkThread.h"

namespace cc {

SdkThread::SdkThread() : thread_([this] { run(); }) {}

SdkThread::~SdkThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SdkThread::post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
        ++queued_;
    }
    wake_.notify_one();
}

void SdkThread::deliver(std::function<void()> work) {
    if (onThisThread()) {
        work();
        return;
    }
    std::unique_lock lock(mutex_);
    queue_.push_back(std::move(work));
    const std::uint64_t ticket = ++queued_;
    wake_.notify_one();
    // Calls finish in queue order, so counting is enough: with 4 queued before and 2 done, this
    // ticket is 5 and the wait ends when done_ reaches 5.
    finished_.wait(lock, [&] { return done_ >= ticket; });
}

void SdkThread::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and nothing left to run
        std::function<void()> work = std::move(queue_.front());
        queue_.pop_front();
        // The lock is released while the work runs, so that work may itself post.
        lock.unlock();
        if (work) work();
        lock.lock();
        ++done_;
        finished_.notify_all();
    }
}

}  // namespace cc
