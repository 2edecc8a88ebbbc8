// The level's end: the auto-play after the targets are met (spare moves become breakers, every
// special piece is set off, moves stay unspent when cookies run out), the completed popup's hold
// times, the saved result, the win screen's bonus coins, best and total score and the life given
// back, and the lose screen's paid continue and skip.

#include <gtest/gtest.h>

#include "LevelEndKit.h"
#include "presentation/popups/UIWinPopup.h"
#include "progress/Configure.h"
#include "progress/GameData.h"

namespace cc::test {
namespace {

constexpr int kLevel = 40;  // a level without a tutorial, below the last one

// Under a row of holes; dragging (2, 3) left lines up red red red in row 2, which meets the target.
LevelSpec threeRedsToWin(int moves) {
    LevelSpec spec;
    spec.tiles = {"# # # # #", "L L L L L", "L L L L L", "L L L L L"};
    spec.items = {"- - - - -", "purple yellow yellow purple yellow", "red red green red yellow",
                  "yellow purple blue yellow purple"};
    spec.target1 = "2,3,5";
    spec.moves = moves;
    return spec;
}

int plainCookies(const Board& b) {
    int n = 0;
    for (const Node& node : b.nodes) n += node.item && node.item->IsCookie();
    return n;
}

TEST(LevelEnd, AutoPlaySpendsTheSpareMovesOnCookiesAndSetsOffEverySpecial) {
    struct Case {
        int moves;
        double hold;  // the completed popup's time on screen
    } const cases[] = {{1, 2.3}, {5, 1.7}, {40, 1.7}};
    for (const Case& k : cases) {
        SCOPED_TRACE("moves " + std::to_string(k.moves));
        PlaySceneKit kit;
        kit.game().gameData().SaveOpendedLevel(kLevel);
        ASSERT_TRUE(kit.load(threeRedsToWin(k.moves), kLevel));
        Board& b = kit.playScene();
        b.effects().alwaysShow = true;  // the flying stars and the fireworks too: looks that change no rule
        ASSERT_TRUE(kit.swap(2, 3, SWAP_DIRECTION::LEFT));
        int movesAtStart = -1, cookiesAtStart = -1, specialsAtCompleted = -1, movesAtCompleted = -1;
        double completedAt = -1, successAt = -1;
        std::vector<Item*> specials;
        ASSERT_TRUE(kit.tg.runUntil(
            [&] {
                const double now = kit.game().clock.time();
                if (movesAtStart < 0 && b.state == GAME_STATE::PRE_WIN_AUTO_PLAYING) {
                    movesAtStart = k.moves - 1;  // the swap took one
                    cookiesAtStart = plainCookies(b);  // none destroyed yet: each waits for its star
                }
                if (completedAt < 0 && b.PopupOpen("CompletedPopup(Clone)")) {
                    completedAt = now;
                    b.GetAllSpecialItems(specials);
                    specialsAtCompleted = static_cast<int>(specials.size());
                    movesAtCompleted = b.moveLeft;
                }
                if (successAt < 0 && b.PopupOpen("SucessPopup(Clone)")) successAt = now;
                return b.levelEnd != LevelEnd::None;
            },
            120));
        EXPECT_EQ(b.levelEnd, LevelEnd::Won);
        if (k.moves == 1) {
            EXPECT_EQ(movesAtStart, -1) << "no auto-play after the last move";
            EXPECT_EQ(movesAtCompleted, 0);
        } else {
            ASSERT_GE(movesAtStart, 1);
            EXPECT_EQ(movesAtCompleted, movesAtStart - std::min(movesAtStart, cookiesAtStart));
            if (movesAtStart > cookiesAtStart) {
                EXPECT_GT(movesAtCompleted, 0) << "moves stay unspent";
            }
            EXPECT_EQ(specialsAtCompleted, 0) << "every special piece is set off before the completed popup";
        }
        // Completed popup held, 0.5 s, the success animation's 2.3 s, then the success popup.
        EXPECT_NEAR(successAt - completedAt, k.hold + 0.5 + 2.3, 0.05);
        // The result is stored and the next level opened.
        GameData& data = kit.game().gameData();
        EXPECT_EQ(data.GetLevelScore(kLevel), b.score);
        EXPECT_EQ(data.GetLevelStar(kLevel), b.star);
        EXPECT_EQ(b.star, b.StarsFor(b.score));
        EXPECT_EQ(data.GetOpendedLevel(), kLevel + 1);
    }
}

// A board at the win screen with `score`, the level's previous best being `previous` (0: never won).
struct WinScreen {
    PlaySceneKit kit;
    Board* board = nullptr;
    int coinsBefore = 0;

