// The popup machinery: naming and placement, the open-popup list, the dimmed background, the
// map's covered flag and the screen reports of each closing case, and the animated characters.

#include "PresentationFixture.h"
#include "presentation/PopupOpener.h"
#include "presentation/flow/LevelBeingPlayed.h"
#include "presentation/flow/SceneFlow.h"
#include "presentation/popups/Popup.h"
#include "progress/Configure.h"

namespace cc::test {
namespace {

// Runs on a bare map with small templates stored under the real popups' names. Rules that depend
// on a popup's name therefore apply as in the game, while sizes and animation times are those of
// popupTemplate: 0.3 s to open and 0.2 s to close.
class PopupTest : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        for (const char* name : {"LifePopup", "LevelPopup", "ShopPopupMap", "LuckySpinPopup", "RatePopup",
                                 "QuitPopup", "SettingsPopupMap", "RewardedPopup", "TargetPopup",
                                 "SettingsPopup", "WinPopup", "PackagePopup", "InvitePopup"})
            putPopup(name);
        // Only these two carry the animated characters.
        putPopup("BeginBooster1Popup", true);
        putPopup("DailyRewardsPopup", true);
        enterBare("Map");
    }
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        // A reference whose object is gone is listed as "<dead>", so a stale entry shows up in the
        // comparison instead of being dereferenced.
        for (const ObjectRef& r : game().configure().uiPopups) names.push_back(r ? r->name() : "<dead>");
        return names;
    }
    // False for a missing object as well as for one hidden by itself or by a parent.
    bool active(const std::string& path) {
        GameObject* o = find(path);
        return o && o->activeInHierarchy();
    }
};

TEST_F(PopupTest, OpensUnderPopUpsAsCloneListedOldestFirstBehindItsBackground) {
    GameObject* life = OpenPopup(game(), "LifePopup");
    GameObject* shop = OpenPopup(game(), "ShopPopupMap");
    ASSERT_TRUE(life && shop);
    EXPECT_EQ(find("Canvas/PopUps/LifePopup(Clone)"), life);
    EXPECT_EQ(find("Canvas/PopUps/ShopPopupMap(Clone)"), shop);
    EXPECT_EQ(listed(), (std::vector<std::string>{"LifePopup(Clone)", "ShopPopupMap(Clone)"}));

    // Each popup has its own dimmed background just behind it, fading in over 0.4 s.
    GameObject* popUps = find("Canvas/PopUps");
    std::vector<std::string> order;
    for (std::size_t i = 0; i < popUps->childCount(); ++i) order.push_back(popUps->child(i)->name());
    EXPECT_EQ(order, (std::vector<std::string>{"PopupBackground", "LifePopup(Clone)", "PopupBackground",
                                               "ShopPopupMap(Clone)"}));
    // The background of LifePopup, kept to follow its fading in and out. It goes away with its
    // popup, so the pointer is last read while that popup is still closing.
    GameObject* bg = popUps->child(0);
    EXPECT_EQ(bg->sprite->color.a, 0.0f);
    // It takes touches from the start, even while its alpha is still 0.
    EXPECT_TRUE(bg->sprite->raycastTarget);
    EXPECT_EQ(life->localScale.x, 0.0f);  // grows with its opening animation
    // Longer than both the 0.4 s fade and the 0.3 s growth, so both have reached their end. The
    // alpha comes from the template's colour #000000b0: 0xb0 is 176, and 176 / 255 is about 0.69.
    tg->runSeconds(0.45);
    EXPECT_NEAR(bg->sprite->color.a, 0xb0 / 255.0f, 1e-3);
    EXPECT_NEAR(life->localScale.x, 1.0f, 1e-4);

    ClosePopup(game(), "LifePopup(Clone)");
    // The popup leaves the list at once, but its object lives on for the closing animation and is
    // gone between 0.45 and 0.55 s.
    EXPECT_EQ(listed(), (std::vector<std::string>{"ShopPopupMap(Clone)"}));
    tg->runSeconds(0.45);
    EXPECT_NE(find("Canvas/PopUps/LifePopup(Clone)"), nullptr);  // still closing
    EXPECT_LT(bg->sprite->color.a, 0.01f);
    tg->runSeconds(0.1);
    EXPECT_EQ(find("Canvas/PopUps/LifePopup(Clone)"), nullptr);
    EXPECT_EQ(popUps->childCount(), 2u);  // the other popup and its background remain
}

TEST_F(PopupTest, ThePopupsThatAppearAtOnceKeepTheirSize) {
    // Both templates are alike and scale up from 0, so the difference comes from the popup's name
    // alone.
    EXPECT_EQ(OpenPopup(game(), "TargetPopup")->localScale.x, 1.0f);
    EXPECT_EQ(OpenPopup(game(), "InvitePopup")->localScale.x, 0.0f);
}

