// The desktop device: reachability follows the switch and the service probe; addresses are
// opened only for web, mail and store pages.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/desktop/DesktopDevice.h"
#include "platform/null/CapturedLog.h"

namespace cc {
namespace {

// A TCP listener on an ephemeral loopback port.
class Listener {
public:
    // Nothing ever calls accept: once the socket listens, the system completes incoming
    // connections by itself, which is all a probe needs.
    Listener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and bind picks a free one; getsockname then reads back which it
        // was.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 8);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~Listener() { close(); }
    // May be called twice, by the test and again by the destructor. Setting fd_ to -1 makes the
    // second call do nothing, where it could otherwise close a descriptor since given to something
    // else. The port number stays readable.
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

TEST(DesktopDeviceTest, ReachabilityIsTheSwitchAndTheProbe) {
    CapturedLog log;
    Listener open;
    Listener closed;
    // A port that was just bound and let go, so nobody is listening on it. It differs from the
    // open one because both listeners held theirs at the same time.
    const int closedPort = closed.port();
    closed.close();
    // The .invalid ending is reserved and never resolves, so that row fails at the name lookup,
    // while the closed port fails at connecting.
    struct Row {
        bool enabled;
        std::string host;
        int port;
        bool expected;
    } rows[] = {
        {true, "", 0, true},                      // no service configured: the switch alone
        {false, "", 0, false},
        {true, "127.0.0.1", open.port(), true},
        {false, "127.0.0.1", open.port(), false},  // forced offline
        {true, "127.0.0.1", closedPort, false},
        {true, "no-such-host.invalid", 80, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.host + ":" + std::to_string(r.port) + (r.enabled ? " on" : " off"));
        DesktopDevice device({r.enabled, r.host, r.port}, log, nullptr);
        EXPECT_EQ(device.networkReachable(), r.expected);
    }
}

TEST(DesktopDeviceTest, OpensOnlyWebMailAndStoreAddresses) {
    // The market address is opened as the matching web page of the store. The https rows with a
    // line break or a space show that a good scheme alone is not enough.
    struct Row {
        const char* url;
        const char* opened;  // "" = refused
    } rows[] = {
        {"https://cookiecascade.example/help", "https://cookiecascade.example/help"},
        {"http://example.org", "http://example.org"},
        {"mailto:help@cookiecascade.example", "mailto:help@cookiecascade.example"},
        {"market://details?id=com.cookiecascade.game",
         "https://play.google.com/store/apps/details?id=com.cookiecascade.game"},
        {"MARKET://details?id=x", ""},  // the store form is exact
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"--help", ""},
        {"https://a.example/\nsecond line", ""},
        {"https://a b", ""},
        {"no scheme", ""},
        {"", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.url);
        CapturedLog log;
        std::vector<std::string> opened;
        // Records the address instead of starting a browser.
        DesktopDevice device({}, log, [&](const std::string& u) { opened.push_back(u); });
        device.openUrl(r.url);
        if (*r.opened) {
            // Comparing the whole list also checks that the address was opened exactly once.
            EXPECT_EQ(opened, std::vector<std::string>{r.opened});
        } else {
            EXPECT_TRUE(opened.empty());
            // The log is new for each row, so a refusal from an earlier row cannot satisfy this.
            EXPECT_TRUE(log.contains("refused"));
        }
    }
}

TEST(DesktopDeviceTest, IdentityAndQuit) {
    CapturedLog log;
    DesktopDevice device({}, log, nullptr);
    EXPECT_EQ(device.appIdentifier(), "com.cookiecascade.game");
    EXPECT_EQ(device.appName(), "Cookie Cascade");
    EXPECT_EQ(device.appVersion(), CC_VERSION);
    EXPECT_FALSE(device.quitRequested());
    // Only raises a request that can be read back; the process goes on running.
    device.quit();
    EXPECT_TRUE(device.quitRequested());
}

}  // namespace
}  // namespace cc
