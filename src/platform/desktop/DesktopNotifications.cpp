/*
 * Holds local notifications in memory and shows each when its time comes, from one thread of its
 * own. schedule() and cancelAll() change pending_ under mutex_; run() sleeps on wake_ until the
 * earliest one is due, takes it out and calls show_ without the lock. The default show_ runs
 * notify-send and falls back to a log line. Nothing outlives the object: what is still waiting at
 * destruction is logged as dropped.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <string>

extern char** environ;

namespace cc {

DesktopNotifications::DesktopNotifications(Log& log, Show show) : log_(log), show_(std::move(show)) {
    if (!show_) show_ = [this](const LocalNotification& n) { showDefault(n); };
    thread_ = std::thread([this] { run(); });
}

DesktopNotifications::~DesktopNotifications() {
    std::vector<Pending> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Emptied under the same lock that sets the flag, so no notification can be both shown and
        // logged as dropped.
        dropped.swap(pending_);
    }
    wake_.notify_all();
    thread_.join();
    for (const Pending& p : dropped) log_.write("Local notification dropped at exit: " + p.notification.text);
}

void DesktopNotifications::cancelAll() {
    std::lock_guard lock(mutex_);
    // The thread needs no wake: at the old time it finds the list changed and waits anew.
    pending_.clear();
}

void DesktopNotifications::schedule(const LocalNotification& notification) {
    // A negative delay counts as 0, so it is due at once. The steady clock keeps the wait right
    // when the system time is changed.
    const auto delay = std::chrono::seconds(std::max(0, notification.delaySeconds));
    {
        std::lock_guard lock(mutex_);
        pending_.push_back({notification, std::chrono::steady_clock::now() + delay});
    }
    log_.write("Local notification in " + std::to_string(delay.count()) + " s: " + notification.text);
    // The new one may be due first: a thread sleeping for 60 s has to look again when one for 5 s
    // arrives.
    wake_.notify_all();
}

void DesktopNotifications::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (pending_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto first = std::min_element(pending_.begin(), pending_.end(),
                                      [](const Pending& a, const Pending& b) { return a.due < b.due; });
        if (std::chrono::steady_clock::now() < first->due) {
            // Waiting releases the mutex, so pending_ may change and first may no longer be valid;
            // the loop therefore searches again after each wake.
            wake_.wait_until(lock, first->due);
            continue;
        }
        // Copied and erased before unlocking, because cancelAll() or schedule() may then alter the
        // list. Showing can take a while, and callers should not be held up by it.
        const LocalNotification due = first->notification;
        pending_.erase(first);
        lock.unlock();
        show_(due);
        lock.lock();
    }
}

void DesktopNotifications::showDefault(const LocalNotification& n) {
    const std::filesystem::path program = findNotifySend();
    if (!program.empty() && runNotifySend(program, n)) return;
    log_.write("Local notification: " + n.title + ": " + n.text);
}

std::filesystem::path DesktopNotifications::findNotifySend() {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string_view rest(path);
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        // For "/usr/bin::bin" only /usr/bin is searched: the empty entry and the relative one are
        // skipped.
        const std::string_view dir = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (dir.empty() || dir.front() != '/') continue;  // only absolute folders: never the current one
        std::filesystem::path candidate = std::filesystem::path(dir) / "notify-send";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

bool DesktopNotifications::runNotifySend(const std::filesystem::path& program, const LocalNotification& n) {
    // The texts are arguments of their own; "--" keeps a title starting with "-" from reading as
    // an option.
    std::string icon = "dialog-information";
    std::vector<std::string> args{program.string(), "--app-name=" + n.title, "--icon=" + icon, "--", n.title, n.text};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay unchanged until the program is
    // spawned; the null after them ends the list.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    // Waits for the program to end, which also keeps it from staying behind as a zombie; a signal
    // only restarts the wait.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace cc
