// Rewarded videos end to end through the local ad network: loading at start, the watch-video
// entry, the panel's countdown and close, the reward dispatch by `currentReward` to the grant of
// the screen that asked, and the reward popup. The screens themselves (lose popup, lives popup,
// map) are built elsewhere; registered test grants stand in for their grants here.

#include <thread>

#include "AdsFixture.h"
#include "platform/local/LocalAdPanel.h"
#include "presentation/PopupOpener.h"
#include "progress/Configure.h"
#include "progress/GameData.h"
#include "progress/StoredSettingKeys.h"

namespace cc::test {
namespace {

class RewardedFlowTest : public AdsFixture {
protected:
    bool logged(const std::string& line) { return parts.log->contains(line); }
    // Searches the world afresh on each call: null until a reward opens the popup and again once
    // it has closed. The path relies on the "Canvas" and "PopUps" objects that enter creates.
    GameObject* rewardPopup() { return find("Canvas/PopUps/RewardedPopup(Clone)"); }
};

TEST_F(RewardedFlowTest, LoadsAtStartWithTheKeywordAndOneLoadPerReadyAdapter) {
    // SetUp has run a single frame by now, less than the network's 0.1 s start delay, so no ad can
    // be ready yet.
    EXPECT_FALSE(ads().isVideoAdAvailable());
    ASSERT_TRUE(runUntil([&] { return logged("HandleRewardedAdLoaded event received"); }));
    EXPECT_TRUE(ads().isVideoAdAvailable());
    EXPECT_EQ(network->lastKeywords(), std::vector<std::string>{"Quillamar"});
    EXPECT_EQ(network->loadsStarted(), 1);
}

TEST_F(RewardedFlowTest, ContinueFromTheLosePopupPaysTheGrantAndOpensNoRewardPopup) {
    int moveLeft = 0;  // the lose popup's ContinueAdReward: five more moves
    // Replaces the recording grant from make, so this payout goes to moveLeft and not to `paid`.
    // Having no owner, it outlives the change to "Play". The network's amount of 50 is ignored:
    // one call adds five moves.
    ads().setGrant(AD_REWARD::CONTINUE_GAME, ObjectId{}, [&](int) { moveLeft += 5; });
    enter("Play");
    ASSERT_TRUE(watch(AD_REWARD::CONTINUE_GAME));
    EXPECT_EQ(moveLeft, 5);
    EXPECT_EQ(rewardPopup(), nullptr);
    // The request is cleared once it is paid, while rewardedPack keeps which reward it was.
    EXPECT_EQ(game().configure().currentReward, AD_REWARD::NONE);
    EXPECT_EQ(game().configure().rewardedPack, AD_REWARD::CONTINUE_GAME);
    EXPECT_TRUE(logged("HandleRewardedAdOpening event received"));
    EXPECT_TRUE(logged("HandleRewardedAdClosed event received"));
    EXPECT_EQ(game().settings().getInt(keys::AD_FREQUENCY, 0), 1);
}

TEST_F(RewardedFlowTest, LifeFromTheLivesPopupShowsTheLifePictureWithTheNetworksAmount) {
    // Changes the running network's options, so no new game is needed; the 50 from quickAds
    // becomes 1 in both the grant and the popup's text.
    network->options().rewardAmount = 1;
    ASSERT_TRUE(watch(AD_REWARD::LIFE));
    EXPECT_EQ(paid[AD_REWARD::LIFE], std::vector<int>{1});
    GameObject* popup = rewardPopup();
    ASSERT_NE(popup, nullptr);
    runFrames(2);  // the popup's start
    GameObject* count = popup->findInChildren("Amount");
    ASSERT_TRUE(count && count->text);
    EXPECT_EQ(count->text->text, "+ 1");
    // The picture object is named "Coin" for any reward; for a life its image is swapped to the
    // heart.
    GameObject* picture = popup->findInChildren("Coin");
    ASSERT_TRUE(picture && picture->sprite);
    EXPECT_EQ(picture->sprite->image, "Sprites/UI/Icons/heart");
}

TEST_F(RewardedFlowTest, MapVideoPaysCoinsThroughTheProgressRecordAndShowsTheCoinsPicture) {
    // What MapScene.CoinAdReward does with the amount: coins += amount through the saver.
    ads().setGrant(AD_REWARD::MAP_COINS, ObjectId{}, [&](int amount) {
        game().gameData().SavePlayerCoin(game().gameData().GetPlayerCoin() + amount);
    });
    // Read before the video so the check holds for any starting balance: the network's 50 must
    // come on top of it.
    const int before = game().gameData().GetPlayerCoin();
    ASSERT_TRUE(watch(AD_REWARD::MAP_COINS));
    EXPECT_EQ(game().gameData().GetPlayerCoin(), before + 50);
    GameObject* popup = rewardPopup();
    ASSERT_NE(popup, nullptr);
    runFrames(2);
    EXPECT_EQ(popup->findInChildren("Amount")->text->text, "+ 50");
    EXPECT_EQ(popup->findInChildren("Coin")->sprite->image, "Sprites/UI/Icons/coin");
}

TEST_F(RewardedFlowTest, EveryRewardReachesItsOwnGrantOnly) {
    for (AD_REWARD r : {AD_REWARD::MAP_COINS, AD_REWARD::COINS, AD_REWARD::LIFE, AD_REWARD::BOOSTER_COINS,
                        AD_REWARD::SPIN_COINS, AD_REWARD::CONTINUE_GAME}) {
        SCOPED_TRACE(toString(r));
        paid.clear();
        // The popup from the previous round must be gone before the next check. CONTINUE_GAME
        // comes last and expects no popup, so one left over from SPIN_COINS would fail it. The
        // first round has nothing to close.
        ClosePopup(game(), "RewardedPopup(Clone)");
        runFrames(40);
        ASSERT_TRUE(watch(r));
        // Comes before the paid[r] lookup, which would itself add an empty entry for r. A size of
        // one, after the clear above, shows that no other grant was called.
        EXPECT_EQ(paid.size(), 1u);
        EXPECT_EQ(paid[r], std::vector<int>{50});
        EXPECT_EQ(rewardPopup() != nullptr, r != AD_REWARD::CONTINUE_GAME);
    }
}

TEST_F(RewardedFlowTest, ARewardWhileCurrentRewardIsNoneChangesNothing) {
    Configure& c = game().configure();
    // Values that differ from what a payout would leave, so a write to either field shows up. The
    // video itself still plays to its end, as watch returning true confirms.
    c.rewardedPack = AD_REWARD::COINS;
    c.rewardedVideoCount = 7;
    ASSERT_TRUE(watch(AD_REWARD::NONE));
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(c.rewardedPack, AD_REWARD::COINS);
    EXPECT_EQ(c.rewardedVideoCount, 7);
    EXPECT_EQ(rewardPopup(), nullptr);
}

TEST_F(RewardedFlowTest, ANegativeAmountFromTheNetworkPaysNothingRatherThanTakingCoins) {
    network->options().rewardAmount = -20;
    ASSERT_TRUE(watch(AD_REWARD::COINS));
    // The grant is still called, once, with -20 raised to 0; an empty list here would mean that it
    // was skipped.
    EXPECT_EQ(paid[AD_REWARD::COINS], std::vector<int>{0});
}

TEST_F(RewardedFlowTest, TheNextAdLoadsWhileThisOnePlaysEvenWhenOpenedWithinTheLoadGuard) {
    // The quick network loads in 0.5 s, so this ad opens while the 1 s guard of its load is up.
    ASSERT_TRUE(runUntil([&] { return ads().isVideoAdAvailable(); }));
    // Confirms the premise: the ad was ready after its 0.5 s load while the 1 s guard still held.
    // Without this the test could pass without meeting the case it is for.
    ASSERT_TRUE(ads().isRewardLoading);
    game().configure().currentReward = AD_REWARD::COINS;
    ads().ShowRewardedVideoButtonClicked();
    EXPECT_FALSE(ads().isVideoAdAvailable());  // shown once
    ASSERT_TRUE(runUntil([&] { return ads().isVideoAdAvailable(); }, 1.5));  // 0.1 s + the load
    EXPECT_NE(network->panel(), nullptr);                                     // still playing
    // One load at the start and one for the next ad; opening within the guard neither drops the
    // second load nor doubles it.
    EXPECT_EQ(network->loadsStarted(), 2);
    // Long enough to pass the 2 s countdown, so the close button is there to tap.
    runFrames(200);
    tapClose();
    EXPECT_EQ(paid[AD_REWARD::COINS], std::vector<int>{50});  // the first ad still paid
}

TEST_F(RewardedFlowTest, WithoutNetworkTheTapShowsTheMessageAndKeepsTheReward) {
    ASSERT_TRUE(runUntil([&] { return ads().isVideoAdAvailable(); }));
    // Cut after the ad has loaded, so the message comes from the lost connection and not from a
    // missing ad. A tap with no ad loaded shows no message, as AFailedLoadIsLoggedAndNotRetried
    // checks.
    parts.device->reachable = false;
    game().configure().currentReward = AD_REWARD::LIFE;
    ads().ShowRewardedVideoButtonClicked();
    ASSERT_EQ(parts.dialogs->shown.size(), 1u);
    EXPECT_EQ(parts.dialogs->shown[0].title, "Network");
    EXPECT_EQ(parts.dialogs->shown[0].text, "No Internet Access");
    runFrames(30);
    EXPECT_EQ(network->panel(), nullptr);
    EXPECT_EQ(game().configure().currentReward, AD_REWARD::LIFE);
}

TEST_F(RewardedFlowTest, AFailedLoadIsLoggedAndNotRetried) {
    LocalAdOptions o = quickAds();
    o.failLoads = true;
    o.failMessage = "No fill";
    make(o);
    ASSERT_TRUE(runUntil([&] { return logged("HandleRewardedAdFailedToLoad event received with message: No fill"); }));
    // Many times the 0.5 s load delay, so a retry would have raised loadsStarted above 1 by now.
    runFrames(600);
    EXPECT_FALSE(ads().isVideoAdAvailable());
    EXPECT_EQ(network->loadsStarted(), 1);
    game().configure().currentReward = AD_REWARD::COINS;
    ads().ShowRewardedVideoButtonClicked();  // not loaded: nothing, no message
    runFrames(10);
    EXPECT_EQ(network->panel(), nullptr);
    EXPECT_TRUE(parts.dialogs->shown.empty());
}

TEST_F(RewardedFlowTest, AGrantWhoseScreenIsGoneGrantsNothingAndOpensNoPopup) {
    GameObject& lifePopup = game().world.create("LifePopupStandIn");
    ads().setGrant(AD_REWARD::LIFE, lifePopup.id(), [&](int a) { paid[AD_REWARD::LIFE].push_back(a); });
    ASSERT_TRUE(runUntil([&] { return ads().isVideoAdAvailable(); }));
    game().configure().currentReward = AD_REWARD::LIFE;
    ads().ShowRewardedVideoButtonClicked();
    game().world.destroy(lifePopup);  // the popup closed while the video played
    ASSERT_TRUE(runUntil([&] { return network->panel() && network->panel()->get<LocalAdPanel>()->closable(); }));
    // The reward is settled while the panel is still open, so the checks below need no tap on the
    // close button.
    runFrames(12);
    EXPECT_TRUE(paid[AD_REWARD::LIFE].empty());
    EXPECT_EQ(rewardPopup(), nullptr);
    EXPECT_TRUE(logged("Rewarded video reward LIFE has no screen to receive it"));
    // Cleared even though nobody was paid, so the lost request does not carry over to a later
    // video.
    EXPECT_EQ(game().configure().currentReward, AD_REWARD::NONE);
}

TEST_F(RewardedFlowTest, LoadedSubscribersAreToldWhileTheirOwnerExists) {
    GameObject& map = game().world.create("MapStandIn");
    int told = 0, toldAfterGone = 0;
    ads().subscribeRewardAdLoaded(map.id(), [&] { ++told; });
    ASSERT_TRUE(runUntil([&] { return told == 1; }));
    game().world.destroy(map);
    // An ownerless subscriber marks the moment the second ad has loaded. Only then does `told`
    // staying at 1 prove that the destroyed owner was passed over, rather than that no load had
    // happened.
    ads().subscribeRewardAdLoaded(ObjectId{}, [&] { ++toldAfterGone; });
    game().configure().currentReward = AD_REWARD::COINS;
    ads().ShowRewardedVideoButtonClicked();
    ASSERT_TRUE(runUntil([&] { return toldAfterGone == 1; }));  // the next ad
    EXPECT_EQ(told, 1);
}

TEST_F(RewardedFlowTest, EventsReachTheGameOffTheMainLoop) {
    // Straight on the network: every handler runs on the network's thread.
    const auto mainThread = std::this_thread::get_id();
    // Filled on the network's thread without a lock, because the main loop waits while a handler
    // runs.
    std::vector<bool> offLoop;
    auto note = [&] { offLoop.push_back(std::this_thread::get_id() != mainThread); };
    // A separate ad beside the one AdsManager loads, so these handlers see events from this ad
    // alone and no reward dispatch takes part.
    auto ad = network->createRewardedAd("unit");
    RewardedAd::Events e;
    e.loaded = note;
    e.opening = note;
    e.earnedReward = [&](const std::string& type, double amount) {
        note();
        EXPECT_EQ(type, "coins");
        EXPECT_EQ(amount, 50);
    };
    e.closed = note;
    ad->setEvents(e);
    ad->load(AdRequest{});
    ASSERT_TRUE(runUntil([&] { return ad->isLoaded(); }));
    ad->show();
    ASSERT_TRUE(runUntil([&] { return network->panel() && network->panel()->get<LocalAdPanel>()->closable(); }));
    tapClose();
    // Four entries, one each for loaded, opening, earned reward and closed; a repeated or lost
    // event changes the length and fails as surely as a handler run on the main thread.
    EXPECT_EQ(offLoop, (std::vector<bool>{true, true, true, true}));
}

}  // namespace
}  // namespace cc::test
