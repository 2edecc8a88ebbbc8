#pragma once
// The thread a stand-in SDK calls the game back on. Real SDKs never call back on the game's main
// loop, so neither do ours: every event reaches the game on this thread. `deliver` hands one
// call over and returns once it has run, so an event that a timer on the game clock raises
// reaches the game at the same moment in every run; `post` hands work over without waiting
// (work that takes its own time, such as reading a file or the network).

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace cc {

class SdkThread {
public:
    SdkThread();
    ~SdkThread();  // runs what is queued, then joins
    SdkThread(const SdkThread&) = delete;
    SdkThread& operator=(const SdkThread&) = delete;

    void post(std::function<void()> work);
    // Runs `work` on the thread and returns when it has. Called on the thread itself (an event
    // handler that calls the SDK again) it runs at once.
    void deliver(std::function<void()> work);
    bool onThisThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<std::function<void()>> queue_;
    std::uint64_t queued_ = 0, done_ = 0;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once the fields above exist
};

}  // namespace cc
