// Lives: the time away settled at the lives bar, the per-frame countdown, the countdown text, the
// stored state at pause with its notification, and the first start. R = 1800 s, 5 lives at most.

#include <gtest/gtest.h>

#include "economy/Life.h"
#include "economy/LifeInfo.h"
#include "platform/null/RecordingNotifications.h"
#include "progress/Configure.h"
#include "progress/StoredSettingKeys.h"
#include "progress/Ticks.h"
#include "support/TestGame.h"

namespace cc::test {
namespace {

// Checks how lives come back over time, on a calendar that stands still at this moment: time away
// is made by writing an earlier leaving moment or by moving the calendar, while the countdown
// itself runs on frame time. The working state is the configuration's life, timer and
// exitDateTime. Pausing copies it to the settings, and a new lives bar reads it back from there.
// Most tests therefore make the bar first and write their own values afterwards, since starting
// the bar settles the stored state and would overwrite them.
constexpr std::int64_t kNow = ManualCalendar::kDefaultTicks;  // whole seconds

class LifeTest : public ::testing::Test {
protected:
    void SetUp() override {
        parts().calendar->ticks = kNow;
        config().maxLife = 5;
        config().lifeRecoveryHour = 0;
        // Thirty minutes for a life gives the 1800 s from which the expected timers are worked
        // out.
        config().lifeRecoveryMinute = 30;
        config().lifeRecoverySecond = 0;
    }
    NullPlatformParts& parts() { return tg.parts; }
    Game& game() { return tg.game(); }
    Configure& config() { return game().configure(); }
    // A lives bar as the map makes it, started.
    Life& bar() {
        // The two labels exist before the component is added and the frame starts it, so it can
        // write to them at once.
        GameObject& o = game().world.create("LifeBar");
        game().world.create("LifeText", &o).addText();
        game().world.create("TimerText", &o).addText();
        Life& life = o.add<Life>();
        tg.runFrames(1);
        return life;
    }
    std::string text(const char* name) { return game().world.find(std::string("LifeBar/") + name)->text->text; }

