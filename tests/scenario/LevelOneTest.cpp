// The whole loop headless, through the real scenes and the pointer: splash, map, level 1's popup,
// the board played by a scripted player (the tutorial's steps followed, then the standing swap
// that moves the most red cookies) until the level is won, the win screen's button, and the map
// with level 2 current and its popup opened by itself. Then the player's progress, coins and
// lives are what the game stored.

#include <gtest/gtest.h>

#include <algorithm>

#include "board/Board.h"
#include "board/LevelLoader.h"
#include "board/runner/SwapFinder.h"
#include "map/Help.h"
#include "map/UILevel.h"
#include "presentation/flow/SceneFlow.h"
#include "presentation/scenes/Scenes.h"
#include "progress/Configure.h"
#include "progress/GameData.h"
#include "support/TestGame.h"

namespace cc::test {
namespace {

class LevelOne {
public:
    explicit LevelOne(std::uint64_t seed) : tg(seed, sourceResources()) { tg.parts.device->reachable = true; }

    Game& game() { return tg.game(); }
    GameObject* find(const std::string& path) { return game().world.find(path); }
    bool popupShown(const std::string& name) {
        GameObject* o = find("Canvas/PopUps/" + name + "(Clone)");
        return o && o->activeInHierarchy();
    }
    bool inScene(const char* scene) { return game().scenes.current() == scene && !game().sceneFlow().loading(); }

    void tapAt(Vec2 at) {
        game().input.pointerDown(at);
        tg.runFrames(1);
        game().input.pointerUp(at);
        tg.runFrames(1);
    }
    void tap(const std::string& path) {
        GameObject* o = find(path);
        ASSERT_NE(o, nullptr) << path;
        const Vec3 at = o->transformPoint({0, 0, 0});
        tapAt(o->space() == Space::Canvas ? at.xy() : game().camera.worldToCanvas(at));
    }

    // One turn of the scripted player; false when nothing could be done.
    bool turn(Board& b) {
        Help* help = findHelp(game());
        if (help && help->stepOnScreen()) {
            if (GameObject* step = help->current.get())
                if (GameObject* next = step->findInChildren("Next")) {
                    tapAt(next->position().xy());
                    return true;
                }
        }
        std::vector<SwapMove> moves;
        findStandingSwaps(b, moves);
        // The swaps moving red cookies first (the level's target), in board order otherwise.
        auto reds = [&](const SwapMove& m) {
            const int di = m.direction == SWAP_DIRECTION::BOTTOM ? 1 : 0, dj = m.direction == SWAP_DIRECTION::RIGHT ? 1 : 0;
            int n = 0;
            for (const Node* cell : {b.GetNode(m.row, m.column), b.GetNode(m.row + di, m.column + dj)})
                n += cell && cell->item && cell->item->color == 5;
            return n;
        };
        std::stable_sort(moves.begin(), moves.end(), [&](const SwapMove& x, const SwapMove& y) { return reds(x) > reds(y); });
        const int before = b.moveLeft;
        for (const SwapMove& m : moves) {
            drag(b, m);
            // A swap the tutorial does not teach is refused: the moves stay and the next is tried.
            if (tg.runUntil([&] { return b.moveLeft < before || b.lockSwap; }, 0.5)) return true;
        }
        return false;
    }

    void drag(Board& b, const SwapMove& m) {
        const int di = m.direction == SWAP_DIRECTION::BOTTOM ? 1 : 0, dj = m.direction == SWAP_DIRECTION::RIGHT ? 1 : 0;
        auto canvasOf = [&](int i, int j) {
            return game().camera.worldToCanvas(b.root().transformPoint(b.NodeLocalPosition(i, j)));
        };
        const Vec2 from = canvasOf(m.row, m.column), to = canvasOf(m.row + di, m.column + dj);
        game().input.pointerDown(from);
        tg.runFrames(1);
        game().input.pointerMove(to);
        tg.runFrames(1);
        game().input.pointerUp(to);
        tg.runFrames(1);
    }