TEST_F(PopupTest, CloseButtonClosesOnceAndMissingTemplateOpensNothing) {
    GameObject* rate = OpenPopup(game(), "RatePopup");
    // Any value but 0 would do: closing the rating popup has to reset it.
    game().configure().rateIncrementer = 4;
    rate->find("Close")->sendAction("Close");
    rate->find("Close")->sendAction("Close");  // a second tap while it closes
    EXPECT_EQ(game().configure().rateIncrementer, 0);
    // One "Game Map" for two taps: the second close is ignored.
    EXPECT_EQ(screens, (std::vector<std::string>{"Rate Us Menu", "Game Map"}));

    EXPECT_EQ(OpenPopup(game(), "NoSuchPopup"), nullptr);
    EXPECT_TRUE(game().configure().uiPopups.empty());
}

// The closing cases of the map: what stays covered and which screen is reported.
TEST_F(PopupTest, MapCoveredFlagAndScreenAfterEachClosingCase) {
    struct Case {
        std::vector<const char*> open;  // oldest first; the last one is closed
        bool covered;
        std::vector<std::string> reported;  // after the openings
    };
    // The flag is not simply "another popup remains": closing InvitePopup over QuitPopup uncovers
    // the map, while closing RewardedPopup over LifePopup leaves it covered. The report depends on
    // the pair as well: LevelPopup closed alone reports nothing, but it is reported again when
    // BeginBooster1Popup closes over it.
    const Case cases[] = {
        {{"LuckySpinPopup", "ShopPopupMap"}, true, {}},
        {{"LifePopup"}, false, {"Life Menu"}},
        {{"ShopPopupMap", "LifePopup"}, true, {"Life Menu"}},
        {{"LevelPopup"}, false, {}},
        {{"LevelPopup", "BeginBooster1Popup"}, true, {"Level -7 Menu"}},
        {{"SettingsPopupMap"}, false, {"Game Map"}},
        {{"RewardedPopup"}, false, {}},
        {{"LifePopup", "RewardedPopup"}, true, {}},
        {{"QuitPopup", "InvitePopup"}, false, {"Game Map"}},
        {{"LevelPopup", "QuitPopup"}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("closing ") + c.open.back());
        // Each case starts on a newly entered map, without the popups left open by the case
        // before.
        enterBare("Map");
        for (const char* name : c.open) OpenPopup(game(), name);
        EXPECT_TRUE(game().sceneFlow().popupEnabled);
        // Openings report screens too, so only what the closing adds is compared.
        screens.clear();
        ClosePopup(game(), std::string(c.open.back()) + "(Clone)");
        EXPECT_EQ(game().sceneFlow().popupEnabled, c.covered);
        EXPECT_EQ(screens, c.reported);
    }
}

TEST_F(PopupTest, ClosingTheShopOverTheWheelRefreshesTheWheelCoins) {
    // Stands in the wheel popup and counts the refresh messages that reach it. It returns true
    // only for that action, leaving others unhandled.
    struct Wheel : GameComponent {
        int refreshed = 0;
        bool onAction(std::string_view action, GameObject&) override {
            refreshed += action == "RefreshCoins";
            return action == "RefreshCoins";
        }
    };
    // Added after opening, because the component has to sit on the opened clone that receives the
    // message.
    Wheel& wheel = OpenPopup(game(), "LuckySpinPopup")->add<Wheel>();
    OpenPopup(game(), "ShopPopupMap");
    ClosePopup(game(), "ShopPopupMap(Clone)");
    EXPECT_EQ(wheel.refreshed, 1);
}

TEST_F(PopupTest, ScreenNamesReportedOnOpening) {
    // The level in these names is 7, the one chosen in the fixture's SetUp.
    const std::pair<const char*, const char*> named[] = {
        {"PackagePopup", "Booster Count Menu"}, {"LifePopup", "Life Menu"},       {"LuckySpinPopup", "Lucky Spin"},
        {"DailyRewardsPopup", "Daily Reward"},  {"RatePopup", "Rate Us Menu"},    {"ShopPopupMap", "Shop Menu"},
        {"LevelPopup", "Level -7 Menu"},        {"TargetPopup", "Level -7 Playing"}, {"WinPopup", "Level -7 Completed"},
        {"SettingsPopup", "Pause Menu"},
    };
    // Nothing is closed between rounds, so the popups pile up; each opening still gives exactly
    // its own report, whatever lies beneath.
    for (const auto& [popup, screen] : named) {
        screens.clear();
        OpenPopup(game(), popup);
        EXPECT_EQ(screens, std::vector<std::string>{screen}) << popup;
    }
    screens.clear();
    OpenPopup(game(), "InvitePopup");
    OpenPopup(game(), "QuitPopup");
    EXPECT_TRUE(screens.empty());
}

