// Interstitials after level ends: the slot's load and show through the local ad network, the
// frequency rule with the remote threshold and start level, ad removal ("no_ads"), the counter
// of ads shown with its analytics property, and the loading screen's wait.

#include "AdsFixture.h"
#include "platform/local/LocalAdPanel.h"
#include "progress/Configure.h"
#include "progress/GameData.h"
#include "progress/StoredSettingKeys.h"
#include "telemetry/GameAnalytics.h"

namespace cc::test {
namespace {

// A player who closes each ad as soon as it lets them.
LocalAdOptions selfClosing() {
    LocalAdOptions o = quickAds();
    o.autoCloseSeconds = 0.5;
    return o;
}

class InterstitialTest : public AdsFixture {
protected:
    void SetUp() override {
        make(selfClosing());
        game().gameData().SaveOpendedLevel(10);
        ASSERT_TRUE(runUntil([&] { return ads().remote().applied() && ads().isVideoAdAvailable(); }));
    }
    int shown() { return game().settings().getInt(keys::ShowAdFrequency, 0); }
    // A level: its start loads the interstitial, its end applies the rule; any ad runs to its close.
    void playLevel(bool win) {
        ads().LoadInterstitialButtonClicked();
        ASSERT_TRUE(runUntil([&] { return ads().INT_LevelWin.isInterstitial_loaded; }));
        if (win)
            ads().ShowAdAt_Win();
        else
            ads().ShowAdAt_Fail();
        ASSERT_TRUE(runUntil([&] { return !ads().adShowned; }));
    }
};

TEST_F(InterstitialTest, DefaultsShowOneAfterEveryLevelEndWithTheCountReported) {
    playLevel(true);
    playLevel(false);
    playLevel(true);
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(parts.analytics->userProperties["Ad_Frequency"], "3");
    EXPECT_EQ(network->lastKeywords(), std::vector<std::string>{"Quillamar"});
}

TEST_F(InterstitialTest, RemoteWinThresholdThreeShowsAfterEveryThirdWin) {
    make(selfClosing(), [&] { parts.remoteConfig->serve({{"Ad_LevelWin_Counter", "3"}}); });
    game().gameData().SaveOpendedLevel(10);
    ASSERT_TRUE(runUntil([&] { return ads().remote().applied(); }));
    ASSERT_EQ(ads().remote().adsWinCounter, 3);
    std::vector<int> after;
    for (int win = 1; win <= 7; ++win) {
        playLevel(true);
        after.push_back(shown());
    }
    EXPECT_EQ(after, (std::vector<int>{0, 0, 1, 1, 1, 2, 2}));
    playLevel(false);  // losses count on their own threshold (1)
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(game().configure().adsWinIncrementel, 1);  // the seventh win, kept for the next
}

TEST_F(InterstitialTest, OnlyAboveTheStartLevelStrictly) {
    struct Case {
        int opened;
        int shown;
    };
    for (Case c : {Case{3, 0}, Case{4, 1}}) {
        SCOPED_TRACE(c.opened);
        make(selfClosing());
        game().gameData().SaveOpendedLevel(c.opened);
        ASSERT_TRUE(runUntil([&] { return ads().remote().applied(); }));
        ASSERT_EQ(ads().remote().adsStartlevel, 3);
        playLevel(true);
        EXPECT_EQ(shown(), c.shown);
    }
}

TEST_F(InterstitialTest, NoAdsStopsInterstitialsButNotRewardedVideos) {
    game().settings().setInt(keys::no_ads, 1);
    ads().LoadInterstitialButtonClicked();
    runFrames(120);
    EXPECT_EQ(ads().INT_LevelWin.interstitialAD, nullptr);
    ads().ShowAdAt_Win();
    ads().ShowAdAt_Fail();
    ads().ShowInterstitialButtonClicked();
    runFrames(10);
    EXPECT_FALSE(ads().adShowned);
    EXPECT_EQ(network->panel(), nullptr);
    EXPECT_EQ(shown(), 0);
    ASSERT_TRUE(watch(AD_REWARD::COINS));
    EXPECT_EQ(paid[AD_REWARD::COINS], std::vector<int>{50});
}

TEST_F(InterstitialTest, AdRemovalBoughtAfterTheLoadStillShowsNothing) {
    ads().LoadInterstitialButtonClicked();
    ASSERT_TRUE(runUntil([&] { return ads().INT_LevelWin.isInterstitial_loaded; }));
    game().settings().setInt(keys::no_ads, 1);  // bought during the level
    ads().ShowInterstitialButtonClicked();      // as a caller without its own check would
    runFrames(10);
    EXPECT_EQ(network->panel(), nullptr);
    EXPECT_EQ(shown(), 0);
}

TEST_F(InterstitialTest, RemoteSwitchesTurnOffWinOrFailAdsWithoutCounting) {
    make(selfClosing(), [&] { parts.remoteConfig->serve({{"Ads_At_LevelWin", "false"}}); });
    game().gameData().SaveOpendedLevel(10);
    ASSERT_TRUE(runUntil([&] { return ads().remote().applied(); }));
    playLevel(true);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(game().configure().adsWinIncrementel, 0);
    playLevel(false);
    EXPECT_EQ(shown(), 1);
}

TEST_F(InterstitialTest, NotLoadedAtTheShowStartsALoadAndShowsNothing) {
    ads().INT_LevelWin.Show();  // straight on the slot, as the rule's show does
    EXPECT_FALSE(ads().adShowned);
    ASSERT_TRUE(runUntil([&] { return ads().INT_LevelWin.isInterstitial_loaded; }));
    EXPECT_EQ(network->panel(), nullptr);
}

TEST_F(InterstitialTest, LoadingScreenWaitsOneSecondAppliesTheRuleAndWaitsForTheClose) {
    make(quickAds());  // no self-closing: the player takes their time
    game().gameData().SaveOpendedLevel(10);
    ads().LoadInterstitialButtonClicked();
    ASSERT_TRUE(runUntil([&] { return ads().INT_LevelWin.isInterstitial_loaded; }));
    game().configure().adType = AD_TYPE::WIN;
    bool done = false;
    auto body = [&]() -> Task {
        co_await ads().LoadingScreenAds();
        done = true;
    };
    const double start = game().clock.time();
    game().tasks.start("loading screen", body());
    ASSERT_TRUE(runUntil([&] { return network->panel() != nullptr; }));
    EXPECT_NEAR(game().clock.time() - start, 1.0, 0.05);
    EXPECT_EQ(game().configure().adType, AD_TYPE::NONE);
    EXPECT_TRUE(ads().adShowned);
    runFrames(300);
    EXPECT_FALSE(done);  // still on screen
    tapClose();
    ASSERT_TRUE(runUntil([&] { return done; }, 1));
    EXPECT_EQ(shown(), 1);
}

TEST_F(InterstitialTest, AShowThatFailsDoesNotHoldTheLoadingScreen) {
    ads().LoadInterstitialButtonClicked();
    ASSERT_TRUE(runUntil([&] { return ads().INT_LevelWin.isInterstitial_loaded; }));
    network->options().panelTemplate = "Prefabs/Ads/NoSuchPanel";  // the network cannot show it
    game().configure().adType = AD_TYPE::FAIL;
    bool done = false;
    auto body = [&]() -> Task {
        co_await ads().LoadingScreenAds();
        done = true;
    };
    game().tasks.start("loading screen", body());
    ASSERT_TRUE(runUntil([&] { return done; }, 3));
    EXPECT_FALSE(ads().adShowned);
    EXPECT_TRUE(parts.log->contains("HandleInterstitialFailedToShow event received with message: The ad could not be shown"));
}

TEST_F(InterstitialTest, LoadingScreenAfterNoLevelEndGoesStraightOn) {
    bool done = false;
    auto body = [&]() -> Task {
        co_await ads().LoadingScreenAds();
        done = true;
    };
    game().tasks.start("loading screen", body());
    EXPECT_TRUE(done);
    EXPECT_EQ(shown(), 0);
}

}  // namespace
}  // namespace cc::test
