// The lives popup on the map: its texts, the refill for coins (or the shop when coins are short),
// and the life a rewarded video pays.

#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "map/MapScene.h"
#include "progress/Configure.h"
#include "progress/GameData.h"
#include "progress/StoredSettingKeys.h"
#include "presentation/PopupOpener.h"
#include "support/TestGame.h"

namespace cc::test {
namespace {

// Loads the real map scene in a test game and works the lives popup through its own button
// actions, then compares its labels, its active parts, the lives in the configuration and the
// coins in the game data. Tests that need a certain balance save it first; open() then writes the
// life count straight into the configuration and clicks the map's life button, so the popup's
// first texts already show that count. Parts are looked up below the popup's clone, so they can be
// found only while it exists.
class LifePopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        tg = std::make_unique<TestGame>(5, sourceResources());
        // Set before the map loads, so that the map meets a returning player.
        game().settings().setInt(keys::Welcome, 1);
        game().scenes.load("Map");
        tg->runFrames(3);
    }
    Game& game() { return tg->game(); }
    GameObject* part(const std::string& p) { return game().world.find("Canvas/PopUps/LifePopup(Clone)/" + p); }
    void open(int lives) {
        game().configure().life = lives;
        findMapScene(game())->LifeButtonClick();
        tg->runSeconds(0.6);
        ASSERT_NE(part("LifeRemain"), nullptr);
    }
    std::unique_ptr<TestGame> tg;
};

TEST_F(LifePopupTest, ShowsLivesAndThePriceOrThatTheyAreFull) {
    open(3);
    EXPECT_EQ(part("LifeRemain")->text->text, "Life: 3/5");
    EXPECT_EQ(part("CostOfLife")->text->text, "FOR 20 COINS");
    EXPECT_TRUE(part("Refill")->activeSelf());
    EXPECT_FALSE(part("FullLife")->activeSelf());
    EXPECT_FALSE(part("Video")->activeSelf());  // no video loaded here

    // Builds a whole new game in place of the first, so the second popup starts clean.
    SetUp();
    open(5);
    EXPECT_EQ(part("LifeRemain")->text->text, "Life: 5/5");
    EXPECT_FALSE(part("Refill")->activeSelf());
    EXPECT_TRUE(part("FullLife")->activeSelf());
}

TEST_F(LifePopupTest, ARefillCostsCoinsOrOpensTheShop) {
    // 30 coins pay for one refill at 20 and leave 10, which is too few for the second.
    game().gameData().SavePlayerCoin(30);
    open(3);
    part("Refill")->sendAction("RecoveryButtonClickSingleLife");
    EXPECT_EQ(game().configure().life, 4);
    EXPECT_EQ(game().gameData().GetPlayerCoin(), 10);
    EXPECT_EQ(game().world.find("Canvas/TopBar/Coins/Text")->text->text, "10");
    EXPECT_EQ(part("LifeRemain")->text->text, "Life: 4/5");
    part("Refill")->sendAction("RecoveryButtonClickSingleLife");  // 10 coins: not enough
    tg->runSeconds(0.6);
    EXPECT_EQ(game().configure().life, 4);
    EXPECT_EQ(game().gameData().GetPlayerCoin(), 10);
    EXPECT_NE(game().world.find("Canvas/PopUps/ShopPopupMap(Clone)"), nullptr);
}

TEST_F(LifePopupTest, TheWholeRefillFillsEveryLife) {
    game().gameData().SavePlayerCoin(100);
    open(1);
    part("Refill")->sendAction("RecoveryButtonClick");
    EXPECT_EQ(game().configure().life, 5);
    // Filling four lives costs the same 20 as a single one: 100 - 20 = 80.
    EXPECT_EQ(game().gameData().GetPlayerCoin(), 80);
    EXPECT_TRUE(part("FullLife")->activeSelf());
    EXPECT_FALSE(part("Refill")->activeSelf());
}

TEST_F(LifePopupTest, AWatchedVideoPaysOneLife) {
    open(2);
    // Names what the video pays for; it must be set before the reward is dispatched.
    game().configure().currentReward = AD_REWARD::LIFE;
    game().ads().DispatchReward(1);
    EXPECT_EQ(game().configure().life, 3);
    EXPECT_EQ(part("LifeRemain")->text->text, "Life: 3/5");
}

}  // namespace
}  // namespace cc::test
