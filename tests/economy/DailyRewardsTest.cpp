// The daily reward calendar: which day may be claimed after which claim, what each day gives,
// the popup's list, claim and countdown, the markers, and a clock moved back.

#include "EconomyFixture.h"
#include "economy/DailyRewardUI.h"
#include "economy/DailyRewards.h"
#include "progress/GameData.h"
#include "progress/StoredSettingKeys.h"
#include "progress/Ticks.h"

namespace cc::test {
namespace {

// Where the popup sits once opened; the tests add child paths to it.
constexpr const char* kPopup = "Canvas/PopUps/DailyRewardsPopup(Clone)";
constexpr std::int64_t kHour = ticks::kPerHour;

// Each test begins on the map with a seven-day calendar and no claim stored. A past claim is made
// by writing the two settings directly, which lets a test choose its age without playing through
// the days.
class DailyRewardsTest : public EconomyFixture {
protected:
    void SetUp() override {
        start();
        // The numbers are amounts and the position is the day: days 1, 3 and 5 pay coins, while
        // days 2, 4 and 6 give two row, column or rainbow breakers.
        rewards().rewards = {20, 2, 40, 2, 60, 2, 100};  // a week; day 7 is beyond the gifts
        rewards().rewardsIcons.assign(7, "Sprites/UI/Icons/gift");
        enter("Map");
    }
    DailyRewards& rewards() { return game->dailyRewards(); }
    // The last claim: `day`, `ago` ticks before the calendar's now (negative: in the future).
    void claimed(int day, std::int64_t ago) {
        settings.setInt(keys::LastReward, day);
        // Subtracting makes a positive age a past claim: 30 hours gives yesterday, and minus one
        // hour gives a stamp an hour ahead of the clock. calendarTicks is the time start() hands
        // to the calendar.
        settings.setString(keys::LastRewardTime, ticks::roundTrip(calendarTicks - ago, 0));
    }
    // Gives the day entries in calendar order, so index 2 is day 3. The result is empty when the
    // popup has no Days object.
    std::vector<DailyRewardUI*> entries() {
        std::vector<DailyRewardUI*> out;
        GameObject* days = find(std::string(kPopup) + "/Days");
        for (std::size_t i = 0; days && i < days->childCount(); ++i) out.push_back(days->child(i)->get<DailyRewardUI>());
        return out;
    }
};

TEST_F(DailyRewardsTest, TheDayThatMayBeClaimedFollowsTheLastClaim) {
    // The cases fix the edges of the claim window. Below 24 hours nothing is available (0), from
    // 24 hours the next day is, and from 48 hours the calendar starts again at day 1 with
    // lastReward back at 0. A claim stamped in the future keeps its day but offers nothing.
    struct Case {
        const char* name;
        int lastDay;  // 0: never claimed
        std::int64_t ago;
        int available, lastReward;
    } cases[] = {
        {"first start", 0, 0, 1, 0},
        {"day 3 yesterday", 3, 30 * kHour, 4, 3},
        {"day 3 a day ago to the second", 3, 24 * kHour, 4, 3},
        {"day 3 twelve hours ago", 3, 12 * kHour, 0, 3},
        {"day 3 three days ago", 3, 72 * kHour, 1, 0},
        {"day 3 two days ago", 3, 48 * kHour, 1, 0},
        {"day 7 yesterday", 7, 30 * kHour, 1, 0},
        {"claim an hour in the future", 3, -kHour, 0, 3},
        {"claim half an hour in the future", 3, -kHour / 2, 0, 3},
        {"claim two days in the future", 3, -48 * kHour, 0, 3},
        // The designer shortened the calendar below the day last claimed: it starts again.
        {"day 9 of a longer calendar yesterday", 9, 30 * kHour, 1, 0},
    };
    for (const Case& c : cases) {
        // All cases share one settings store, so both keys are removed first. The first-start case
        // relies on them being absent, as it writes no claim.
        settings.deleteKey(keys::LastReward);
        settings.deleteKey(keys::LastRewardTime);
        if (c.lastDay > 0) claimed(c.lastDay, c.ago);
        rewards().CheckRewards();
        EXPECT_EQ(rewards().availableReward, c.available) << c.name;
        EXPECT_EQ(rewards().lastReward, c.lastReward) << c.name;
    }
}

TEST_F(DailyRewardsTest, EachDayGivesItsGiftAndDaySevenOnlyCounts) {
    setCoins(0);
    GameData& data = game->gameData();
    // Booster stocks are compared with their starting values, while coins are set to zero so that
    // their total can be checked exactly.
    const int row = data.GetRowBreaker(), column = data.GetColumnBreaker(), rainbow = data.GetRainbowBreaker();
    for (int day = 1; day <= 7; ++day) {
        // CheckRewards has to run before the claim: it works out the available day, and a claim
        // for any other day is refused.
        rewards().CheckRewards();
        ASSERT_EQ(rewards().availableReward, day);
        rewards().ClaimPrize(day);
        EXPECT_EQ(settings.getInt(keys::LastReward, 0), day);
        // 25 hours lies inside the window from 24 to 48 hours, so every round offers the following
        // day rather than none or day 1.
        rewards().advanceTimer(25 * kHour);
    }
    EXPECT_EQ(coins(), 20 + 40 + 60);
    EXPECT_EQ(data.GetRowBreaker(), row + 2);
    EXPECT_EQ(data.GetColumnBreaker(), column + 2);
    EXPECT_EQ(data.GetRainbowBreaker(), rainbow + 2);  // and day 7 added nothing anywhere
    rewards().CheckRewards();
    EXPECT_EQ(rewards().availableReward, 1);  // the week starts again
}

TEST_F(DailyRewardsTest, AClaimPaysOnceAndNothingWaitingIsNeverAClaim) {
    setCoins(0);
    rewards().CheckRewards();
    rewards().ClaimPrize(1);
    // No time has passed and no new check was made, so the first claim itself must have used up
    // the gift.
    rewards().ClaimPrize(1);  // a second tap in the same moment
    EXPECT_EQ(coins(), 20);
    const std::string stamp = settings.getString(keys::LastRewardTime, "");
    // Moves the clock on, so that a refused claim which wrongly wrote a new time would leave a
    // stamp different from the saved one.
    seconds(3);
    rewards().ClaimPrize(rewards().availableReward);  // 0: nothing is waiting
    rewards().ClaimPrize(2);                           // not the day that may be claimed
    EXPECT_EQ(settings.getString(keys::LastRewardTime, ""), stamp);  // the next gift is not pushed back
    EXPECT_EQ(coins(), 20);
}

TEST_F(DailyRewardsTest, ClockMovedBackPaysNothingUntilItPassesTheClaimByADay) {
    setCoins(0);
    rewards().CheckRewards();
    rewards().ClaimPrize(1);
    ASSERT_EQ(coins(), 20);
    // The player sets the device back two days and starts the game again.
    calendarTicks -= 48 * kHour;
    // The settings belong to the fixture and survive the restart, so the new game still finds the
    // claim, now two days in its future. start() passes the moved-back calendarTicks to the new
    // calendar.
    stop();
    start();
    // start() is called directly here, not through SetUp, so the calendar's amounts have to be set
    // again.
    game->dailyRewards().rewards = {20, 2, 40, 2, 60, 2, 100};
    enter("Map");
    std::int64_t at = 0;
    // These are times since the restart, and advanceTimer takes only the difference from the
    // previous one. The claim lies at 48 h, so the last entry is 23:59:59 after it, one second too
    // early.
    for (const std::int64_t later : std::vector<std::int64_t>{0, 24 * kHour, 48 * kHour, 72 * kHour - ticks::kPerSecond}) {
        rewards().advanceTimer(later - at);
        at = later;
        rewards().CheckRewards();
        EXPECT_EQ(rewards().availableReward, 0) << later / kHour << " h later";
    }
    rewards().advanceTimer(ticks::kPerSecond);  // 72 h after the moved-back clock: a day after the real claim
    rewards().CheckRewards();
    EXPECT_EQ(rewards().availableReward, 2);
    EXPECT_EQ(coins(), 20);
}

TEST_F(DailyRewardsTest, PopupListsTheDaysAndClaimsTheWaitingOne) {
    setCoins(0);
    // A day 2 claim 26 hours old makes day 3 the waiting one, with its gift of 40 coins.
    claimed(2, 26 * kHour);
    openPopup("DailyRewardsPopup");
    // Opening the popup also stores the current calendar time as plain tick text, under a key
    // separate from the claim's own time.
    EXPECT_EQ(settings.getString(keys::LastRewardTimeTicks, ""), ticks::toText(calendarTicks));
    EXPECT_EQ(text(std::string(kPopup) + "/Sentence"), "PRESS CLAIM TO REWARD");
    auto list = entries();
    ASSERT_EQ(list.size(), 7u);
    EXPECT_TRUE(list[0]->isClaimed && list[1]->isClaimed && !list[2]->isClaimed);
    EXPECT_TRUE(list[2]->isAvailable);
    EXPECT_EQ(text(std::string(kPopup) + "/Days/DailyRewardDay/Day"), " DAY 1");
    EXPECT_TRUE(list[2]->gameObject().find("Available")->activeSelf());
    // The waiting day shows TODAY in place of its number, unlike day 1 above.
    EXPECT_EQ(list[2]->gameObject().find("Day")->text->text, " TODAY ");
    EXPECT_EQ(list[2]->gameObject().find("Available/Amount")->text->text, "40");
    EXPECT_TRUE(list[0]->gameObject().find("Tick")->activeSelf());
    EXPECT_TRUE(shown(std::string(kPopup) + "/Claim"));
    EXPECT_FALSE(shown(std::string(kPopup) + "/TimeDue"));

    press(std::string(kPopup) + "/Claim");
    frames(1);
    EXPECT_EQ(coins(), 40);
    EXPECT_TRUE(shown(std::string(kPopup) + "/RewardPanel"));
    EXPECT_EQ(text(std::string(kPopup) + "/RewardPanel/Reward"), "");
    EXPECT_EQ(text(std::string(kPopup) + "/Sentence"), "COME BACK LATER TO GET\nMORE REWARDS");
    // The entries are fetched again after the claim instead of using the old pointers, which a
    // rebuilt list would leave dangling.
    list = entries();
    ASSERT_EQ(list.size(), 7u);
    EXPECT_TRUE(list[2]->isClaimed);
    EXPECT_FALSE(shown(std::string(kPopup) + "/Claim"));
    // The claim was made at this moment, so the countdown starts at a full day.
    EXPECT_EQ(text(std::string(kPopup) + "/TimeDue/Time"), "24:00:00");
    press(std::string(kPopup) + "/RewardPanel/Ok");
    EXPECT_FALSE(shown(std::string(kPopup) + "/RewardPanel"));
}

TEST_F(DailyRewardsTest, CountdownTwelveHoursAfterAClaimRunsDownAndThenOffersTheNextDay) {
    claimed(3, 12 * kHour);
    openPopup("DailyRewardsPopup");
    EXPECT_EQ(text(std::string(kPopup) + "/Sentence"), "COME BACK LATER TO GET\nMORE REWARDS");
    EXPECT_EQ(text(std::string(kPopup) + "/TimeDue"), "Next reward : ");
    EXPECT_EQ(text(std::string(kPopup) + "/TimeDue/Time"), "12:00:00");
    EXPECT_FALSE(shown(std::string(kPopup) + "/Claim"));
    seconds(1);
    EXPECT_EQ(text(std::string(kPopup) + "/TimeDue/Time"), "11:59:59");
    // The remaining 43,199 seconds run in half-second frames, about 86,400 of them instead of some
    // 2.6 million at 60 per second.
    seconds(12 * 3600 - 1, 0.5);
    frames(1);
    EXPECT_TRUE(shown(std::string(kPopup) + "/Claim"));
    EXPECT_FALSE(shown(std::string(kPopup) + "/TimeDue"));
    // The test never calls CheckRewards here: the running countdown has to make day 4 available by
    // itself.
    EXPECT_EQ(rewards().availableReward, 4);
}

TEST_F(DailyRewardsTest, MapButtonMarkersShowTheShakingOneWhileAGiftWaits) {
    GameObject& button = game->world.create("DailyButton", find("Canvas"));
    game->world.create("Marker", &button);
    game->world.create("MarkerShake", &button);
    (*game->componentTypes.find("DailyRewardMarkers"))(button, Properties());
    frames(1);
    // A marker at height 0 is in its place and one at -500 is moved out of the way, so both stay
    // active and just their positions tell which one is showing.
    EXPECT_EQ(button.find("MarkerShake")->localPosition.y, 0);
    EXPECT_EQ(button.find("Marker")->localPosition.y, -500);
    rewards().ClaimPrize(1);
    // No frame runs between the claim and these checks, so the markers must swap during the claim
    // itself.
    EXPECT_EQ(button.find("MarkerShake")->localPosition.y, -500);
    EXPECT_EQ(button.find("Marker")->localPosition.y, 0);
    EXPECT_FALSE(rewards().rewardAvailable());
}

TEST_F(DailyRewardsTest, CalendarClockKeepsWholeSecondsWhateverTheFrameLength) {
    claimed(3, 12 * kHour);
    openPopup("DailyRewardsPopup");
    // Frames of 0.7 s: a clock that dropped the part of a second left over at each tick would
    // fall 30 % behind here.
    seconds(100, 0.7);
    // 143 frames of 0.7 s make 100.1 s, so 100 whole seconds have gone: 12:00:00 less 1:40 is
    // 11:58:20.
    EXPECT_EQ(text(std::string(kPopup) + "/TimeDue/Time"), "11:58:20");
}

}  // namespace
}  // namespace cc::test
