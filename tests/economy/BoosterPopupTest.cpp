// The booster purchase popups: buying a pack for coins, the stock shown where the booster is
// used (the level popup's slot, the board's booster bar), not enough coins, the debounce.

#include <fstream>
#include <sstream>

#include "EconomyFixture.h"
#include "ads/AdsManager.h"
#include "board/Board.h"
#include "board/BoardScene.h"
#include "board/LevelLoader.h"
#include "economy/BoosterBarLink.h"
#include "economy/BoosterStock.h"
#include "support/TestGame.h"
#include "progress/Configure.h"
#include "progress/GameData.h"

namespace cc::test {
namespace {

// A level popup with the start-booster slots the purchase popup writes into.
constexpr const char* kLevelPopup = R"({"name": "LevelPopup", "components": [{"type": "Popup"}], "children": [
  {"name": "Boosters", "children": [
    {"name": "Booster2", "children": [
      {"name": "Add", "sprite": {"image": "Sprites/UI/Icons/plus"}},
      {"name": "Count", "active": false, "children": [{"name": "Text", "text": {"text": "0"}}]}]}]}]})";

// The booster bar as the purchase popup sees it: what it was told.
struct RecordingBar : GameComponent, BoosterBarLink {
    // Only records the call and touches no label, so a test can check which booster and stock the
    // popup reported, and how often.
    void showStock(BOOSTER_TYPE booster, int stock) override { shown.emplace_back(booster, stock); }
    void ResetAllActivepowers() override { ++resets; }
    std::vector<std::pair<BOOSTER_TYPE, int>> shown;
    int resets = 0;
};

// Starts a game before each test but enters no scene. A test therefore calls enter() first, since
// popup() gives paths under Canvas/PopUps, which enter() creates. Popups are opened by their bare
// name but found under that name with "(Clone)" added.
class BoosterPopupTest : public EconomyFixture {
protected:
    void SetUp() override { start(); }
    std::string popup(const std::string& name) { return "Canvas/PopUps/" + name + "(Clone)"; }
    int stock(BOOSTER_TYPE t) { return boosterStock(game->gameData(), t); }
};

TEST_F(BoosterPopupTest, StartBoosterBoughtFromTheLevelPopupShowsItsStockWithoutChoosingIt) {
    // Stored before openPopup("LevelPopup") asks for that prefab, so the small template above is
    // what opens. It holds just the slot whose labels are checked below.
    game->resources.store().put(ResourceKind::Template, "Prefabs/Popups/LevelPopup", kLevelPopup);
    enter("Map");
    game->gameData().SaveBeginRainbow(0);
    // The second pack costs 290, so 300 coins leave exactly 10.
    setCoins(300);
    openPopup("LevelPopup");
    openPopup("BeginBooster2Popup");
    const std::string p = popup("BeginBooster2Popup");
    EXPECT_EQ(text(p + "/Pack2/Buy/Text"), "290");
    EXPECT_EQ(text(p + "/Pack2/Amount"), "x8");
    EXPECT_EQ(text(p + "/Icon/Count/Text"), "0");
    press(p + "/Pack2/Buy");
    EXPECT_EQ(coins(), 10);
    EXPECT_EQ(stock(BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER), 8);
    EXPECT_EQ(text(p + "/Icon/Count/Text"), "8");
    EXPECT_EQ(text(p + "/Coins/Text"), "10");
    EXPECT_EQ(text(popup("LevelPopup") + "/Boosters/Booster2/Count/Text"), "8");
    // The template starts with Count inactive and Add active, so these two checks can pass only if
    // the purchase switched them over.
    EXPECT_TRUE(shown(popup("LevelPopup") + "/Boosters/Booster2/Count"));
    EXPECT_FALSE(shown(popup("LevelPopup") + "/Boosters/Booster2/Add"));
    EXPECT_FALSE(game->configure().beginRainbow);  // chosen in the level popup, not here
    const auto bought = parts.analytics->named("Booster_Purchase");
    ASSERT_EQ(bought.size(), 1u);
    // The parameters are read by position: the booster's name comes first, then the pack.
    EXPECT_EQ(std::get<std::string>(bought[0].parameters[0].value), "BEGIN_RAINBOW_BREAKER");
    EXPECT_EQ(std::get<std::string>(bought[0].parameters[1].value), "Pack_2");
}

TEST_F(BoosterPopupTest, APackPricedExactlyAtTheBalanceLeavesNoCoins) {
    enter("Play");
    setCoins(120);
    // Stocks are compared with the value read before the purchase, so the test does not depend on
    // how many boosters a new game starts with.
    const int before = stock(BOOSTER_TYPE::SINGLE_BREAKER);
    openPopup("SingleBoosterPopup");
    press(popup("SingleBoosterPopup") + "/Pack1/Buy");
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(stock(BOOSTER_TYPE::SINGLE_BREAKER), before + 3);
    // The booster bar under the board shows the new stock.
    EXPECT_EQ(text("CanvasUp/Booster/SingleBreaker/Count/Text"), std::to_string(before + 3));
    EXPECT_EQ(text(popup("SingleBoosterPopup") + "/Coins/Text"), "0");
}