TEST_F(PopupTest, NothingIsReportedWithoutAnalytics) {
    // Opening and closing have to work with no recorder at all. The list belongs to the fixture
    // and can still be read.
    game().setAnalytics(nullptr);
    OpenPopup(game(), "LifePopup");
    ClosePopup(game(), "LifePopup(Clone)");
    EXPECT_TRUE(screens.empty());
}

TEST_F(PopupTest, BoardReportsPlayingWhenThePauseMenuCloses) {
    enterBare("Play");
    OpenPopup(game(), "SettingsPopup");
    OpenPopup(game(), "TargetPopup");
    // Drops the reports of the two openings. The two closings then give a single report between
    // them.
    screens.clear();
    ClosePopup(game(), "TargetPopup(Clone)");
    ClosePopup(game(), "SettingsPopup(Clone)");
    EXPECT_EQ(screens, std::vector<std::string>{"Level -7 Playing"});
    EXPECT_FALSE(game().sceneFlow().popupEnabled);  // the board never covers the map
}

TEST_F(PopupTest, WinsCountForTheRatingOnlyOncePerNewLevel) {
    enterBare("Play");
    Configure& config = game().configure();
    // Two wins on level 7 count once, since `rateTemp` remembers the level last counted. Level 8
    // differs from it, so the third win raises the count to 2; that popup is never closed, so it
    // is the opening that counts.
    for (int i = 0; i < 2; ++i) ClosePopup(game(), OpenPopup(game(), "WinPopup")->name());
    EXPECT_EQ(config.rateIncrementer, 1);
    EXPECT_EQ(config.rateTemp, 7);
    chooseLevel(game(), 8);
    OpenPopup(game(), "WinPopup");
    EXPECT_EQ(config.rateIncrementer, 2);
}

TEST_F(PopupTest, AnimatedCharactersOnlyOnTheNewestPopup) {
    OpenPopup(game(), "DailyRewardsPopup");
    const std::string older = "Canvas/PopUps/DailyRewardsPopup(Clone)/";
    // The characters start inactive and appear after a short delay: still hidden at 0.10 s, shown
    // at 0.16 s.
    tg->runSeconds(0.1);
    EXPECT_FALSE(active(older + "Baker"));
    tg->runSeconds(0.06);
    EXPECT_TRUE(active(older + "Baker"));
    EXPECT_TRUE(active(older + "Cookie"));

    OpenPopup(game(), "BeginBooster1Popup");
    const std::string newer = "Canvas/PopUps/BeginBooster1Popup(Clone)/";
    EXPECT_FALSE(active(older + "Baker"));  // at once
    tg->runSeconds(0.16);
    EXPECT_TRUE(active(newer + "Baker"));
    EXPECT_FALSE(active(older + "Baker"));

    // Closing the newer popup gives the older one its characters back, after the same kind of
    // delay: hidden at 0.12 s, shown by 0.17 s.
    ClosePopup(game(), "BeginBooster1Popup(Clone)");
    tg->runSeconds(0.12);
    EXPECT_FALSE(active(older + "Baker"));
    tg->runSeconds(0.05);
    EXPECT_TRUE(active(older + "Cookie"));
}

TEST_F(PopupTest, ANewerPopupCancelsTheOlderOnesPendingCharacters) {
    OpenPopup(game(), "DailyRewardsPopup");
    // Within the delay, so the older popup's characters are still waiting to appear when the newer
    // one opens. The 0.3 s that follow would be ample for them to show if the wait had not been
    // cancelled.
    tg->runSeconds(0.05);
    OpenPopup(game(), "BeginBooster1Popup");
    tg->runSeconds(0.3);
    EXPECT_FALSE(active("Canvas/PopUps/DailyRewardsPopup(Clone)/Baker"));
    EXPECT_TRUE(active("Canvas/PopUps/BeginBooster1Popup(Clone)/Baker"));
}

TEST_F(PopupTest, APopupDestroyedWithoutClosingEmptiesTheList) {
    GameObject* life = OpenPopup(game(), "LifePopup");
    OpenPopup(game(), "ShopPopupMap");
    // Bypasses ClosePopup, so the list keeps a reference to a dead object. After the next opening
    // the whole list is empty: neither the living shop popup nor the new RatePopup is in it.
    game().world.destroy(*life);
    OpenPopup(game(), "RatePopup");
    EXPECT_TRUE(game().configure().uiPopups.empty());
}

}  // namespace
}  // namespace cc::test