    TestGame tg;
};

TEST(Scenario, LevelOneIsPlayedToAWinAndTheMapOpensLevelTwo) {
    LevelOne p(2);
    Game& g = p.game();
    const Configure& config = g.configure();
    GameData& data = g.gameData();
    const int coinsAtStart = data.GetPlayerCoin();

    startFirstScene(g);
    p.tg.runFrames(2);
    ASSERT_EQ(g.scenes.current(), "Splash");
    p.tap("Canvas/TouchStart");
    ASSERT_TRUE(p.tg.runUntil([&] { return p.inScene("Map"); }, 30)) << "the splash leads to the map";
    p.tg.runSeconds(1);
    p.tap("Map/Grounds/Ground 1/Levels/Slot 1/1");
    ASSERT_TRUE(p.tg.runUntil([&] { return p.popupShown("LevelPopup"); }, 5));
    p.tg.runSeconds(0.6);
    const int lives = config.life;
    p.tap("Canvas/PopUps/LevelPopup(Clone)/Play");
    EXPECT_EQ(config.life, lives - 1) << "playing takes a life";
    ASSERT_TRUE(p.tg.runUntil([&] { return p.inScene("Play") && g.board(); }, 30));

    Board* b = g.board();
    for (int turns = 0; b->levelEnd == LevelEnd::None; ++turns) {
        ASSERT_LT(turns, 200) << "the scripted player made no progress";
        ASSERT_TRUE(p.tg.runUntil([&] { return b->levelEnd != LevelEnd::None || (b->acceptsInput() && b->countersIdle()); }, 120));
        if (b->levelEnd != LevelEnd::None) break;
        p.tg.runFrames(1);
        ASSERT_TRUE(p.turn(*b)) << "no swap stands on the board";
    }
    ASSERT_EQ(b->levelEnd, LevelEnd::Won) << "level 1 lost with score " << b->score;
    const int stars = b->star;
    const int score = b->score;
    EXPECT_GE(stars, 1);

    // The win screen: stars, then the button row; the button goes to the map.
    ASSERT_TRUE(p.tg.runUntil([&] { return p.popupShown("WinPopup"); }, 10));
    p.tg.runFrames(2);
    EXPECT_FALSE(p.find("Canvas/PopUps/WinPopup(Clone)/Buttons")->activeSelf()) << "hidden until the stars are in";
    ASSERT_TRUE(p.tg.runUntil([&] {
        GameObject* row = p.find("Canvas/PopUps/WinPopup(Clone)/Buttons");
        return row && row->activeInHierarchy();
    }, 10));
    EXPECT_EQ(config.life, lives) << "the win gives the life back";
    p.tap("Canvas/PopUps/WinPopup(Clone)/Buttons/Next");
    ASSERT_TRUE(p.tg.runUntil([&] { return p.inScene("Map"); }, 30));
    ASSERT_TRUE(p.tg.runUntil([&] { return p.popupShown("LevelPopup"); }, 10)) << "the next level's popup opens by itself";
    p.tg.runSeconds(0.5);
    EXPECT_EQ(g.levelLoader().level, 2);
    EXPECT_EQ(p.find("Canvas/PopUps/LevelPopup(Clone)/Title/Text")->text->text, "Level 2");

    // What the game stored.
    EXPECT_EQ(data.GetOpendedLevel(), 2);
    EXPECT_EQ(data.GetLevelScore(1), score);
    EXPECT_EQ(data.GetLevelStar(1), stars);
    const int bonus[] = {0, config.bonus1Star, config.bonus2Star, config.bonus3Star};
    EXPECT_EQ(data.GetPlayerCoin(), coinsAtStart + bonus[stars]) << "first win: a bonus for every star";
    EXPECT_EQ(data.GetTotalScores(), score);
    // The stored file says the same: a second game on the same files reads it back.
    const auto bytes = p.tg.parts.files->read(Configure::game_data);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_NE(bytes->find("\"opened_level\":2"), std::string::npos);

    // On the map level 2 is the current level.
    GameObject* level2 = p.find("Map/Grounds/Ground 1/Levels/Slot 2/2");
    ASSERT_NE(level2, nullptr);
    ASSERT_NE(level2->get<UILevel>(), nullptr);
    EXPECT_EQ(level2->get<UILevel>()->status, MAP_LEVEL_STATUS::CURRENT);
    EXPECT_EQ(p.find("Map/Grounds/Ground 1/Levels/Slot 1/1")->get<UILevel>()->status, MAP_LEVEL_STATUS::OPENED);
}

}  // namespace
}  // namespace cc::test