TEST_F(BoosterPopupTest, NotEnoughCoinsOpensTheCoinShopAndChangesNothing) {
    // Runs in both scenes because each opens its own shop popup: ShopPopupMap on the map,
    // ShopPopupPlay on the board.
    for (const char* scene : {"Map", "Play"}) {
        enter(scene);
        // One coin below the price of 100, the largest balance that must still be refused.
        setCoins(99);
        const std::string name = std::string(scene) == "Map" ? "BeginBooster1Popup" : "RowBoosterPopup";
        const BOOSTER_TYPE type = std::string(scene) == "Map" ? BOOSTER_TYPE::BEGIN_FIVE_MOVES : BOOSTER_TYPE::ROW_BREAKER;
        const int before = stock(type);
        openPopup(name);
        press(popup(name) + "/Pack1/Buy");  // 100 coins
        frames(1);
        EXPECT_EQ(coins(), 99) << scene;
        EXPECT_EQ(stock(type), before) << scene;
        EXPECT_TRUE(shown(std::string("Canvas/PopUps/") + (std::string(scene) == "Map" ? "ShopPopupMap" : "ShopPopupPlay") +
                          "(Clone)"))
            << scene;
    }
}

TEST_F(BoosterPopupTest, ASecondPressWithinASecondIsIgnored) {
    // The ignored press is on the other pack, which shows that the two Buy buttons share one
    // debounce. Only the 80 coins of the first pack are taken, leaving 920.
    enter("Play");
    setCoins(1000);
    const int before = stock(BOOSTER_TYPE::OVEN_BREAKER);
    openPopup("OvenBoosterPopup");
    press(popup("OvenBoosterPopup") + "/Pack1/Buy");
    press(popup("OvenBoosterPopup") + "/Pack2/Buy");
    frames(1);
    EXPECT_EQ(coins(), 1000 - 80);
    // Just over the one-second debounce. The same Pack2 press now goes through: 920 - 190 = 730
    // coins, and the stock has grown by 3 + 8 = 11.
    seconds(1.05);
    press(popup("OvenBoosterPopup") + "/Pack2/Buy");
    EXPECT_EQ(coins(), 1000 - 80 - 190);
    EXPECT_EQ(stock(BOOSTER_TYPE::OVEN_BREAKER), before + 3 + 8);
    EXPECT_EQ(text("CanvasUp/Booster/OvenBreaker/Count/Text"), std::to_string(before + 11));
}

TEST_F(BoosterPopupTest, EveryPopupSellsItsOwnBoosterAtItsOwnPrices) {
    struct Case {
        const char* popup;
        BOOSTER_TYPE type;
    } cases[] = {
        {"SingleBoosterPopup", BOOSTER_TYPE::SINGLE_BREAKER},     {"ColumnBoosterPopup", BOOSTER_TYPE::COLUMN_BREAKER},
        {"RowBoosterPopup", BOOSTER_TYPE::ROW_BREAKER},           {"RainbowBoosterPopup", BOOSTER_TYPE::RAINBOW_BREAKER},
        {"OvenBoosterPopup", BOOSTER_TYPE::OVEN_BREAKER},         {"BeginBooster1Popup", BOOSTER_TYPE::BEGIN_FIVE_MOVES},
        {"BeginBooster2Popup", BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER}, {"BeginBooster3Popup", BOOSTER_TYPE::BEGIN_BOMB_BREAKER},
    };
    enter("Play");
    for (const Case& c : cases) {
        // The expected prices are read from the game's configuration, so a changed price needs no
        // change here. What is tested is that each popup shows and charges the prices of its own
        // booster type.
        const auto [price1, price2] = boosterPrices(game->configure(), c.type);
        // Exactly the price of the larger pack, so a popup that charged another booster's higher
        // price would refuse the sale, and a lower one would leave coins over.
        setCoins(price2);
        const int before = stock(c.type);
        openPopup(c.popup);
        EXPECT_EQ(text(popup(c.popup) + "/Pack1/Buy/Text"), std::to_string(price1)) << c.popup;
        EXPECT_EQ(text(popup(c.popup) + "/Pack2/Buy/Text"), std::to_string(price2)) << c.popup;
        press(popup(c.popup) + "/Pack2/Buy");
        EXPECT_EQ(coins(), 0) << c.popup;
        EXPECT_EQ(stock(c.type), before + 8) << c.popup;
        press(popup(c.popup) + "/Close");
        // Closing takes some time; after 0.6 s the popup object must be gone, not merely hidden,
        // before the next case opens its own.
        seconds(0.6);
        EXPECT_EQ(find(popup(c.popup)), nullptr) << c.popup;
    }
}

