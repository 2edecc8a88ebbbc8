// The board's settings button and the pause popup: when the button may act, and what each of
// the popup's buttons does to the board and the scene.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "PresentationFixture.h"
#include "board/Board.h"
#include "presentation/PopupOpener.h"
#include "presentation/flow/LevelBeingPlayed.h"
#include "presentation/flow/SceneFlow.h"
#include "presentation/flow/SceneTransition.h"
#include "presentation/settings/UISettings.h"
#include "progress/Configure.h"

namespace cc::test {
namespace {

// Returns the whole file as text. A file that cannot be opened gives an empty string.
std::string fixtureLevel() {
    std::ifstream in(fixturesDir() / "levels" / "basic.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Enters the board the way the game does, through a scene transition with level 14 chosen, then
// puts the board into the idle state in which the settings button may act.
class PauseTest : public PresentationFixture {
protected:
    void SetUp() override {
        // The fixture file stands as level 14 in the store before the base SetUp builds the game
        // on it.
        store->put(ResourceKind::Text, "Levels/14", fixtureLevel());
        PresentationFixture::SetUp();
        chooseLevel(game(), 14);
        PerformTransition(game(), "Play");
        // Both conditions matter: the board may already exist while the loading screen is still
        // up.
        ASSERT_TRUE(tg->runUntil([&] { return game().board() && !game().sceneFlow().loading(); }, 5));
        board().state = GAME_STATE::WAITING_USER_SWAP;  // the board's opening is over
        board().lockSwap = false;
        // Throws away the sounds of entering the scene, so that the tests count from zero.
        clicks();
    }
    Board& board() { return *game().board(); }
    // Click sounds heard since the last look.
    int clicks() {
        // Clears the whole effect list, not just the clicks, so a test that looks for another
        // sound must do so before calling this.
        int n = 0;
        for (const auto& e : tg->parts.audio->effects) n += e.file.find("buttonClick") != std::string::npos;
        tg->parts.audio->effects.clear();
        return n;
    }
    void press(const std::string& path) {
        GameObject* b = find(path);
        ASSERT_TRUE(b && b->button) << path;
        b->sendAction(b->button->action);
    }
    bool open(const std::string& name) { return find("Canvas/PopUps/" + name + "(Clone)") != nullptr; }
    const std::string pause = "Canvas/PopUps/SettingsPopup(Clone)/";
};

// Three obstacles are tried in turn: the swap lock, a busy state and an active Help object under
// the booster bar. Each of the first two is undone before the next, so each has to block the press
// by itself.
TEST_F(PauseTest, SettingsButtonDoesNothingWhileTheBoardIsBusy) {
    board().lockSwap = true;
    press("CanvasUp/Group/Settings");
    board().lockSwap = false;
    board().state = GAME_STATE::DESTROYING_ITEMS;
    press("CanvasUp/Group/Settings");
    board().state = GAME_STATE::WAITING_USER_SWAP;
    GameObject& help = game().world.create("Help", find("CanvasUp/Booster"));
    press("CanvasUp/Group/Settings");
    EXPECT_FALSE(open("SettingsPopup"));
    EXPECT_EQ(clicks(), 0);  // not even the click sound
    EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP);

    help.setActive(false);  // the tutorial step is gone
    // A selected booster does not block the button; opening the popup deselects it.
    board().booster = BOOSTER_TYPE::SINGLE_BREAKER;
    press("CanvasUp/Group/Settings");
    EXPECT_TRUE(open("SettingsPopup"));
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(board().state, GAME_STATE::OPENING_POPUP);
    EXPECT_EQ(board().booster, BOOSTER_TYPE::NONE);
    EXPECT_EQ(screens.back(), "Pause Menu");
}

TEST_F(PauseTest, ContinueClosesThePopupAndGivesTheBoardBack) {
    SettingsClick(game());
    tg->runSeconds(0.4);
    press(pause + "Continue");
    // The board is free as soon as the button is pressed, before the closing animation has run.
    EXPECT_EQ(board().state, GAME_STATE::WAITING_USER_SWAP);
    // The dash belongs to the report's text: level 14 gives "Level -14".
    EXPECT_EQ(screens.back(), "Level -14 Playing");
    tg->runSeconds(0.6);
    EXPECT_FALSE(open("SettingsPopup"));
}

TEST_F(PauseTest, MapButtonLeavesForTheMapWithoutReopeningTheLevel) {
    SettingsClick(game());
    press(pause + "Map");
    EXPECT_EQ(find("Canvas/PopUps")->localScale.x, 0.0f);  // the pause popup vanishes at once
    ASSERT_TRUE(tg->runUntil([&] { return game().scenes.current() == "Map" && !game().sceneFlow().loading(); }, 5));
    // Three frames are what the map gets in the automatic popup test too, so a requested level
    // popup would have shown by now.
    tg->runFrames(3);
    EXPECT_FALSE(open("LevelPopup"));
}

TEST_F(PauseTest, ReplayReturnsToTheMapAndReopensThatLevelsPopup) {
    SettingsClick(game());
    press(pause + "Replay");
    // The level travels to the map in `autoPopup`; the map's entry uses it up, hence the 0 below.
    EXPECT_EQ(game().configure().autoPopup, 14);
    ASSERT_TRUE(tg->runUntil([&] { return open("LevelPopup"); }, 5));
    EXPECT_EQ(game().scenes.current(), "Map");
    EXPECT_EQ(levelBeingPlayed(game()), 14);
    EXPECT_EQ(game().configure().autoPopup, 0);
    EXPECT_EQ(screens.back(), "Level -14 Menu");
}

TEST_F(PauseTest, GiveUpOpensTheLosePopupAndClosesThePause) {
    SettingsClick(game());
    tg->runSeconds(0.4);
    press(pause + "GiveUp");
    EXPECT_TRUE(open("LosePopup"));
    // Unlike Continue, giving up keeps the board held, because the lose popup takes over from the
    // pause popup.
    EXPECT_EQ(board().state, GAME_STATE::OPENING_POPUP);
    bool loseSound = false;
    // Reads the list directly, since clicks() would empty it.
    for (const auto& e : tg->parts.audio->effects) loseSound |= e.file.find("UIPopupLose") != std::string::npos;
    EXPECT_TRUE(loseSound);
    tg->runSeconds(0.6);
    EXPECT_FALSE(open("SettingsPopup"));
    EXPECT_TRUE(open("LosePopup"));
}

}  // namespace
}  // namespace cc::test
