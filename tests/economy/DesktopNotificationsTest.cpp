// Desktop notifications: a due one is shown, a cancelled one never is, one still pending at exit
// is logged as dropped, and notify-send gets the texts as plain arguments (no shell reads them).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <unistd.h>

#include "platform/desktop/DesktopNotifications.h"
#include "platform/null/CapturedLog.h"

namespace cc::test {
namespace {

// Builds the same notification for both tests; just the delay in seconds differs, with 0 meaning
// due at once.
LocalNotification full(int delay) {
    LocalNotification n;
    n.title = "Cookie Cascade";
    n.text = "You got full lifes";
    n.smallIcon = "message";
    n.delaySeconds = delay;
    return n;
}

TEST(DesktopNotifications, ShowsDueOnesAndNeverCancelledOnes) {
    CapturedLog log;
    std::mutex m;
    std::vector<std::string> shown;
    {
        // The callback can run on another thread than the test's, so each access to the list while
        // notes lives takes the mutex.
        DesktopNotifications notes(log, [&](const LocalNotification& n) {
            std::lock_guard lock(m);
            shown.push_back(n.text);
        });
        notes.schedule(full(3600));
        // Cancels the notification an hour away but not the one scheduled after it, which must
        // still be shown.
        notes.cancelAll();
        notes.schedule(full(0));
        // Polls for at most 500 times 10 ms, five seconds. The lock is dropped before each sleep
        // so the callback can get in.
        for (int i = 0; i < 500; ++i) {
            {
                std::lock_guard lock(m);
                if (!shown.empty()) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        notes.schedule(full(3600));  // still pending when the game closes
    }
    // Read without the mutex, which relies on the block's end having destroyed notes and ended its
    // callbacks.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "You got full lifes");
    EXPECT_TRUE(log.contains("Local notification dropped at exit: You got full lifes"));
}

TEST(DesktopNotifications, NotifySendGetsTheTextsAsArguments) {
    // The process id keeps test runs at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("cc-notify-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto out = dir / "args.txt";
    {
        std::ofstream script(dir / "notify-send");
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << out.string() << "'\n";
    }
    std::filesystem::permissions(dir / "notify-send", std::filesystem::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    // The search goes through PATH, where the test's directory comes first. The result is a full
    // path, so PATH can be restored before the program runs.
    const auto program = DesktopNotifications::findNotifySend();
    ::setenv("PATH", oldPath.c_str(), 1);
    ASSERT_EQ(program, dir / "notify-send");

    LocalNotification n = full(0);
    // Begins with a dash like an option and holds a command that would create a file if a shell
    // read it.
    n.title = "-x $(touch pwned); echo";
    ASSERT_TRUE(DesktopNotifications::runNotifySend(program, n));
    std::ifstream in(out);
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);) args.push_back(line);
    ASSERT_EQ(args.size(), 5u);
    // The "--" ends the options, so the title after it is taken as text despite its dash.
    EXPECT_EQ(args[2], "--");
    EXPECT_EQ(args[3], "-x $(touch pwned); echo");
    EXPECT_EQ(args[4], "You got full lifes");
    EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cc::test