TEST_F(BoosterPopupTest, OnTheBoardTheBarShowsTheStockItsHighlightsAreResetAndClosingGivesTheBoardBack) {
    std::ifstream file(fixturesDir() / "levels" / "small_play.json");
    std::stringstream level;
    level << file.rdbuf();
    // The level is loaded from the fixture's text under number 1000 before the scene and board are
    // built from it.
    game->levelLoader().level = 1000;
    ASSERT_TRUE(game->levelLoader().LoadLevelText(level.str(), "Levels/1000"));
    enter("Play");
    buildBarePlayScene(*game);
    frames(1);
    Board* board = game->board();
    ASSERT_NE(board, nullptr);
    // Waits for the opening to finish. The test sets the board's state by hand further down, and
    // an opening still running could change it again.
    ASSERT_TRUE(until([&] { return board->acceptsInput(); }));
    // CanvasUp exists only because enter("Play") instantiates it, so the recorder can be created
    // only after that.
    GameObject& barObject = game->world.create("Bar", find("CanvasUp"));
    auto& bar = barObject.add<RecordingBar>();
    // The popup reaches the bar through this reference on the board. Pointing it at the recorder
    // makes the popup's calls visible to the test.
    board->boosterScript = ObjectRef(&barObject);

    setCoins(100);
    board->state = GAME_STATE::OPENING_POPUP;  // as the bar does when the stock is empty
    openPopup("ColumnBoosterPopup");
    const int before = stock(BOOSTER_TYPE::COLUMN_BREAKER);
    press(popup("ColumnBoosterPopup") + "/Pack1/Buy");
    ASSERT_EQ(bar.shown.size(), 1u);
    // One purchase gives one report carrying the new total, not the three boosters added.
    EXPECT_EQ(bar.shown[0], std::make_pair(BOOSTER_TYPE::COLUMN_BREAKER, before + 3));
    EXPECT_EQ(bar.resets, 1);
    // Lets the debounce run out; otherwise the next press would be ignored and the reset count
    // would stay at 1.
    seconds(1.1);
    press(popup("ColumnBoosterPopup") + "/Pack1/Buy");  // no coins left: the shop, and still a reset
    EXPECT_EQ(bar.resets, 2);
    // A refused purchase reports no stock, so the list keeps its single entry although the
    // highlights were reset a second time.
    EXPECT_EQ(bar.shown.size(), 1u);
    EXPECT_TRUE(shown("Canvas/PopUps/ShopPopupPlay(Clone)"));
    // Opening the shop on top does not release the board. It waits until the booster popup itself
    // is closed.
    EXPECT_EQ(board->state, GAME_STATE::OPENING_POPUP);
    press(popup("ColumnBoosterPopup") + "/Close");
    EXPECT_EQ(board->state, GAME_STATE::WAITING_USER_SWAP);

    // Closed another way (the back key's popup closing): the board does not stay waiting on it.
    seconds(0.6);
    // The Close press has just released the board, so the waiting state is set again for the
    // second way of closing.
    board->state = GAME_STATE::OPENING_POPUP;
    openPopup("OvenBoosterPopup");
    // Closes through ClosePopup without pressing the Close button, so the release cannot depend on
    // that button's action.
    closePopup("OvenBoosterPopup(Clone)");
    EXPECT_EQ(board->state, GAME_STATE::WAITING_USER_SWAP);
}

// Follows one balance: 5 coins are too few for the pack at 150, the video adds 200 to make 205,
// and the purchase then leaves 55.
TEST_F(BoosterPopupTest, ABoardVideoPaysCoinsIntoTheOpenPopup) {
    enter("Play");
    setCoins(5);
    openPopup("RainbowBoosterPopup");
    press(popup("RainbowBoosterPopup") + "/Pack1/Buy");  // 150: not enough
    closePopup("ShopPopupPlay(Clone)");
    // Set before the dispatch, because it tells the game what the 200 is to be paid out as.
    game->configure().currentReward = AD_REWARD::BOOSTER_COINS;
    game->ads().DispatchReward(200);
    EXPECT_EQ(coins(), 205);
    // The popup was open all along, so its coin label has to follow the payment without being
    // reopened.
    EXPECT_EQ(text(popup("RainbowBoosterPopup") + "/Coins/Text"), "205");
    // Keeps the second press clear of the debounce after the refused one.
    seconds(1.1);
    press(popup("RainbowBoosterPopup") + "/Pack1/Buy");
    EXPECT_EQ(coins(), 55);
}

}  // namespace
}  // namespace cc::test
