// Web requests with libcurl against a server on this machine: documents arrive whole on the
// service's own thread, several requests run at once, failures (status, size, time, no server,
// a redirect to plain http) are answers with a reason, only https (and http to this machine) is
// asked, and a service that goes away leaves its requests unanswered. The remote-config stand-in
// reads its values through it.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "ads/AdsManager.h"
#include "ads/RemoteAdSettings.h"
#include "game/Game.h"
#include "platform/LocalHttpServer.h"
#include "platform/desktop/CurlWebRequests.h"
#include "platform/local/LocalRemoteConfig.h"
#include "platform/null/NullPlatform.h"
#include "support/TestGame.h"

namespace cc {
namespace {

using test::LocalHttpServer;

// One answer, waited for in real time (it comes on another thread).
class Answer {
public:
    std::function<void(const WebResponse&)> callback() {
        return [this](const WebResponse& r) {
            std::lock_guard lock(mutex_);
            response_ = r;
            thread_ = std::this_thread::get_id();
            ++calls_;
            arrived_.notify_all();
        };
    }
    std::optional<WebResponse> wait(std::chrono::seconds limit = std::chrono::seconds(20)) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, limit, [&] { return response_.has_value(); });
        return response_;
    }
    bool arrived() {
        std::lock_guard lock(mutex_);
        return response_.has_value();
    }
    std::thread::id thread() {
        std::lock_guard lock(mutex_);
        return thread_;
    }
    int calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::optional<WebResponse> response_;
    std::thread::id thread_;
    int calls_ = 0;
};

bool waitFor(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::string routes(const std::string& path) {
    if (path == "/config") return LocalHttpServer::answer("200 OK", R"({"AdsLive": false})");
    if (path == "/missing") return LocalHttpServer::answer("404 Not Found", "no such page");
    if (path == "/big") return LocalHttpServer::answer("200 OK", std::string(5000, 'x'));
    if (path == "/big-unsized") return LocalHttpServer::answer("200 OK", std::string(200000, 'x'), "", false);
    if (path == "/moved") return LocalHttpServer::answer("302 Found", "", "Location: /config\r\n");
    return "";  // "/hang" and anything else: no answer at all
}

TEST(CurlWebRequestsTest, ADocumentArrivesWholeOnTheServicesThreadWhileOthersWait) {
    LocalHttpServer server(routes);
    CurlWebRequests web;
    ASSERT_TRUE(web.ok());
    Answer hanging, quick;
    web.get(server.url("/hang"), hanging.callback());
    ASSERT_TRUE(waitFor([&] { return server.requests() == 1; }));
    web.get(server.url("/config"), quick.callback());
    const auto r = quick.wait();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ok) << r->error;
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, R"({"AdsLive": false})");
    EXPECT_NE(quick.thread(), std::this_thread::get_id());
    EXPECT_FALSE(hanging.arrived());  // still under way: the quick one did not wait for it
}

TEST(CurlWebRequestsTest, FailuresAreAnswersWithAReason) {
    LocalHttpServer server(routes);
    CurlWebRequests web;
    WebRequestLimits small;
    small.maxBytes = 1000;
    small.totalSeconds = 0.5;
    struct Case {
        const char* path;
        long status;
        const char* reason;
        std::string body;
    } cases[] = {
        {"/missing", 404, "HTTP status 404", "no such page"},
        {"/big", 200, "larger than 1000 bytes", ""},  // refused on its announced length
        {"/big-unsized", 200, "larger than 1000 bytes", ""},  // cut off while arriving
        {"/hang", 0, "", ""},  // the total time limit
        {"/moved", 302, "", ""},  // a redirect may lead to https only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Answer a;
        web.get(server.url(c.path), a.callback(), small);
        const auto r = a.wait();
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->ok);
        EXPECT_FALSE(r->error.empty());
        EXPECT_EQ(r->status, c.status);
        EXPECT_NE(r->error.find(c.reason), std::string::npos) << r->error;
        EXPECT_EQ(r->body, c.body);
    }
    for (const auto& p : server.paths()) EXPECT_NE(p, "/config") << "the redirect was followed over plain http";

    // Nobody listening at all.
    Answer refused;
    web.get("http://127.0.0.1:1/config", refused.callback(), small);
    const auto r = refused.wait();
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->ok);
    EXPECT_EQ(r->status, 0);
}

