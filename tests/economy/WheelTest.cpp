// The lucky spin wheel: where a turn comes to rest and what it gives, the turn's easing and
// start angle, the free-spin countdown, paying for a spin, and the map's free-spin markers.

#include <cmath>

#include "EconomyFixture.h"
#include "progress/Configure.h"
#include "ads/AdsManager.h"
#include "economy/FortuneWheelManager.h"
#include "presentation/PopupOpener.h"
#include "progress/GameData.h"
#include "progress/StoredSettingKeys.h"
#include "progress/Ticks.h"

namespace cc::test {
namespace {

// Turns the wheel by its buttons and follows one turn from the drawn sector to the rest angle, the
// prize and the coins. A test first sets the coins and the last free spin, then opens the popup,
// then fixes the next random draw and presses a button. The order matters: the wheel reads the
// balance when it opens and counts on its own copy, and a draw made between the seeding and the
// press would change the sector. The calendar moves only when a test moves it, so free-spin times
// can be checked to the second.
constexpr const char* kWheel = "Canvas/PopUps/LuckySpinPopup(Clone)";

class WheelTest : public EconomyFixture {
protected:
    void SetUp() override {
        start();
        enter("Map");
    }
    FortuneWheelManager& open() {
        openPopup("LuckySpinPopup");
        return *find(kWheel)->get<FortuneWheelManager>();
    }
    // Makes the next turn draw the sector angle at `index` (0, 43, 88, ...) from the game's one
    // random source, by choosing its seed.
    void nextDraw(int index) {
        // Tries seeds until one gives the wanted index. The probe has to make the same first draw,
        // range(0, 8), as the wheel does, and the seed is then put into the game's generator.
        for (std::uint64_t seed = 1; seed < 1000; ++seed) {
            Random probe(seed);
            if (probe.range(0, 8) == index) {
                game->random.reseed(seed);
                return;
            }
        }
        FAIL() << "no seed draws " << index;
    }
    // A turn takes 4 s, so 6 s is enough for one that ends and short enough to catch one that does
    // not.
    void turnToRest(FortuneWheelManager& w) { ASSERT_TRUE(until([&] { return !w._isStarted; }, 6)); }
    void lastFreeSpinAt(std::int64_t t) { settings.setString(keys::LastFreeTurnTimeTicks, ticks::toText(t)); }
};

// The final angle is five full turns plus the sector's angle, backwards: index 2 stands for 88, so
// -(1800 + 88) = -1888. At rest the full turns are dropped, which leaves -88.
TEST_F(WheelTest, TurnRestsOnTheDrawnSectorAndGivesItsBooster) {
    struct Case {
        int index;
        float finalAngle, rest;
        const char* name;
        int (GameData::*stock)() const;
    } cases[] = {
        {2, -1888, -88, "Party Balloons", &GameData::GetBeginRainbow},
        {0, -1800, 0, "Push Pin", &GameData::GetSingleBreaker},
        {7, -2112, -312, "Row Fire Works", &GameData::GetRowBreaker},
    };
    for (const Case& c : cases) {
        // Each case uses up the free spin, so it is made due again before the popup opens.
        lastFreeSpinAt(calendarTicks - 2 * ticks::kPerDay);
        FortuneWheelManager& w = open();
        // Read before the press, so the check holds whatever the player already owns of that
        // booster.
        const int before = (game->gameData().*c.stock)();
        nextDraw(c.index);
        press(std::string(kWheel) + "/FreeTurn");
        EXPECT_TRUE(w._isStarted);
        EXPECT_FLOAT_EQ(w._finalAngle, c.finalAngle) << c.name;
        EXPECT_FALSE(find(std::string(kWheel) + "/Close")->button->interactable);  // not while it turns
        turnToRest(w);
        EXPECT_FLOAT_EQ(w._startAngle, c.rest) << c.name;
        EXPECT_FLOAT_EQ(w.wheelAngle(), c.rest) << c.name;
        EXPECT_EQ(text(std::string(kWheel) + "/RewardText"), c.name);
        EXPECT_EQ(text(std::string(kWheel) + "/Delta/Text"), "+1");
        EXPECT_EQ((game->gameData().*c.stock)(), before + 1) << c.name;
        EXPECT_TRUE(find(std::string(kWheel) + "/Close")->button->interactable);
        // Must be gone before the next case opens another, or the path could lead to the old
        // wheel.
        closePopup("LuckySpinPopup(Clone)");
    }
}

TEST_F(WheelTest, NextTurnStartsFromTheRestAngleWithASmoothStartAndStop) {
    // The first turn is free, as no free spin has been stored yet; the coins are for the second,
    // paid one.
    setCoins(100);
    FortuneWheelManager& w = open();
    nextDraw(2);
    press(std::string(kWheel) + "/FreeTurn");
    turnToRest(w);
    ASSERT_FLOAT_EQ(w._startAngle, -88);

    nextDraw(5);  // 220
    press(std::string(kWheel) + "/PaidTurn");
    ASSERT_TRUE(w._isStarted);
    EXPECT_FLOAT_EQ(w._startAngle, -88);
    // Counted from zero and not from the rest angle: -(1800 + 220). The wheel therefore travels
    // 2020 - 88 = 1932 degrees.
    EXPECT_FLOAT_EQ(w._finalAngle, -2020);
    EXPECT_FLOAT_EQ(std::fabs(w._finalAngle - w._startAngle), 1800 + 220 - 88);
    // Half way through the 4 s the smooth curve has turned half the way; early on, barely.
    seconds(0.4);
    // A tenth of the time has passed; an even speed would have covered a tenth of the way, and the
    // slow start covers less.
    EXPECT_LT(std::fabs(w.wheelAngle() - w._startAngle), 0.1f * 1932);
    seconds(1.6);
    // Now 2 s in, so about 966 degrees on from -88, near -1054; the 40 degrees allow for frame
    // steps where the wheel is fastest.
    EXPECT_NEAR(w.wheelAngle(), -88 - 1932 / 2.0f, 40);
    turnToRest(w);
    EXPECT_FLOAT_EQ(w._startAngle, -220);
    EXPECT_EQ(text(std::string(kWheel) + "/RewardText"), "Party Ball");
}

TEST_F(WheelTest, FreeSpinTakenAtTenIsReadyAtTenTheNextDay) {
    const std::int64_t tenOClock = ticks::fromCivil({2026, 12, 18, 10, 0, 0, 0});
    calendarTicks = tenOClock;
    // The game is already running, so its own calendar is moved along with the fixture's start
    // value.
    parts.calendar->ticks = tenOClock;
    lastFreeSpinAt(tenOClock - 2 * ticks::kPerDay);
    FortuneWheelManager& w = open();
    press(std::string(kWheel) + "/FreeTurn");
    turnToRest(w);
    // The full day is counted from the moment of the spin, not from midnight.
    EXPECT_EQ(settings.getString(keys::LastFreeTurnTimeTicks, ""), ticks::toText(tenOClock));
    EXPECT_TRUE(shown(std::string(kWheel) + "/PaidTurn"));

    parts.calendar->ticks = ticks::fromCivil({2026, 12, 19, 9, 59, 59, 0});
    frames(1);
    EXPECT_EQ(text(std::string(kWheel) + "/Timer/Text"), "Next Free Spin : 00:00:01");
    EXPECT_FALSE(shown(std::string(kWheel) + "/FreeTurn"));
    EXPECT_FALSE(freeSpinReady(*game));
    parts.calendar->ticks = ticks::fromCivil({2026, 12, 19, 10, 0, 0, 0});
    frames(1);
    EXPECT_EQ(text(std::string(kWheel) + "/Timer/Text"), "Your Free Spin is Ready..!");
    EXPECT_TRUE(shown(std::string(kWheel) + "/FreeTurn"));
    EXPECT_TRUE(freeSpinReady(*game));
}

TEST_F(WheelTest, PaidSpinNeedsTheCostAndLeavesNoCoinBelowZero) {
    // Without this the free spin would be ready and the paid button not on offer.
    lastFreeSpinAt(calendarTicks);  // the free spin was just taken
    setCoins(24);
    FortuneWheelManager& w = open();
    EXPECT_EQ(text(std::string(kWheel) + "/PaidTurn/Cost"), "25");
    press(std::string(kWheel) + "/PaidTurn");
    frames(1);
    EXPECT_FALSE(w._isStarted);
    EXPECT_EQ(coins(), 24);
    EXPECT_TRUE(shown("Canvas/PopUps/ShopPopupMap(Clone)"));
    // The method checks the balance itself and does not rely on the button handler having done so.
    w.TurnWheelForCoins();  // even without the button's checks
    EXPECT_FALSE(w._isStarted);
    EXPECT_EQ(coins(), 24);

    closePopup("ShopPopupMap(Clone)");
    closePopup("LuckySpinPopup(Clone)");
    // Exactly the cost, set before the popup opens because the wheel takes its coin count then.
    setCoins(25);
    FortuneWheelManager& again = open();
    press(std::string(kWheel) + "/PaidTurn");
    EXPECT_TRUE(again._isStarted);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(text(std::string(kWheel) + "/Coins/Text"), "0");
    EXPECT_EQ(text(std::string(kWheel) + "/Delta/Text"), "-25");
    EXPECT_FALSE(find(std::string(kWheel) + "/PaidTurn")->button->interactable);
    turnToRest(again);
    press(std::string(kWheel) + "/PaidTurn");  // no coins left: the shop again, nothing charged
    EXPECT_FALSE(again._isStarted);
    EXPECT_EQ(coins(), 0);
}

// Both markers stay active; the one not wanted is moved 500 down, so the test compares positions
// instead of visibility.
TEST_F(WheelTest, MapMarkersShowTheShakingOneWhileTheFreeSpinIsReady) {
    GameObject& button = game->world.create("SpinButton", find("Canvas"));
    game->world.create("Marker", &button);
    game->world.create("MarkerShake", &button);
    (*game->componentTypes.find("FreeSpinMarkers"))(button, Properties());
    // Exactly one day ago is already enough; one second less, below, is not.
    lastFreeSpinAt(calendarTicks - ticks::kPerDay);
    frames(1);
    EXPECT_EQ(button.find("MarkerShake")->localPosition.y, 0);
    EXPECT_EQ(button.find("Marker")->localPosition.y, -500);
    lastFreeSpinAt(calendarTicks - ticks::kPerDay + ticks::kPerSecond);
    frames(1);
    EXPECT_EQ(button.find("MarkerShake")->localPosition.y, -500);
    EXPECT_EQ(button.find("Marker")->localPosition.y, 0);
    lastFreeSpinAt(calendarTicks + ticks::kPerDay);  // a moment in the future: the clock was moved back
    frames(1);
    EXPECT_EQ(button.find("Marker")->localPosition.y, 0);
}

TEST_F(WheelTest, VideoCoinsCountInTheWheelsOwnCoinsAndShopCoinsOnlyAfterReopening) {
    lastFreeSpinAt(calendarTicks);
    setCoins(10);
    FortuneWheelManager& w = open();
    game->configure().currentReward = AD_REWARD::SPIN_COINS;
    game->ads().DispatchReward(20);
    EXPECT_EQ(coins(), 30);
    EXPECT_EQ(w._currentCoinsAmount, 30);
    EXPECT_EQ(text(std::string(kWheel) + "/Coins/Text"), "30");
    // Changes the player's balance only; the wheel's copy stays at 30 until it is opened again.
    setCoins(1000);  // bought in the shop meanwhile
    EXPECT_EQ(w._currentCoinsAmount, 30);
    press(std::string(kWheel) + "/PaidTurn");
    EXPECT_TRUE(w._isStarted);
    EXPECT_EQ(w._currentCoinsAmount, 5);
    // The cost is taken from both counts separately, 30 - 25 and 1000 - 25, so the wheel's older
    // copy never overwrites the coins bought meanwhile.
    EXPECT_EQ(coins(), 975);
}

}  // namespace
}  // namespace cc::test