    TestGame tg;
};

TEST_F(LifeTest, TimeAwayIsSettledAsTheExamplesSay) {
    struct Case {
        int life;
        float timer;
        int away;
        int lifeAfter;
        float timerAfter;
        bool runs;
    };
    const Case cases[] = {
        {3, 600, 500, 3, 100, true},     // the countdown only advances
        {3, 600, 1000, 4, 1400, true},   // one life, then R - (1000 - 600)
        {3, 600, 4000, 5, 0, false},     // more than 2 R: full
        {1, 600, 4000, 3, 200, true},    // 4000 / 1800 = 2 lives, 600 - 4000 mod 1800
        {1, 100, 2000, 2, -100, true},   // 100 - 200: restarted at R on the next frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("life " + std::to_string(c.life) + " timer " + std::to_string(c.timer) + " away " +
                     std::to_string(c.away));
        Life& life = bar();
        // Written after bar(), whose first frame has already set the lives and timer from the
        // stored state.
        config().life = c.life;
        config().timer = c.timer;
        config().exitDateTime = ticks::usGeneral(kNow - c.away * ticks::kPerSecond);
        // The result tells whether the countdown has to go on; it is false only for the case that
        // ends with full lives.
        EXPECT_EQ(life.CheckRecoveryTime(), c.runs);
        EXPECT_EQ(config().life, c.lifeAfter);
        EXPECT_FLOAT_EQ(config().timer, c.timerAfter);
        // The old bar has to be gone before the next case makes another object of the same name,
        // as text() and the lives code look for a single bar.
        game().world.destroy(life.gameObject());
        tg.runFrames(1);
    }
}

// A timer below zero gives no life by itself: the lives stay at 2, and the 100 s overdue are
// dropped rather than taken off the new countdown.
TEST_F(LifeTest, ANegativeTimerRestartsAtOneLifeOnTheNextFrame) {
    Life& life = bar();
    life.runTimer = true;
    config().life = 2;
    config().timer = -100;
    tg.runFrames(1);
    EXPECT_EQ(config().life, 2);
    // The restart comes before the frame's own step is subtracted, hence 1800 less one frame.
    EXPECT_NEAR(config().timer, 1800 - kFrame, 1e-3);
}

TEST_F(LifeTest, TheCountdownGivesALifeWhenItRunsOut) {
    Life& life = bar();
    config().life = 4;
    // Runs out within the 0.6 s below. The life gained is the fifth, so the countdown stops at 0
    // instead of restarting at 1800.
    config().timer = 0.5f;
    life.runTimer = true;
    tg.runSeconds(0.6);
    EXPECT_EQ(config().life, 5);
    EXPECT_EQ(text("LifeText"), "5");
    EXPECT_EQ(text("TimerText"), "5/5");
    EXPECT_FALSE(life.runTimer);
    EXPECT_EQ(config().timer, 0);
}

TEST_F(LifeTest, TheCountdownShowsMinutesOnlyUnderAnHour) {
    Life& life = bar();
    config().life = 3;
    // The half second is cut, not rounded, or this would read 30:00.
    config().timer = 1799.5f;
    EXPECT_EQ(life.countdownText(), "29:59");
    config().lifeRecoveryHour = 1;
    // 3725 s is 3600 + 2 * 60 + 5.
    config().timer = 3725;
    EXPECT_EQ(life.countdownText(), "01:02:05");
}

TEST_F(LifeTest, AFirstStartShowsFullLives) {
    bar();
    EXPECT_EQ(config().life, 5);
    EXPECT_EQ(text("LifeText"), "5");
    EXPECT_EQ(text("TimerText"), "5/5");
    // The full count is stored at the start too, without waiting for a pause.
    EXPECT_EQ(game().settings().getInt(keys::string_life), 5);
}

// No usable moment means no time away: lives and timer keep their values, the countdown goes on,
// and the current moment replaces the bad text so that the next check has something to count from.
TEST_F(LifeTest, AnUnreadableOrMissingLeavingMomentCountsAsNow) {
    for (const char* stored : {"not a date", "13/45/2026 99:00:00 XM", ""}) {
        SCOPED_TRACE(stored);
        Life& life = bar();
        config().life = 3;
        config().timer = 600;
        config().exitDateTime = stored;
        EXPECT_TRUE(life.CheckRecoveryTime());
        EXPECT_EQ(config().life, 3);
        EXPECT_FLOAT_EQ(config().timer, 600);
        EXPECT_EQ(config().exitDateTime, ticks::usGeneral(kNow));
        game().world.destroy(life.gameObject());
        tg.runFrames(1);
    }
}

TEST_F(LifeTest, TheStoredStateComesBackWhenTheBarIsMade) {
    game().settings().setInt(keys::string_life, 2);
    game().settings().setFloat(keys::string_timer, 700);
    game().settings().setString(keys::string_exit_date_time, ticks::usGeneral(kNow - 100 * ticks::kPerSecond));
    // Cleared so that the 600 expected below can only come from the stored 700 less the 100 s
    // away.
    config().timer = 0;
    bar();
    tg.runFrames(1);
    EXPECT_EQ(config().life, 2);
    EXPECT_NEAR(config().timer, 600, 0.1);
}

TEST_F(LifeTest, LivesGainedSinceTheLastPauseAreNotLostOnTheNextMap) {
    // Paused with 2 lives ten minutes ago, then lives bought back to full on the map.
    game().settings().setInt(keys::string_life, 2);
    game().settings().setFloat(keys::string_timer, 300);
    game().settings().setString(keys::string_exit_date_time, ticks::usGeneral(kNow - 600 * ticks::kPerSecond));
    Life& first = bar();
    // 600 s away against a timer of 300 also leaves 1800 - (600 - 300) = 1500 s on the new
    // countdown.
    EXPECT_EQ(config().life, 3);  // the stored state settled once: 2 lives, one more after 300 s
    // Stops at the maximum of 5, although 3 + 5 is more.
    AddLife(game(), 5);
    tg.runFrames(1);
    EXPECT_EQ(config().timer, 0);
    game().world.destroy(first.gameObject());
    tg.runFrames(1);
    // The settings were written with 2 lives; settling them a second time here would take back the
    // lives just added.
    bar();  // the map again, after a level
    tg.runFrames(1);
    EXPECT_EQ(config().life, 5);
}

TEST_F(LifeTest, PausingSavesTheLivesAndSchedulesTheFullLivesNotification) {
    struct Case {
        int life;
        float timer;
        int delay;
    };
    // The delay is the running timer plus 1800 s for each further missing life: with 2 lives, 300
    // + 2 * 1800 = 3900. Full lives use a fixed 82800 s, and 299.7 is cut to 299.
    for (const Case& c : {Case{4, 300, 300}, Case{2, 300, 3900}, Case{5, 0, 82800}, Case{4, 299.7f, 299}}) {
        SCOPED_TRACE(c.life);
        config().life = c.life;
        config().timer = c.timer;
        game().applicationPause(true);
        auto& sent = dynamic_cast<RecordingNotifications&>(game().notifications());
        // Still one on the later rounds, which pause again without resuming, so each pause
        // replaces the earlier notification.
        ASSERT_EQ(sent.pending.size(), 1u);
        const LocalNotification& n = sent.pending[0];
        EXPECT_EQ(n.delaySeconds, c.delay);
        EXPECT_EQ(n.text, "You got full lifes");
        EXPECT_EQ(n.title, game().device().appName());
        EXPECT_EQ(n.smallIcon, "message");
        EXPECT_FLOAT_EQ(n.iconGreen, 0.6f);
        EXPECT_EQ(game().settings().getInt(keys::string_life), c.life);
        EXPECT_FLOAT_EQ(game().settings().getFloat(keys::string_timer), c.timer);
        EXPECT_EQ(game().settings().getString(keys::string_exit_date_time), ticks::usGeneral(kNow));
    }
}

TEST_F(LifeTest, ResumingCancelsTheNotificationAndSettlesTheTimeAwayOnTheMap) {
    Life& life = bar();
    config().life = 3;
    config().timer = 600;
    game().applicationPause(true);
    parts().calendar->ticks = kNow + 1000 * ticks::kPerSecond;
    game().applicationPause(false);
    auto& sent = dynamic_cast<RecordingNotifications&>(game().notifications());
    EXPECT_TRUE(sent.pending.empty());
    // Resuming only stops the countdown; the time away is settled on the next frame, as 1800 -
    // (1000 - 600) = 1400.
    EXPECT_FALSE(life.runTimer);
    tg.runFrames(1);
    EXPECT_EQ(config().life, 4);
    EXPECT_NEAR(config().timer, 1400, 0.1);
}

TEST_F(LifeTest, UsingALifeStampsTheLeavingMomentAndStopsAtZero) {
    bar();
    config().life = 1;
    ReduceLife(game(), 1);
    EXPECT_EQ(config().life, 0);
    EXPECT_EQ(config().exitDateTime, ticks::usGeneral(kNow));
    EXPECT_EQ(text("LifeText"), "0");
    ReduceLife(game(), 1);
    EXPECT_EQ(config().life, 0);
    // Nine lives on top of none stop at the maximum of 5.
    AddLife(game(), 9);
    EXPECT_EQ(config().life, 5);
}

}  // namespace
}  // namespace cc::test
