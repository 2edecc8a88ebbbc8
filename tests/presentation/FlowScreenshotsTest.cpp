// The game as a player meets it, drawn by the window's renderer into a window nobody sees and
// driven by taps on the buttons: splash -> map -> a level -> the pause popup and each of its
// buttons. The pictures are left in build/.../tests/presentation/screenshots/flow for people to
// look at; the test checks where each tap leads.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "WindowCamera.h"
#include "board/Board.h"
#include "presentation/flow/LevelBeingPlayed.h"
#include "presentation/flow/SceneFlow.h"
#include "presentation/flow/SceneTransition.h"
#include "presentation/scenes/Scenes.h"
#include "progress/StoredSettingKeys.h"
#include "progress/Configure.h"
#include "support/TestGame.h"

namespace cc::test {
namespace {

class FlowScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream in(fixturesDir() / "levels" / "basic.json");
        std::stringstream level;
        level << in.rdbuf();
        store->put(ResourceKind::Text, "Levels/1", level.str());
        tg = std::make_unique<TestGame>(7, store);
        game().settings().setInt(keys::Welcome, 1);  // a returning player: no first-visit hint on the map
        camera = std::make_unique<WindowCamera>(game(), "flow");
        ASSERT_TRUE(camera->ok());
    }
    Game& game() { return tg->game(); }
    GameObject* find(const std::string& path) { return game().world.find(path); }
    bool popup(const std::string& name) { return find("Canvas/PopUps/" + name + "(Clone)") != nullptr; }

    // A finger on the button's middle, lifted a frame later, as the window's input sends it.
    void tap(const std::string& path) {
        GameObject* b = find(path);
        ASSERT_NE(b, nullptr) << path;
        const Vec3 at = b->transformPoint({0, 0, 0});
        game().input.pointerDown(at.xy());
        tg->runFrames(1);
        game().input.pointerUp(at.xy());
        tg->runFrames(1);
    }
    bool settle(const std::string& scene) {
        return tg->runUntil([&] { return game().scenes.current() == scene && !game().sceneFlow().loading(); }, 5);
    }
    void shot(const std::string& name) { EXPECT_FALSE(camera->shot(name).empty()) << name; }
    // The board's opening sequence belongs to the board; here the level is simply ready to play.
    void boardReady() {
        ASSERT_NE(game().board(), nullptr);
        // The pause button works once the board's opening sequence (the target popup) has ended;
        // no hint watch, so no shakes or recolouring of the fixture's tiny board in the pictures.
        game().configure().showHint = false;
        Board* b = game().board();
        ASSERT_TRUE(tg->runUntil([&] { return b->state == GAME_STATE::WAITING_USER_SWAP && !b->lockSwap; }, 10));
    }

    std::shared_ptr<ResourceStore> store = sourceResources();
    std::unique_ptr<TestGame> tg;
    std::unique_ptr<WindowCamera> camera;
};

TEST_F(FlowScreenshots, SplashToMapToALevelAndEveryPauseButton) {
    startFirstScene(game());
    tg->runSeconds(0.5);
    shot("splash");

    tap("Canvas/TouchStart");
    ASSERT_TRUE(game().sceneFlow().loading());
    shot("loading");
    ASSERT_TRUE(settle("Map"));
    tg->runSeconds(0.5);
    shot("map");

    tap("Canvas/TopBar/Settings");
    tg->runSeconds(0.5);
    ASSERT_TRUE(popup("SettingsPopupMap"));
    shot("map_settings");
    tap("Canvas/PopUps/SettingsPopupMap(Clone)/Close");
    tg->runSeconds(0.6);
    EXPECT_FALSE(popup("SettingsPopupMap"));

    tap("Canvas/PlayLevel");
    ASSERT_TRUE(settle("Play"));
    boardReady();
    tg->runSeconds(0.5);
    shot("level");

    tap("CanvasUp/Group/Settings");
    tg->runSeconds(0.5);
    ASSERT_TRUE(popup("SettingsPopup"));
    shot("pause");
    tap("Canvas/PopUps/SettingsPopup(Clone)/Continue");
    tg->runSeconds(0.6);
    EXPECT_FALSE(popup("SettingsPopup"));
    EXPECT_EQ(game().board()->state, GAME_STATE::WAITING_USER_SWAP);
    shot("continue");

    tap("CanvasUp/Group/Settings");
    tg->runSeconds(0.5);
    tap("Canvas/PopUps/SettingsPopup(Clone)/Sound/Switch/Icon");  // the sound switch, off
    tg->runSeconds(0.1);
    shot("pause_sound_off");
    tap("Canvas/PopUps/SettingsPopup(Clone)/GiveUp");
    tg->runSeconds(0.6);
    EXPECT_TRUE(popup("LosePopup"));
    EXPECT_FALSE(popup("SettingsPopup"));
    shot("give_up");

    // A fresh visit of the level for the two buttons that leave it.
    PerformTransition(game(), "Play");
    ASSERT_TRUE(settle("Play"));
    boardReady();
    tap("CanvasUp/Group/Settings");
    tg->runSeconds(0.5);
    tap("Canvas/PopUps/SettingsPopup(Clone)/Replay");
    shot("replay_loading");
    ASSERT_TRUE(settle("Map"));
    tg->runSeconds(0.5);
    EXPECT_TRUE(popup("LevelPopup"));
    EXPECT_EQ(levelBeingPlayed(game()), 1);
    shot("replay_level_popup");

    tap("Canvas/PopUps/LevelPopup(Clone)/Close");
    tg->runSeconds(0.6);
    tap("Canvas/PlayLevel");
    ASSERT_TRUE(settle("Play"));
    boardReady();
    tap("CanvasUp/Group/Settings");
    tg->runSeconds(0.5);
    tap("Canvas/PopUps/SettingsPopup(Clone)/Map");
    ASSERT_TRUE(settle("Map"));
    tg->runSeconds(0.5);
    EXPECT_FALSE(popup("LevelPopup"));
    shot("back_on_map");

    tg->runSeconds(1);
    game().input.backKey();
    tg->runSeconds(0.5);
    EXPECT_TRUE(popup("QuitPopup"));
    shot("quit_popup");
}

}  // namespace
}  // namespace cc::test
