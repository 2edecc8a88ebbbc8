#pragma once
// Local notifications on a desktop: each scheduled one waits on a timer thread and is then shown
// with the desktop's `notify-send` when that program is on PATH (run directly, its arguments as
// a list, never through a shell), otherwise written to the log. Like a phone, the game cancels
// them all when it comes back; unlike a phone, one still pending when the game exits is dropped
// (and the log says so), as nothing of the game keeps running then.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/Notifications.h"

namespace cc {

class DesktopNotifications : public Notifications {
public:
    // How a due notification is shown; the default runs notify-send or logs.
    using Show = std::function<void(const LocalNotification&)>;
    explicit DesktopNotifications(Log& log, Show show = {});
    ~DesktopNotifications() override;

    void cancelAll() override;
    void schedule(const LocalNotification& notification) override;

    // The notify-send program on PATH, or empty.
    static std::filesystem::path findNotifySend();
    // Runs notify-send with the notification; false when it could not be started.
    static bool runNotifySend(const std::filesystem::path& program, const LocalNotification& n);

private:
    struct Pending {
        LocalNotification notification;
        std::chrono::steady_clock::time_point due;
    };
    void run();
    void showDefault(const LocalNotification& n);

    Log& log_;
    Show show_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Pending> pending_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace cc
