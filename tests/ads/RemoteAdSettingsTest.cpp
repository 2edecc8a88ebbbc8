// The remote ad settings: defaults before and without a fetch, one fetch per start with no
// cache, numbers truncated, the diagnostic text; and the local remote-config service reading
// its values from the data folder or a file, or falling back without network (or with an address
// but no web client).

#include <unistd.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/RemoteAdSettings.h"
#include "game/Game.h"
#include "platform/local/LocalRemoteConfig.h"
#include "platform/null/NullPlatform.h"
#include "support/TestGame.h"
#include "telemetry/GameAnalytics.h"

namespace cc::test {
namespace {

constexpr const char* kDefaults =
    "ALL - True \nFAIL - True \nWIN - True \nFail Count - 1 \nWin Count - 1 \nStart Level - 3";

TEST(RemoteAdSettingsTest, NoNetworkMeansTheDefaults) {
    TestGame tg;  // the headless service fails every fetch, as without network
    RemoteAdSettings& r = tg->ads().remote();
    EXPECT_EQ(r.diagnosticText(), kDefaults);  // in force before any fetch
    tg.runFrames(3);
    ASSERT_TRUE(r.applied());
    EXPECT_EQ(r.diagnosticText(), kDefaults);
    EXPECT_EQ(tg.parts.remoteConfig->fetches, 1);
    EXPECT_EQ(tg.parts.remoteConfig->lastCacheExpiration, 0);
    r.Start();  // once per run
    tg.runFrames(3);
    EXPECT_EQ(tg.parts.remoteConfig->fetches, 1);
}

TEST(RemoteAdSettingsTest, FetchedValuesAreReadTruncatedAndShownInTheDiagnosticText) {
    TestGame tg;
    GameObject& info = tg->world.create("Info");
    info.addText();
    tg->gameAnalytics()->info = ObjectRef(&info);
    tg.parts.remoteConfig->serve({{"AdsLive", "true"},
                                  {"Ads_At_LevelFail", "false"},
                                  {"Ad_LevelWin_Counter", "2.7"},
                                  {"Ad_LevelFail_Counter", "4"},
                                  {"Ad_StartLevel", "9.99"}});
    tg.runFrames(3);
    const RemoteAdSettings& r = tg->ads().remote();
    ASSERT_TRUE(r.applied());
    EXPECT_TRUE(r.isAdsEnabled);
    EXPECT_FALSE(r.isAds_FailEnabled);
    EXPECT_TRUE(r.isAds_WinEnabled);  // not on the service: its default
    EXPECT_EQ(r.adsWinCounter, 2);
    EXPECT_EQ(r.adsFailCounter, 4);
    EXPECT_EQ(r.adsStartlevel, 9);
    EXPECT_EQ(info.text->text,
              "ALL - True \nFAIL - False \nWIN - True \nFail Count - 4 \nWin Count - 2 \nStart Level - 9");
}

TEST(RemoteAdSettingsTest, TruncationTowardZeroWithinTheIntRange) {
    const std::pair<double, int> cases[] = {{2.7, 2}, {-2.7, -2}, {0.999, 0}, {3, 3}, {1e30, INT_MAX}, {-1e30, INT_MIN}};
    for (auto [in, out] : cases) EXPECT_EQ(RemoteAdSettings::truncate(in), out) << in;
}

// A game whose remote config is the local service, with the device online or not.
struct RemoteGame {
    RemoteGame(LocalRemoteConfigOptions options, bool online, std::string dataFile = {}) {
        Platform p = makeNullPlatform(&parts);
        parts.device->reachable = online;
        if (!dataFile.empty()) parts.files->write("remote_config.json", dataFile);
        p.remoteConfig = std::make_unique<LocalRemoteConfig>(*parts.files, *parts.device, *parts.web, std::move(options));
        game = std::make_unique<Game>(std::move(p));
    }
    bool applied() {  // the fetch answers on the service's thread, in real time
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!game->ads().remote().applied()) {
            if (std::chrono::steady_clock::now() > end) return false;
            game->frame(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    NullPlatformParts parts;
    std::unique_ptr<Game> game;
};

constexpr const char* kRemote = R"({"AdsLive": false, "Ad_LevelWin_Counter": 2.7, "Ad_StartLevel": 5, "Other": [1]})";

TEST(RemoteAdSettingsTest, LocalServiceReadsTheDataFolderFileWhenOnline) {
    RemoteGame g({}, true, kRemote);
    ASSERT_TRUE(g.applied());
    const RemoteAdSettings& r = g.game->ads().remote();
    EXPECT_FALSE(r.isAdsEnabled);
    EXPECT_EQ(r.adsWinCounter, 2);
    EXPECT_EQ(r.adsStartlevel, 5);
    EXPECT_EQ(r.adsFailCounter, 1);
}

TEST(RemoteAdSettingsTest, LocalServiceWithoutNetworkOrWithABadDocumentKeepsTheDefaults) {
    struct Case {
        bool online;
        std::string file;
    };
    for (const Case& c : {Case{false, kRemote}, Case{true, "not json"}, Case{true, "[1, 2]"}, Case{true, ""}}) {
        SCOPED_TRACE(c.file);
        RemoteGame g({}, c.online, c.file);
        ASSERT_TRUE(g.applied());
        EXPECT_EQ(g.game->ads().remote().diagnosticText(), kDefaults);
    }
}

TEST(RemoteAdSettingsTest, LocalServiceReadsAFilePath) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / ("cc-remote-" + std::to_string(getpid()) + ".json");
    std::ofstream(path) << R"({"Ads_At_LevelWin": false, "Ad_LevelFail_Counter": 3})";
    LocalRemoteConfigOptions o;
    o.source = path.string();
    RemoteGame g(o, true);
    ASSERT_TRUE(g.applied());
    EXPECT_FALSE(g.game->ads().remote().isAds_WinEnabled);
    EXPECT_EQ(g.game->ads().remote().adsFailCounter, 3);
    std::filesystem::remove(path);
}

TEST(RemoteAdSettingsTest, AnAddressWithoutAWebClientKeepsTheDefaults) {
    LocalRemoteConfigOptions o;
    o.source = "https://config.example/remote-config";
    RemoteGame g(o, true);
    ASSERT_TRUE(g.applied());
    EXPECT_EQ(g.game->ads().remote().diagnosticText(), kDefaults);
    EXPECT_EQ(g.parts.web->requests, 1);
}

// Addresses are asked through the platform's web requests: tests/platform/CurlWebRequestsTest.cpp
// fetches remote values from a server on this machine.

}  // namespace
}  // namespace cc::test
