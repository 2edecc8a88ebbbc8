/*
 * A background thread tries a TCP connection, stores the outcome under the mutex and sleeps until
 * the interval ends or it is woken. Callers read the stored outcome. One condition variable serves
 * both directions: the first answer to readers, refresh and stop to the thread.
 */
#include "platform/desktop/ReachabilityProbe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace cc {

// thread_ is declared last in the class, so the mutex and flags exist before run() touches them.
ReachabilityProbe::ReachabilityProbe(std::string host, int port, std::chrono::milliseconds interval,
                                     std::chrono::milliseconds timeout)
    : host_(std::move(host)), port_(port), interval_(interval), timeout_(timeout), thread_([this] { run(); }) {}

ReachabilityProbe::~ReachabilityProbe() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

bool ReachabilityProbe::reachable() const {
    std::unique_lock lock(mutex_);
    // If this wait runs out, the initial false is returned.
    if (!answered_) changed_.wait_for(lock, timeout_ + std::chrono::milliseconds(200), [this] { return answered_; });
    return reachable_.load();
}

void ReachabilityProbe::refresh() {
    {
        std::lock_guard lock(mutex_);
        again_ = true;
    }
    changed_.notify_all();
}

void ReachabilityProbe::run() {
    for (;;) {
        const bool ok = probe(host_, port_, timeout_);
        // Locked only after the probe, so the mutex is not held during network calls.
        std::unique_lock lock(mutex_);
        reachable_ = ok;
        answered_ = true;
        changed_.notify_all();
        // A refresh() or stop made during the probe ends this wait at once, as its flag is still
        // set.
        changed_.wait_for(lock, interval_, [this] { return stop_ || again_; });
        if (stop_) return;
        again_ = false;
    }
}

bool ReachabilityProbe::probe(const std::string& host, int port, std::chrono::milliseconds timeout) {
    if (host.empty() || port <= 0 || port > 65535) return false;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    bool ok = false;
    for (addrinfo* a = found; a && !ok; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        if (::connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
            ok = true;
        } else if (errno == EINPROGRESS) {
            // Writable means only that the attempt has ended; SO_ERROR tells whether it succeeded,
            // so a refused connection gives false.
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, static_cast<int>(timeout.count())) == 1) {
                int err = 0;
                socklen_t len = sizeof err;
                ok = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
            }
        }
        ::close(fd);
    }
    ::freeaddrinfo(found);
    return ok;
}

}  // namespace cc
