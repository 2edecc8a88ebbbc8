// The economy's screens drawn through the game's renderer over the level map, for people to look at
// (build/.../tests/economy/screenshots/economy): the shop with the store's sheet and the credit,
// the daily rewards before and after a claim, the wheel before, during and after a turn, a
// booster popup before and after a purchase, and the package popup. Each step is also checked.

#include "../presentation/WindowCamera.h"
#include "EconomyFixture.h"
#include "economy/FortuneWheelManager.h"
#include "economy/InAppsIntegration.h"
#include "presentation/PopupOpener.h"
#include "progress/GameData.h"
#include "progress/StoredSettingKeys.h"
#include "progress/Ticks.h"

namespace cc::test {
namespace {

class EconomyScreenshots : public EconomyFixture {};

TEST_F(EconomyScreenshots, ShopDailyRewardsWheelAndBoosterPopup) {
    settings.setInt(keys::Welcome, 1);  // a returning player on the real map
    start();
    WindowCamera camera(*game, "economy");
    ASSERT_TRUE(camera.ok());
    game->scenes.load("Map");
    frames(2);
    ASSERT_TRUE(until([&] { return game->purchases().IsInitialized(); }));

    openPopup("ShopPopupMap");
    seconds(0.6);
    camera.shot("shop");
    press("Canvas/PopUps/ShopPopupMap(Clone)/Pack3/Buy");
    seconds(0.4);
    ASSERT_NE(store->sheet(), nullptr);
    camera.shot("store_sheet");
    press("StoreSheet/Sheet/Buy");
    ASSERT_TRUE(until([&] { return coins() == 750; }));
    frames(2);
    camera.shot("shop_after_purchase");
    ClosePopup(*game, "ShopPopupMap(Clone)");
    seconds(0.6);

    openPopup("DailyRewardsPopup");
    seconds(0.6);
    camera.shot("daily_rewards_waiting");
    press("Canvas/PopUps/DailyRewardsPopup(Clone)/Claim");
    frames(2);
    camera.shot("daily_rewards_claimed");
    press("Canvas/PopUps/DailyRewardsPopup(Clone)/RewardPanel/Ok");
    seconds(1.2);
    camera.shot("daily_rewards_countdown");
    EXPECT_EQ(text("Canvas/PopUps/DailyRewardsPopup(Clone)/TimeDue/Time"), "23:59:59");
    ClosePopup(*game, "DailyRewardsPopup(Clone)");
    seconds(0.6);

    openPopup("LuckySpinPopup");
    seconds(0.6);
    camera.shot("wheel_free_spin");
    EXPECT_EQ(text("Canvas/PopUps/LuckySpinPopup(Clone)/Timer/Text"), "Your Free Spin is Ready..!");
    press("Canvas/PopUps/LuckySpinPopup(Clone)/FreeTurn");
    seconds(2);
    camera.shot("wheel_turning");
    seconds(3);
    camera.shot("wheel_award");
    auto* wheel = find("Canvas/PopUps/LuckySpinPopup(Clone)")->get<FortuneWheelManager>();
    EXPECT_FALSE(wheel->_isStarted);
    EXPECT_NE(text("Canvas/PopUps/LuckySpinPopup(Clone)/RewardText"), "");
    seconds(3);
    camera.shot("wheel_paid_spin_next");
    ClosePopup(*game, "LuckySpinPopup(Clone)");
    seconds(0.6);

    openPopup("PackagePopup");
    seconds(0.6);
    camera.shot("package");
    ClosePopup(*game, "PackagePopup(Clone)");
    seconds(0.6);

    enter("Play");
    openPopup("RainbowBoosterPopup");
    seconds(0.6);
    camera.shot("booster_popup");
    const int before = game->gameData().GetRainbowBreaker();
    press("Canvas/PopUps/RainbowBoosterPopup(Clone)/Pack1/Buy");
    frames(2);
    camera.shot("booster_popup_bought");
    EXPECT_EQ(game->gameData().GetRainbowBreaker(), before + 3);
    std::printf("screenshots in %s\n", camera.folder().c_str());
}

}  // namespace
}  // namespace cc::test
