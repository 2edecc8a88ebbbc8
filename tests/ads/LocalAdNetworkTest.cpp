// The local ad network on its own: its callback thread, and how it answers requests a real
// network refuses (no network, not loaded, destroyed, not started).

#include <atomic>
#include <thread>

#include "AdsFixture.h"
#include "platform/local/LocalAdPanel.h"
#include "platform/local/SdkThread.h"
#include "support/TestGame.h"

namespace cc::test {
namespace {

TEST(SdkThreadTest, DeliverRunsOnTheThreadAndWaitsAndNestedDeliveriesRunInPlace) {
    SdkThread thread;
    const auto caller = std::this_thread::get_id();
    std::thread::id ranOn;
    bool nestedRan = false;
    thread.deliver([&] {
        ranOn = std::this_thread::get_id();
        thread.deliver([&] { nestedRan = true; });  // a handler calling the SDK again
    });
    EXPECT_NE(ranOn, caller);
    EXPECT_TRUE(nestedRan);
}

TEST(SdkThreadTest, QueuedWorkRunsBeforeTheThreadEnds) {
    std::atomic<int> ran{0};
    {
        SdkThread thread;
        for (int i = 0; i < 50; ++i) thread.post([&] { ++ran; });
    }
    EXPECT_EQ(ran, 50);
}

class LocalAdNetworkTest : public AdsFixture {
protected:
    struct Seen {
        std::vector<std::string> events;
    };
    std::shared_ptr<InterstitialAd> interstitial(Seen& seen) {
        auto ad = network->createInterstitialAd("unit");
        InterstitialAd::Events e;
        // The handlers run on the network's thread while the main loop waits: no lock needed here.
        e.loaded = [&] { seen.events.push_back("loaded"); };
        e.failedToLoad = [&](const std::string& m) { seen.events.push_back("failedToLoad: " + m); };
        e.opening = [&] { seen.events.push_back("opening"); };
        e.failedToShow = [&](const std::string& m) { seen.events.push_back("failedToShow: " + m); };
        e.closed = [&] { seen.events.push_back("closed"); };
        ad->setEvents(e);
        return ad;
    }
};

TEST_F(LocalAdNetworkTest, WithoutNetworkALoadFailsAfterItsDelay) {
    parts.device->reachable = false;
    Seen seen;
    auto ad = interstitial(seen);
    ad->load(AdRequest{});
    runFrames(20);
    EXPECT_TRUE(seen.events.empty());  // 0.5 s on the game clock
    runFrames(20);
    EXPECT_EQ(seen.events, std::vector<std::string>{"failedToLoad: Network error"});
    EXPECT_FALSE(ad->isLoaded());
}

TEST_F(LocalAdNetworkTest, ShowingBeforeTheLoadFailsToShowAndADestroyedAdGoesQuiet) {
    Seen seen;
    auto ad = interstitial(seen);
    ad->show();
    EXPECT_EQ(seen.events, std::vector<std::string>{"failedToShow: The ad is not ready"});
    ad->load(AdRequest{});
    ad->destroy();
    runFrames(60);
    EXPECT_EQ(seen.events.size(), 1u);
    EXPECT_FALSE(ad->isLoaded());
}

TEST_F(LocalAdNetworkTest, AnInterstitialOpensOnceAndClosesWithItsButton) {
    Seen seen;
    auto ad = interstitial(seen);
    ad->load(AdRequest{});
    ASSERT_TRUE(runUntil([&] { return ad->isLoaded(); }));
    ad->show();
    EXPECT_FALSE(ad->isLoaded());
    ad->show();  // already on screen: nothing more
    ASSERT_NE(network->panel(), nullptr);
    EXPECT_FALSE(network->panel()->find("Card/Close")->activeSelf());  // not before the skip time
    ASSERT_TRUE(runUntil([&] { return network->panel()->get<LocalAdPanel>()->closable(); }));
    tapClose();
    EXPECT_EQ(network->panel(), nullptr);
    EXPECT_EQ(seen.events, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST(LocalAdNetworkUnattachedTest, ANetworkWithoutTheGameWindowFailsItsLoads) {
    LocalAdNetwork net;
    std::string failure;
    auto ad = net.createRewardedAd("unit");
    RewardedAd::Events e;
    e.failedToLoad = [&](const std::string& m) { failure = m; };
    ad->setEvents(e);
    ad->load(AdRequest{});
    EXPECT_EQ(failure, "The ad network is not started");
}

}  // namespace
}  // namespace cc::test

namespace cc::test {
namespace {

// Once the headless services have answered, nothing looks at the mailbox every frame, so an
// idle game can skip quiet frames (the bot and the tests run at full speed).
TEST(MailboxTest, AHeadlessGameStopsWatchingOnceEveryAnswerHasCome) {
    TestGame tg;
    EXPECT_GT(tg->ads().mailbox().waiting(), 0);
    tg.runFrames(3);
    EXPECT_EQ(tg->ads().mailbox().waiting(), 0);
    EXPECT_FALSE(tg->tasks.running(ObjectId{}, "MainLoopMailbox.watch"));
}

}  // namespace
}  // namespace cc::test
