// The settings record: designer values from the file, its start-up steps, catalogue paths.

#include <gtest/gtest.h>

#include "progress/Configure.h"
#include "progress/StoredSettingKeys.h"
#include "progress/Ticks.h"
#include "support/TestGame.h"

namespace cc {
namespace {

using test::TestGame;

TEST(ConfigureTest, DesignerValuesComeFromThePackagedFile) {
    TestGame tg;
    Configure& c = tg->configure();
    // These numbers pin what the packaged file yields, so a designer who changes one of them there
    // has to change it here too.
    EXPECT_FLOAT_EQ(c.swapTime, 0.2f);
    EXPECT_EQ(c.scoreItem, 10);
    EXPECT_EQ(c.InAppIDs.size(), 5u);
    EXPECT_EQ(c.maxLevel, 500);
    EXPECT_FLOAT_EQ(c.oneLifeRecoveryTime(), 1800.0f);
    EXPECT_FALSE(tg.parts.log->contains("Configure:"));  // the packaged file is clean
}

// A wrong type costs just its own key: swapTime stays at the built-in 0.2 while scoreItem from the
// same text becomes 12.
TEST(ConfigureTest, BadValuesAreReportedAndTheBuiltInOnesKept) {
    auto store = std::make_shared<ResourceStore>("/nonexistent");
    // The store's root folder does not exist, so the text put here is the configuration the game
    // finds.
    store->put(ResourceKind::Text, "config/Configure",
               R"({"swapTime": "fast", "scoreItem": 12, "colour": 3, "_note": "ignored", "InAppIDs": [1, 2]})");
    TestGame tg(1, store);
    Configure& c = tg->configure();
    EXPECT_FLOAT_EQ(c.swapTime, 0.2f);
    EXPECT_EQ(c.scoreItem, 12);
    EXPECT_TRUE(tg.parts.log->contains("Configure: \"swapTime\" should be a number"));
    EXPECT_TRUE(tg.parts.log->contains("Configure: unknown key \"colour\" ignored"));
    EXPECT_TRUE(tg.parts.log->contains("Configure: \"InAppIDs\" should be a list of texts"));
    // The key with the leading underscore passes without a log line, unlike "colour", which is
    // reported as unknown.
    EXPECT_FALSE(tg.parts.log->contains("_note"));
}

TEST(ConfigureTest, FirstFrameSetsTheFreeSpinClockOnlyWhenMissingOrEmpty) {
    // The expected clock lies seven days before the moment the headless calendar reports, so it
    // can be computed here exactly.
    const std::int64_t weekAgo = ManualCalendar::kDefaultTicks - 7 * ticks::kPerDay;
    struct Case {
        const char* stored;  // nullptr: no key
        std::string expected;
    } cases[] = {
        {nullptr, ticks::toText(weekAgo)},
        {"", ticks::toText(weekAgo)},
        {"639000000000000000", "639000000000000000"},
    };
    for (const auto& c : cases) {
        TestGame tg;
        // Settings are stored after the game is built but before its first frame, because the step
        // under test runs in that frame. A null case stores nothing, which differs from storing an
        // empty text.
        if (c.stored) tg.parts.settings->setString(keys::LastFreeTurnTimeTicks, c.stored);
        tg.parts.settings->setInt(keys::InApp_PurchaseCount, 3);
        tg.runFrames(1);
        EXPECT_EQ(tg.parts.settings->getString(keys::LastFreeTurnTimeTicks), c.expected);
        Configure& cfg = tg->configure();
        ASSERT_EQ(cfg.otherData.size(), 2u);
        // The count stored above comes back as an int and the purchase value, never stored here,
        // as a float 0. std::get throws when the variant holds another type, so the types are
        // checked along with the values.
        EXPECT_EQ(std::get<int>(cfg.otherData["InApp_PurchaseCount"]), 3);
        EXPECT_EQ(std::get<float>(cfg.otherData["InApp_PurchaseValue"]), 0.0f);
    }
}

// The numbered cookie paths share one colour order: 1 blue, 2 green, 3 orange, 4 purple, 5 red, 6
// yellow. Prefab paths spell the colour in lower case at the front, effect paths capitalised in
// brackets at the end, so CookieExplosion(2) ends in "(Green)".
TEST(ConfigureTest, CatalogueGivesTheExactPaths) {
    struct Case {
        std::string got, want;
    } cases[] = {
        {Configure::Cookie1(), "Prefabs/Cookies/blue"},
        {Configure::BombBreaker(1), "Prefabs/Cookies/blue_bomb_breaker"},
        {Configure::XBreaker(6), "Prefabs/Cookies/yellow_x_breaker"},
        {Configure::ColumnBreaker(3), "Prefabs/Cookies/orange_column_breaker"},
        {Configure::RowBreaker(4), "Prefabs/Cookies/purple_row_breaker"},
        {Configure::Gingerbread(5), "Prefabs/Items/gingerbread_5"},
        {Configure::Collectible(20), "Prefabs/Items/collectible_20"},
        {Configure::CookieExplosion(2), "Effects/Cookie Explosion (Green)"},
        {Configure::BreakerExplosion(5), "Effects/Explosion (Red)"},
        {Configure::ColRowBreaker(6), "Effects/Striped (Yellow)"},
        {Configure::BigColumnBreakerAnimation(2), "StripeAnim/BigStripeAnim2"},
        {Configure::Cake("cake_1_4"), "Cakes/cake_1_4"},
        {Configure::ProgressGoldStar(), "Prefabs/PlayScene/UI/StarGold"},
        {Configure::HelpStep("Level1Step1"), "Prefabs/PlayScene/Help/Level1Step1"},
        {Configure::TileBorderLeft(), "Prefabs/PlayScene/TileLayer/Left/"},
        {Configure::LoadingImage(), "Prefabs/MapScene/Loading Image"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(Configure::helpStepNames().size(), 37u);
    EXPECT_EQ(Configure::total_level_score, "total_levels_score");
}

}  // namespace
}  // namespace cc
