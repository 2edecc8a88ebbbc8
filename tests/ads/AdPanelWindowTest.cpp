// The local ad network's panel and the reward popup drawn in a window nobody sees, one
// screenshot each for people to look at (build/.../tests/ads/screenshots/ads), with nothing
// they draw missing; and the panel's install button leaving the game for its address.

#include "../presentation/WindowCamera.h"
#include "AdsFixture.h"
#include "platform/local/LocalAdPanel.h"
#include "presentation/PopupOpener.h"
#include "progress/Configure.h"

namespace cc::test {
namespace {

class AdPanelWindowTest : public AdsFixture {};

TEST_F(AdPanelWindowTest, RewardedAndInterstitialPanelsAndTheRewardPopupDrawCompletely) {
    LocalAdOptions o = quickAds();
    o.rewardedSeconds = 5;
    o.clickUrl = "https://example.org/sugar-orchard";
    make(o);
    WindowCamera camera(game(), "ads");
    ASSERT_TRUE(camera.ok());
    ASSERT_TRUE(runUntil([&] { return ads().isVideoAdAvailable(); }));
    game().configure().currentReward = AD_REWARD::LIFE;
    ads().ShowRewardedVideoButtonClicked();
    runSeconds(1.6);
    camera.shot("rewarded_counting");
    GameObject* count = network->panel()->find("Card/Timer/Count");
    ASSERT_TRUE(count && count->text);
    EXPECT_EQ(count->text->text, "4");
    EXPECT_FALSE(network->panel()->find("Card/Close")->activeSelf());
    ASSERT_TRUE(runUntil([&] { return network->panel()->get<LocalAdPanel>()->closable(); }));
    camera.shot("rewarded_done");
    tapClose();
    runSeconds(0.6);
    camera.shot("reward_popup_life");
    ClosePopup(game(), "RewardedPopup(Clone)");
    runSeconds(0.6);

    ads().LoadInterstitialButtonClicked();
    ASSERT_TRUE(runUntil([&] { return ads().INT_LevelWin.isInterstitial_loaded; }));
    ads().ShowInterstitialButtonClicked();
    runSeconds(0.5);
    camera.shot("interstitial");
    // The install button: the address opens and the network reports the player left.
    GameObject* install = network->panel()->find("Card/Install");
    ASSERT_TRUE(install && install->activeSelf());
    const Vec3 at = install->position();
    game().input.pointerDown({at.x, at.y});
    game().input.pointerUp({at.x, at.y});
    runFrames(3);
    EXPECT_EQ(parts.device->opened, std::vector<std::string>{"https://example.org/sugar-orchard"});
    EXPECT_TRUE(runUntil([&] { return !ads().adShowned; }, 1));  // leaving the game ends the wait

    for (const std::string& line : parts.log->lines()) {
        EXPECT_EQ(line.find("Missing"), std::string::npos) << line;
        EXPECT_EQ(line.find("missing"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace cc::test
