// The play scene's characters: the board gets its two mascots and its gift box from the scene,
// only the mascot of the level's block of 20 shows, and it steps aside while a tutorial step
// (which brings its own character) is on screen.

#include <gtest/gtest.h>

#include "board/Board.h"
#include "board/LevelLoader.h"
#include "progress/Configure.h"
#include "progress/StoredSettingKeys.h"
#include "support/TestGame.h"

namespace cc::test {
namespace {

TEST(PlayMascots, TheBoardGetsItsCharactersAndTheLevelsMascotStepsAsideForATutorialStep) {
    TestGame tg{3, sourceResources()};
    Game& game = tg.game();
    auto text = game.resources.text("config/ScreenshotLevel");
    ASSERT_TRUE(text);
    for (int level : {30, 45}) game.resources.store().put(ResourceKind::Text, "Levels/" + std::to_string(level), *text);
    game.settings().setInt(keys::Welcome, 1);
    game.configure().showHint = false;
    auto find = [&](const std::string& path) { return game.world.find(path); };

    for (auto [level, shown, hidden] : {std::tuple{30, "Pip", "Coco"}, std::tuple{45, "Coco", "Pip"}}) {
        game.levelLoader().level = level;
        game.levelLoader().LoadLevel(false);
        game.scenes.load("Play");
        tg.runFrames(3);
        Board* board = game.board();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->player[0].get(), find("CanvasUp/Mascots/Coco")) << level;
        EXPECT_EQ(board->player[1].get(), find("CanvasUp/Mascots/Pip")) << level;
        EXPECT_EQ(board->GiftBox.get(), find("CanvasUp/Mascots/GiftBox")) << level;
        EXPECT_TRUE(find(std::string("CanvasUp/Mascots/") + shown)->activeSelf()) << level;
        EXPECT_FALSE(find(std::string("CanvasUp/Mascots/") + hidden)->activeSelf()) << level;
    }

    GameObject* help = find("Canvas/Help");
    ASSERT_NE(help, nullptr);
    help->setActive(true);
    GameObject* step = game.instantiate("Prefabs/PlayScene/Help/Level1Step1", help);
    ASSERT_NE(step, nullptr);
    tg.runFrames(2);
    EXPECT_FALSE(find("CanvasUp/Mascots/Coco")->activeSelf());
    step->setActive(false);
    tg.runFrames(2);
    EXPECT_TRUE(find("CanvasUp/Mascots/Coco")->activeSelf());
}

}  // namespace
}  // namespace cc::test