TEST(CurlWebRequestsTest, OnlyHttpsAndPlainHttpToThisMachineAreAsked) {
    struct Row {
        const char* address;
        bool allowed;
    } rows[] = {
        {"https://config.example/remote.json", true},
        {"HTTPS://CONFIG.EXAMPLE/x", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://localhost/x", true},
        {"http://[::1]:9/x", true},
        {"http://config.example/remote.json", false},
        {"http://127.0.0.1.config.example/x", false},
        {"http://127.0.0.1@config.example/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"config.example/remote.json", false},
        {"", false},
    };
    CurlWebRequests web;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.address);
        std::string why;
        EXPECT_EQ(CurlWebRequests::allowed(r.address, why), r.allowed);
        EXPECT_EQ(why.empty(), r.allowed);
        if (r.allowed) continue;
        // Refused at once, before get returns, without asking anyone.
        Answer a;
        web.get(r.address, a.callback());
        ASSERT_TRUE(a.arrived());
        EXPECT_FALSE(a.wait()->ok);
        EXPECT_EQ(a.wait()->error, why);
    }
}

TEST(CurlWebRequestsTest, AServiceThatGoesAwayLeavesItsRequestsUnanswered) {
    LocalHttpServer server(routes);
    Answer a;
    {
        CurlWebRequests web;
        web.get(server.url("/hang"), a.callback());
        ASSERT_TRUE(waitFor([&] { return server.requests() == 1; }));
    }  // returns although the server never answers
    EXPECT_EQ(a.calls(), 0);
}

// A game whose remote config is the local service asking addresses through libcurl.
struct RemoteGame {
    explicit RemoteGame(const std::string& address) {
        Platform p = makeNullPlatform(&parts);
        parts.device->reachable = true;
        p.web = std::make_unique<CurlWebRequests>();
        LocalRemoteConfigOptions o;
        o.source = address;
        p.remoteConfig = std::make_unique<LocalRemoteConfig>(*parts.files, *parts.device, *p.web, o);
        game = std::make_unique<Game>(std::move(p));
    }
    bool applied() {  // the fetch answers on the service's thread, in real time
        return waitFor([&] {
            game->frame(test::kFrame);
            return game->ads().remote().applied();
        });
    }
    NullPlatformParts parts;
    std::unique_ptr<Game> game;
};

TEST(CurlWebRequestsTest, RemoteConfigReadsAnAddressAndKeepsItsDefaultsOnAnError) {
    LocalHttpServer server([](const std::string& path) {
        if (path == "/remote-config")
            return LocalHttpServer::answer("200 OK", R"({"Ad_LevelWin_Counter": 3, "Ad_StartLevel": 0})");
        return LocalHttpServer::answer("500 Internal Server Error", R"({"Ad_StartLevel": 0})");
    });
    {
        RemoteGame g(server.url("/remote-config"));
        ASSERT_TRUE(g.applied());
        EXPECT_EQ(g.game->ads().remote().adsWinCounter, 3);
        EXPECT_EQ(g.game->ads().remote().adsStartlevel, 0);
    }
    {
        RemoteGame g(server.url("/broken"));
        ASSERT_TRUE(g.applied());
        EXPECT_EQ(g.game->ads().remote().adsStartlevel, 3);  // the default
    }
    {
        RemoteGame g("http://config.example/remote-config");  // not asked: plain http elsewhere
        ASSERT_TRUE(g.applied());
        EXPECT_EQ(g.game->ads().remote().adsStartlevel, 3);
    }
    EXPECT_EQ(server.requests(), 2);
}

TEST(CurlWebRequestsTest, ARemoteConfigGoneBeforeItsAnswerIsNotCalledBack) {
    std::atomic<bool> sent{false};
    LocalHttpServer server([&](const std::string&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the config goes meanwhile
        sent = true;
        return LocalHttpServer::answer("200 OK", R"({"AdsLive": false})");
    });
    CurlWebRequests web;
    NullPlatformParts parts;
    Platform p = makeNullPlatform(&parts);
    parts.device->reachable = true;
    LocalRemoteConfigOptions o;
    o.source = server.url("/remote-config");
    std::atomic<bool> called{false};
    {
        LocalRemoteConfig config(*parts.files, *parts.device, web, o);
        config.fetch(0, [&](const FetchResult&) { called = true; });
        ASSERT_TRUE(waitFor([&] { return server.requests() == 1; }));
    }
    // The answer arrives on the web service's thread after the config is gone (under ASan a
    // call into the old config would be caught here).
    ASSERT_TRUE(waitFor([&] { return sent.load(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace cc
