// The map's own popups and keys in this build: rating and quit popups, the settings popup's
// information lines, the back key, the automatic level popup and the plain way to a level.

#include <gtest/gtest.h>

#include "PresentationFixture.h"
#include "presentation/PopupOpener.h"
#include "presentation/flow/LevelBeingPlayed.h"
#include "presentation/flow/SceneFlow.h"
#include "progress/Configure.h"
#include "progress/StoredSettingKeys.h"
#include "progress/Ticks.h"

namespace cc::test {
namespace {

// Works on the full "Map" scene rather than the bare canvas other tests use, so popups, entry
// rules and buttons are the game's own. An open popup is found by its path,
// "Canvas/PopUps/<name>(Clone)".
class MapPopupsTest : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        game().settings().setInt(keys::Welcome, 1);  // a returning player: no first-visit hint
        game().scenes.load("Map");
        tg->runFrames(2);
        ASSERT_EQ(game().scenes.current(), "Map");
    }
    // A popup that is still closing also counts as open, because its object stays until the
    // closing animation ends. That is why tests run 0.6 s before they expect false.
    bool open(const std::string& name) { return find("Canvas/PopUps/" + name + "(Clone)") != nullptr; }
    // Sends the button's own action straight to it, with no hit test and no look at
    // `interactable`. A failed ASSERT leaves only this helper, not the test that called it.
    void press(const std::string& path) {
        GameObject* b = find(path);
        ASSERT_NE(b, nullptr) << path;
        ASSERT_TRUE(b->button) << path;
        b->sendAction(b->button->action);
    }
    void back() {
        game().input.backKey();
        tg->runFrames(1);
    }
};

TEST_F(MapPopupsTest, RatePopupStampsTheOfferAndOpensTheStorePage) {
    OpenPopup(game(), "RatePopup");
    // Opening alone writes the stamp: no frame has run and no button has been pressed yet.
    EXPECT_EQ(game().settings().getString(keys::LastRateTimeTicks), ticks::toText(tg->parts.calendar->ticks));
    EXPECT_EQ(game().settings().getInt(keys::RateUsOpened, 0), 0);  // the map's entry wrote 0
    press("Canvas/PopUps/RatePopup(Clone)/Rate");
    EXPECT_EQ(tg->parts.device->opened, std::vector<std::string>{"market://details?id=com.cookiecascade.game"});
    EXPECT_EQ(game().settings().getInt(keys::RateUsOpened), 1);
    tg->runSeconds(0.6);
    EXPECT_FALSE(open("RatePopup"));
}

TEST_F(MapPopupsTest, QuitPopupQuitsOrOffersTheStorePage) {
    OpenPopup(game(), "QuitPopup");
    press("Canvas/PopUps/QuitPopup(Clone)/Rate");
    EXPECT_EQ(tg->parts.device->opened, std::vector<std::string>{"market://details?id=com.cookiecascade.game"});
    // The same store page as from the rating popup, but here the visit is not recorded:
    // RateUsOpened stays 0, where the rating popup's button sets it to 1.
    EXPECT_EQ(game().settings().getInt(keys::RateUsOpened, 0), 0);
    EXPECT_FALSE(tg->parts.device->quitCalled);
    press("Canvas/PopUps/QuitPopup(Clone)/Quit");
    EXPECT_TRUE(tg->parts.device->quitCalled);
}

TEST_F(MapPopupsTest, SettingsPopupShowsTheVersionAndNoSignInWithoutASession) {
    OpenPopup(game(), "SettingsPopupMap");
    const std::string root = "Canvas/PopUps/SettingsPopupMap(Clone)/";
    EXPECT_EQ(find(root + "VersionNum")->text->text, "Version : " + game().device().appVersion());
    EXPECT_EQ(find(root + "ParseID")->text->text, "");
    // The buttons are in the template but switched off; `find` also returns inactive objects.
    EXPECT_FALSE(find(root + "FacebookButton")->activeSelf());
    EXPECT_FALSE(find(root + "FacebookLogoutButton")->activeSelf());
}

TEST_F(MapPopupsTest, BackKeyOffersToQuitThenClosesTheTopmostPopupInOrder) {
    back();  // within the first second on the map: nothing
    EXPECT_FALSE(open("QuitPopup"));
    tg->runSeconds(1);
    back();
    EXPECT_TRUE(open("QuitPopup"));
    EXPECT_TRUE(game().sceneFlow().popupEnabled);
    // With the quit popup already open, the same key closes it.
    back();
    tg->runSeconds(0.6);
    EXPECT_FALSE(open("QuitPopup"));

    OpenPopup(game(), "LevelPopup");
    OpenPopup(game(), "ShopPopupMap");
    back();  // the shop comes before the level popup in the closing order
    tg->runSeconds(0.6);
    EXPECT_FALSE(open("ShopPopupMap"));
    EXPECT_TRUE(open("LevelPopup"));
}

TEST_F(MapPopupsTest, BackKeyLeavesTheWheelOpenWhileItTurns) {
    OpenPopup(game(), "LuckySpinPopup");
    // No wheel is turned here: a Close button that is not interactable is enough to hold the back
    // key off.
    find("Canvas/PopUps/LuckySpinPopup(Clone)/Close")->button->interactable = false;
    back();
    tg->runSeconds(0.6);
    EXPECT_TRUE(open("LuckySpinPopup"));
}

TEST_F(MapPopupsTest, AutoPopupReopensThatLevelsPopupOnEntry) {
    // A request for one entry only: the map opens the popup, makes 14 the chosen level and sets
    // the field back to 0, so the next entry opens nothing.
    game().configure().autoPopup = 14;
    game().scenes.load("Map");
    tg->runFrames(3);
    EXPECT_TRUE(open("LevelPopup"));
    EXPECT_EQ(levelBeingPlayed(game()), 14);
    EXPECT_EQ(game().configure().autoPopup, 0);

    game().configure().autoPopup = 501;  // beyond the last level: nothing, and kept
    game().scenes.load("Map");
    tg->runFrames(3);
    EXPECT_FALSE(open("LevelPopup"));
    EXPECT_EQ(game().configure().autoPopup, 501);
}

TEST_F(MapPopupsTest, PlayButtonStartsTheOpenedLevel) {
    press("Canvas/PlayLevel");
    ASSERT_TRUE(tg->runUntil([&] { return game().scenes.current() == "Play"; }, 5));
    // The fixture chose level 7 in its SetUp, so the 1 shows that the play button chooses the
    // level itself.
    EXPECT_EQ(levelBeingPlayed(game()), 1);
    EXPECT_NE(find("Board"), nullptr);
    EXPECT_NE(find("CanvasUp/Group/Settings"), nullptr);
    EXPECT_NE(find("Canvas/PopUps"), nullptr);
}

}  // namespace
}  // namespace cc::test
