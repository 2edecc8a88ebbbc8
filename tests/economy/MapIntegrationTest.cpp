// The economy on the real level map: the map's coin label follows purchases, gifts and spins,
// and a spin the coins do not reach opens the shop through the map's coin button.

#include "EconomyFixture.h"
#include "economy/DailyRewards.h"
#include "economy/FortuneWheelManager.h"
#include "economy/InAppsIntegration.h"
#include "map/MapScene.h"
#include "progress/StoredSettingKeys.h"
#include "progress/Ticks.h"

namespace cc::test {
namespace {

class MapIntegrationTest : public EconomyFixture {
protected:
    void SetUp() override {
        settings.setInt(keys::Welcome, 1);  // a returning player: no first-visit hint
        start();
        game->scenes.load("Map");
        frames(2);
        ASSERT_NE(findMapScene(*game), nullptr);
    }
    std::string mapCoins() { return text("Canvas/TopBar/Coins/Text"); }
};

TEST_F(MapIntegrationTest, TheMapsCoinLabelFollowsPurchasesGiftsAndSpins) {
    ASSERT_TRUE(until([&] { return game->purchases().IsInitialized(); }));
    ASSERT_EQ(mapCoins(), "100");
    game->purchases().BuyProductID("com.cookiecascade.coins100");
    ASSERT_TRUE(until([&] { return store->sheet() != nullptr; }));
    press("StoreSheet/Sheet/Buy");
    ASSERT_TRUE(until([&] { return coins() == 200; }));
    EXPECT_EQ(mapCoins(), "200");

    game->dailyRewards().CheckRewards();
    game->dailyRewards().ClaimPrize(1);
    EXPECT_EQ(mapCoins(), std::to_string(200 + game->dailyRewards().rewardOf(1)));

    settings.setString(keys::LastFreeTurnTimeTicks, ticks::toText(calendarTicks));  // no free spin now
    setCoins(30);
    openPopup("LuckySpinPopup");
    press("Canvas/PopUps/LuckySpinPopup(Clone)/PaidTurn");
    EXPECT_EQ(coins(), 5);
    EXPECT_EQ(mapCoins(), "5");
}

TEST_F(MapIntegrationTest, ASpinTheCoinsDoNotReachOpensTheShopThroughTheMap) {
    settings.setString(keys::LastFreeTurnTimeTicks, ticks::toText(calendarTicks));
    setCoins(24);
    openPopup("LuckySpinPopup");
    press("Canvas/PopUps/LuckySpinPopup(Clone)/PaidTurn");
    frames(1);
    EXPECT_TRUE(shown("Canvas/PopUps/ShopPopupMap(Clone)"));
    EXPECT_EQ(coins(), 24);
}

}  // namespace
}  // namespace cc::test
