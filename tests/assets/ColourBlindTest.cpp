// The colour-blind setting: a switch in both settings popups stores "colorblind_on", and while it
// is on every coloured piece of the board carries the symbol of its colour (cookies, breakers,
// coloured gingerbread and rock candy), pieces without a colour carry none, and pieces made or
// changed later follow the setting.

#include <gtest/gtest.h>

#include "board/Board.h"
#include "board/LevelLoader.h"
#include "presentation/PopupOpener.h"
#include "progress/Configure.h"
#include "progress/StoredSettingKeys.h"
#include "support/TestGame.h"

namespace cc::test {
namespace {

constexpr int kLevel = 30;

class ColourBlind : public ::testing::Test {
protected:
    void SetUp() override {
        auto text = tg.game().resources.text("config/ScreenshotLevel");  // every kind of piece
        ASSERT_TRUE(text);
        tg.game().resources.store().put(ResourceKind::Text, "Levels/" + std::to_string(kLevel), *text);
        game().settings().setInt(keys::Welcome, 1);
        game().configure().showHint = false;
    }
    Game& game() { return tg.game(); }
    GameObject* find(const std::string& path) { return game().world.find(path); }

    Board& enterBoard() {
        game().levelLoader().level = kLevel;
        game().levelLoader().LoadLevel(false);
        game().scenes.load("Play");
        tg.runFrames(2);
        Board* b = game().board();
        EXPECT_NE(b, nullptr);
        EXPECT_TRUE(tg.runUntil([&] { return b->state == GAME_STATE::WAITING_USER_SWAP && !b->lockSwap; }, 15));
        return *b;
    }
    // A finger on the switch, as the window's input sends it.
    void tap(const std::string& path) {
        GameObject* o = find(path);
        ASSERT_NE(o, nullptr) << path;
        const Vec3 at = o->transformPoint({0, 0, 0});
        game().input.pointerDown(at.xy());
        tg.runFrames(1);
        game().input.pointerUp(at.xy());
        tg.runFrames(1);
    }
    // The image of the view's symbol, or "" when it shows none.
    std::string symbolOf(ObjectId view) {
        GameObject* v = game().world.get(view);
        if (!v) return "no view";
        GameObject* s = v->find("ColourSymbol");
        return s && s->activeSelf() && s->sprite ? s->sprite->image : "";
    }
    static std::string expectedSymbol(ITEM_TYPE t) {
        const int c = IsCollectibleType(t) ? 0 : ColorOfType(t);
        return c ? "Sprites/Pieces/Symbols/symbol_" + std::to_string(c) : "";
    }
    // Every piece on the board shows the symbol its colour asks for (none when `on` is false).
    void expectSymbols(Board& board, bool on) {
        int coloured = 0, plain = 0;
        for (Item* item : board.GetListItems()) {
            if (!item) continue;
            const std::string want = on ? expectedSymbol(item->type) : "";
            EXPECT_EQ(symbolOf(item->view), want) << itemFileName(item->type);
            (expectedSymbol(item->type).empty() ? plain : coloured) += 1;
        }
        EXPECT_GT(coloured, 50);
        EXPECT_GE(plain, 4);  // marshmallows, chocolate, the collectible
    }

    TestGame tg{3, sourceResources()};
};

TEST_F(ColourBlind, ThePauseSwitchPutsSymbolsOnEveryColouredPieceAndTakesThemOff) {
    Board& board = enterBoard();
    expectSymbols(board, false);

    OpenPopup(game(), "SettingsPopup");
    board.state = GAME_STATE::OPENING_POPUP;
    tg.runSeconds(0.6);
    const std::string icon = "Canvas/PopUps/SettingsPopup(Clone)/ColourBlind/Switch/Icon";
    ASSERT_NE(find(icon), nullptr);
    EXPECT_EQ(find(icon)->sprite->image, "Sprites/UI/Icons/colorblind_off");
    tap(icon);
    EXPECT_EQ(game().settings().getInt(keys::colorblind_on, 0), 1);
    EXPECT_EQ(find(icon)->sprite->image, "Sprites/UI/Icons/colorblind_on");
    expectSymbols(board, true);

    // Pieces made or changed from now on follow the setting.
    const ObjectId fresh = board.views().acquire(ITEM_TYPE::COOKIE_3, {0, 0, 0});
    EXPECT_EQ(symbolOf(fresh), "Sprites/Pieces/Symbols/symbol_3");
    board.views().reskin(fresh, ITEM_TYPE::COOKIE_3, ITEM_TYPE::COOKIE_5_ROW_BREAKER);
    EXPECT_EQ(symbolOf(fresh), "Sprites/Pieces/Symbols/symbol_5");
    board.views().reskin(fresh, ITEM_TYPE::COOKIE_5_ROW_BREAKER, ITEM_TYPE::COOKIE_RAINBOW);
    EXPECT_EQ(symbolOf(fresh), "");
    board.views().reskin(fresh, ITEM_TYPE::COOKIE_RAINBOW, ITEM_TYPE::ROCK_CANDY_2);
    EXPECT_EQ(symbolOf(fresh), "Sprites/Pieces/Symbols/symbol_2");
    board.views().release(fresh, ITEM_TYPE::ROCK_CANDY_2);

    tap(icon);
    EXPECT_EQ(game().settings().getInt(keys::colorblind_on, 1), 0);
    expectSymbols(board, false);
    const ObjectId again = board.views().acquire(ITEM_TYPE::COOKIE_1, {0, 0, 0});
    EXPECT_EQ(symbolOf(again), "");
}

TEST_F(ColourBlind, TheMapSwitchIsStoredAndTheNextBoardStartsWithSymbols) {
    game().scenes.load("Map");
    tg.runSeconds(1);
    ASSERT_NE(OpenPopup(game(), "SettingsPopupMap"), nullptr);
    tg.runSeconds(0.6);
    tap("Canvas/PopUps/SettingsPopupMap(Clone)/ColourBlind/Switch/Icon");
    EXPECT_EQ(game().settings().getInt(keys::colorblind_on, 0), 1);

    Board& board = enterBoard();
    expectSymbols(board, true);
    // The pause popup opened now shows the switch on.
    OpenPopup(game(), "SettingsPopup");
    tg.runSeconds(0.6);
    EXPECT_EQ(find("Canvas/PopUps/SettingsPopup(Clone)/ColourBlind/Switch/Icon")->sprite->image,
              "Sprites/UI/Icons/colorblind_on");
}

}  // namespace
}  // namespace cc::test