    WinScreen(int level, int previous, int score) {
        GameData& data = kit.game().gameData();
        data.SaveOpendedLevel(level);
        LevelSpec spec = threeRedsToWin(10);
        spec.target1 = "2,99,5";  // out of reach: the test ends the level itself
        EXPECT_TRUE(kit.load(spec, level));
        Board& b = kit.playScene();
        board = &b;
        if (previous > 0) {
            data.SaveLevelStatistics(level, previous, b.StarsFor(previous), 0);
            data.SaveTotalScores(previous);
        }
        coinsBefore = data.GetPlayerCoin();
        kit.game().configure().life = 3;
        b.score = score;
        b.state = GAME_STATE::OPENING_POPUP;  // as the win sequence leaves it
        b.SaveLevelInfo();
        b.OpenPopup(Board::winPopup);
        kit.tg.runFrames(2);
    }
    UIWinPopup& screen() { return *kit.find("Canvas/PopUps/WinPopup(Clone)")->get<UIWinPopup>(); }
};

TEST(LevelEnd, WinScreenPaysOnlyForStarsGainedOverThePreviousBest) {
    // Thresholds 100, 200, 300; bonus 10, 20, 30 coins for 1, 2, 3 stars gained.
    struct Case {
        const char* what;
        int previous, score, bonus;
        bool newBest;
    } const cases[] = {
        {"first win with 3 stars", 0, 350, 30, true},
        {"same stars as before", 320, 330, 0, true},
        {"fewer stars than before (the plain rule would pay 20)", 350, 150, 0, false},
        {"one star more", 150, 250, 10, true},
        {"two stars more", 150, 350, 20, true},
        {"equal score", 250, 250, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        WinScreen w(kLevel, k.previous, k.score);
        GameData& data = w.kit.game().gameData();
        const std::string p = "Canvas/PopUps/WinPopup(Clone)/";
        EXPECT_EQ(w.screen().bonusPaid, k.bonus);
        EXPECT_EQ(data.GetPlayerCoin(), w.coinsBefore + k.bonus);
        EXPECT_EQ(w.kit.textOf(p + "Bonus/Amount"), std::to_string(k.bonus));
        EXPECT_EQ(w.kit.textOf(p + "Title/Text"), "Level " + std::to_string(kLevel));
        EXPECT_EQ(w.kit.textOf(p + "ScorePanel/Score"), std::to_string(k.score));
        const int best = std::max(k.previous, k.score);
        EXPECT_EQ(w.kit.textOf(p + "Best"), "Best Score : " + std::to_string(best));
        EXPECT_EQ(w.kit.find(p + "NewBest")->activeSelf(), k.newBest);
        // The total moves by what the best gained; a lower replay leaves it.
        EXPECT_EQ(data.GetTotalScores(), best);
        EXPECT_EQ(w.kit.textOf(p + "Top"), "Top Score : " + std::to_string(best));
        EXPECT_EQ(w.kit.game().configure().life, 4) << "the level's life comes back";
        EXPECT_EQ(data.GetOpendedLevel(), kLevel + 1);
        EXPECT_FALSE(w.kit.find(p + "Buttons/Share")->activeSelf()) << "no signed-in social session";
        EXPECT_FALSE(w.kit.find(p + "Buttons/Leaderboard")->activeSelf());
    }
}

TEST(LevelEnd, WinScreenShowsTheStarsOneByOneThenTheButtonsAndLeadsToTheNextLevel) {
    WinScreen w(kLevel, 0, 250);  // two stars
    const std::string p = "Canvas/PopUps/WinPopup(Clone)/";
    auto gold = [&](int k) { return w.kit.find(p + "Star" + std::to_string(k) + "/Gold")->activeSelf(); };
    EXPECT_FALSE(w.kit.find(p + "Buttons")->activeSelf());
    EXPECT_TRUE(w.board->mapBtnClicked) << "the back key waits for the stars";
    w.kit.tg.runSeconds(1.1);
    EXPECT_TRUE(gold(1));
    EXPECT_FALSE(gold(2));
    w.kit.tg.runSeconds(0.5);
    EXPECT_TRUE(gold(2));
    EXPECT_FALSE(gold(3));
    w.kit.tg.runSeconds(1.0);
    EXPECT_TRUE(w.kit.find(p + "Buttons")->activeSelf());
    EXPECT_FALSE(w.board->mapBtnClicked);
    EXPECT_FALSE(gold(3));
    w.kit.tapObject(p + "Buttons/Next");
    EXPECT_EQ(w.kit.game().configure().autoPopup, kLevel + 1);
}

TEST(LevelEnd, WinningTheLastLevelOpensNothingAndOffersClose) {
    WinScreen w(500, 0, 150);
    EXPECT_EQ(w.kit.game().gameData().GetOpendedLevel(), 500);
    EXPECT_EQ(w.kit.textOf("Canvas/PopUps/WinPopup(Clone)/Buttons/Next/Text"), "Close");
}

// A board at the lose screen with `coins`.
struct LoseScreen {
    PlaySceneKit kit;
    Board* board = nullptr;
    explicit LoseScreen(int coins, int score = 0) {
        GameData& data = kit.game().gameData();
        data.SaveOpendedLevel(kLevel);
        LevelSpec spec = threeRedsToWin(1);
        spec.target1 = "2,99,5";
        EXPECT_TRUE(kit.load(spec, kLevel));
        Board& b = kit.playScene();
        board = &b;
        data.SavePlayerCoin(coins);
        b.moveLeft = 0;
        b.score = score;
        b.state = GAME_STATE::OPENING_POPUP;
        b.levelEnd = LevelEnd::Lost;
        b.OpenPopup(Board::losePopup);
        kit.tg.runFrames(2);
    }
    bool shopOpen() { return kit.find("Canvas/PopUps/ShopPopupPlay(Clone)") != nullptr; }
    int coins() { return kit.game().gameData().GetPlayerCoin(); }
};

TEST(LevelEnd, KeepPlayingCostsItsCoinsExactlyOrOpensTheShop) {
    const int cost = Configure{}.keepPlayingCost;
    {
        SCOPED_TRACE("exactly enough coins");
        LoseScreen l(cost);
        EXPECT_EQ(l.kit.textOf("Canvas/PopUps/LosePopup(Clone)/KeepPlaying/Text"), std::to_string(cost));
        l.kit.tapObject("Canvas/PopUps/LosePopup(Clone)/KeepPlaying");
        EXPECT_EQ(l.coins(), 0);
        EXPECT_EQ(l.board->moveLeft, 5);
        EXPECT_EQ(l.board->state, GAME_STATE::WAITING_USER_SWAP);
        EXPECT_EQ(l.board->levelEnd, LevelEnd::None);
        EXPECT_FALSE(l.shopOpen());
        ASSERT_TRUE(l.kit.tg.runUntil([&] { return l.board->acceptsInput(); }, 5)) << "the board plays on";
    }
    {
        SCOPED_TRACE("one coin short");
        LoseScreen l(cost - 1);
        l.kit.tapObject("Canvas/PopUps/LosePopup(Clone)/KeepPlaying");
        EXPECT_EQ(l.coins(), cost - 1);
        EXPECT_EQ(l.board->moveLeft, 0);
        EXPECT_TRUE(l.shopOpen());
        EXPECT_NE(l.kit.find("Canvas/PopUps/LosePopup(Clone)"), nullptr);
    }
}

TEST(LevelEnd, SkippingWithAScoreBelowOneStarRecordsTheLevelWithNoStarsAndOpensTheNext) {
    const int cost = Configure{}.skipLevelCost;
    LoseScreen l(cost, 50);  // below the first threshold, 100
    l.kit.tapObject("Canvas/PopUps/LosePopup(Clone)/Skip");
    GameData& data = l.kit.game().gameData();
    EXPECT_EQ(l.coins(), 0);
    EXPECT_EQ(data.GetLevelScore(kLevel), 50);
    EXPECT_EQ(data.GetLevelStar(kLevel), 0);
    EXPECT_EQ(data.GetOpendedLevel(), kLevel + 1);
    EXPECT_EQ(l.kit.game().configure().autoPopup, kLevel + 1);

    LoseScreen poor(cost - 1, 50);
    poor.kit.tapObject("Canvas/PopUps/LosePopup(Clone)/Skip");
    EXPECT_EQ(poor.kit.game().gameData().GetOpendedLevel(), kLevel);
    EXPECT_TRUE(poor.shopOpen());
    EXPECT_FALSE(poor.board->mapBtnClicked) << "still on the lose screen: the back key works on it again";
}

}  // namespace
}  // namespace cc::test
