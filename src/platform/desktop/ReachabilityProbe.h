#pragma once
// Watches whether a service address answers: a background thread opens a TCP connection to
// host:port now and then (every few seconds) and keeps the last answer, so asking costs nothing
// on the main loop. The first question waits briefly for the first answer.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace cc {

class ReachabilityProbe {
public:
    ReachabilityProbe(std::string host, int port, std::chrono::milliseconds interval = std::chrono::seconds(5),
                      std::chrono::milliseconds timeout = std::chrono::seconds(2));
    ~ReachabilityProbe();
    ReachabilityProbe(const ReachabilityProbe&) = delete;
    ReachabilityProbe& operator=(const ReachabilityProbe&) = delete;

    // The last answer (waits up to the connect timeout for the very first one).
    bool reachable() const;
    // Asks the thread to look again now.
    void refresh();

    // One connection attempt, on the calling thread.
    static bool probe(const std::string& host, int port, std::chrono::milliseconds timeout);

private:
    void run();

    std::string host_;
    int port_;
    std::chrono::milliseconds interval_, timeout_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool stop_ = false, again_ = false, answered_ = false;
    std::atomic<bool> reachable_{false};
    std::thread thread_;
};

}  // namespace cc
