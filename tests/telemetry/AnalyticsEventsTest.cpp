// Analytics through the local analytics service: the JSON lines it writes in the data folder
// for a level start, a booster pack bought, the start-up purchase summary; the events and
// parameters of every operation; the dependency check's failure; the screen reports to the
// engine's usage analytics, the attribution service and "Open_Screen"; the attribution start.

#include <chrono>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "game/Game.h"
#include "platform/AnalyticsNames.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/null/NullPlatform.h"
#include "progress/GameData.h"
#include "progress/StoredSettingKeys.h"
#include "support/TestGame.h"
#include "telemetry/AnalyticsU.h"
#include "telemetry/AttributionSettings.h"
#include "telemetry/GameAnalytics.h"

namespace cc::test {
namespace {

using Json = nlohmann::json;

// A game whose analytics is the local service (its check answers on its own thread).
struct AnalyticsGame {
    // Swaps the null platform's analytics for the local service before the Game takes the
    // platform. From then on events land in analytics.jsonl, so tests built on this struct read
    // them with lines(), not through parts.analytics.
    explicit AnalyticsGame(DependencyStatus status = DependencyStatus::Available,
                           const std::function<void(NullPlatformParts&)>& beforeGame = {}) {
        Platform p = makeNullPlatform(&parts);
        LocalAnalyticsOptions o;
        o.status = status;
        o.checkDelay = std::chrono::milliseconds(1);
        p.analytics = std::make_unique<LocalAnalytics>(*parts.files, *parts.calendar, o);
        // Runs after the platform exists but before the Game does, so settings stored here are
        // already in place when the start-up code reads them.
        if (beforeGame) beforeGame(parts);
        EngineOptions eo;
        eo.resources = sourceResources();
        game = std::make_unique<Game>(std::move(p), std::move(eo));
    }
    // The check answers off the main loop, in real time: frames run until its answer has run.
    bool started() {
        // The limit is in real time because the answer comes from another thread; the game's clock
        // advances with each frame and says nothing about how long that thread has had.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Both halves matter: an answer still in the mailbox has not been handled, and an empty
        // mailbox may only mean that none has arrived yet. Remote settings are applied after a
        // failed check too, so this also returns true for an unavailable status.
        while (game->ads().mailbox().waiting() > 0 || !game->ads().remote().applied()) {
            if (std::chrono::steady_clock::now() > end) return false;
            game->frame(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Returns the logged lines in file order, all of them when no event is named. A file that does
    // not exist yet reads as empty text and gives an empty vector.
    std::vector<Json> lines(std::string_view event = {}) {
        std::vector<Json> out;
        const std::string text = parts.files->read("analytics.jsonl").value_or("");
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = text.find('\n', at);
            Json j = Json::parse(text.substr(at, end - at));
            if (event.empty() || j["event"] == event) out.push_back(std::move(j));
            // Steps over the newline to the next line's start. For two lines of "{}", each with
            // its newline, at goes 0, 3, 6 and the loop stops at the text's size.
            at = end + 1;
        }
        return out;
    }
    GameAnalytics& analytics() { return *game->gameAnalytics(); }

    NullPlatformParts parts;
    // Declared after parts, so it is destroyed first and parts outlives the game.
    std::unique_ptr<Game> game;
};

// The shape of one parameter in a logged line. The type string carries weight in comparisons:
// nlohmann::json treats 0 and 0.0 as equal, so only the type tells an integer parameter from a
// float one.
Json param(std::string name, std::string type, Json value) {
    return Json{{"name", std::move(name)}, {"type", std::move(type)}, {"value", std::move(value)}};
}

TEST(AnalyticsEventsTest, LevelStartLineNamesThePlayedLevelAndTheOpenedOneAsProperty) {
    AnalyticsGame g;
    ASSERT_TRUE(g.started());
    // The opened level (12) differs from the played one (7) on purpose, so a mix-up between the
    // event's parameters and the user property would show.
    g.game->gameData().SaveOpendedLevel(12);
    g.analytics().LevelStart(7);
    const auto lines = g.lines(analytics_names::kEventLevelStart);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["parameters"], Json::array({param("level_name", "text", "Level - 7"), param("level", "integer", 7)}));
    // The property follows the event: the next line carries it.
    g.analytics().LevelEndFail(7);
    EXPECT_EQ(g.lines("level_fail").at(0)["user_properties"]["Current_Level"], "12");
    EXPECT_EQ(lines[0]["time"], "2026-12-18T12:00:00.0000000+00:00");
}

TEST(AnalyticsEventsTest, BoosterPackOfThreeForHundredTwentyCoinsReportsValueOneNinetyEight) {
    AnalyticsGame g;
    ASSERT_TRUE(g.started());
    g.analytics().SpendVirtualCurrency("ROW_BREAKER", 3, "Coins", 120);
    g.analytics().Booster_Track("ROW_BREAKER", 1);
    const auto spend = g.lines(analytics_names::kEventSpendVirtualCurrency);
    ASSERT_EQ(spend.size(), 1u);
    // The 120 coins appear nowhere in the event; its value is 1.98. The comparison is exact, so
    // the number must be written such that it parses back to the double 1.98.
    EXPECT_EQ(spend[0]["parameters"],
              Json::array({param("item_name", "text", "ROW_BREAKER"), param("quantity", "integer", 3),
                           param("virtual_currency_name", "text", "Coins"), param("value", "float", 1.98)}));
    EXPECT_EQ(g.lines("Booster_Purchase").at(0)["parameters"],
              Json::array({param("BoosterName", "text", "ROW_BREAKER"), param("BoosterPack", "text", "Pack_1")}));
}

TEST(AnalyticsEventsTest, FirstRunStoresAPurchaseCountOfZeroAndReportsTheSummary) {
    AnalyticsGame g;
    // Building the game does not store the count yet. The key appears only once frames have run
    // and the check's answer has been handled.
    EXPECT_FALSE(g.game->settings().hasKey(keys::InApp_PurchaseCount));
    ASSERT_TRUE(g.started());
    EXPECT_TRUE(g.game->settings().hasKey(keys::InApp_PurchaseCount));
    // The fallback of -1 keeps a missing key from passing as a stored zero.
    EXPECT_EQ(g.game->settings().getInt(keys::InApp_PurchaseCount, -1), 0);
    const auto summary = g.lines("Purchase_Data");
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0]["parameters"],
              Json::array({param("Purchased_Count", "integer", 0), param("IAP_Spend_Value", "float", 0.0)}));
    // Here the properties are already on the summary's own line, unlike Current_Level, which shows
    // up one event later. Comparing the whole object also proves that no other property is set by
    // then.
    EXPECT_EQ(summary[0]["user_properties"], (Json{{"IAP_Spend_Value", "0"}, {"Purchase_Count", "0"}}));
}

TEST(AnalyticsEventsTest, ALaterStartReportsTheStoredPurchases) {
    AnalyticsGame g(DependencyStatus::Available, [](NullPlatformParts& parts) {
        parts.settings->setInt(keys::InApp_PurchaseCount, 2);
        parts.settings->setFloat(keys::InApp_PurchaseValue, 5.98f);
    });
    ASSERT_TRUE(g.started());
    const auto summary = g.lines("Purchase_Data");
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(summary[0]["parameters"][0], param("Purchased_Count", "integer", 2));
    // The setting was stored as the float 5.98f, which widened to double is slightly off 5.98. The
    // match therefore needs the value to be logged as the short decimal.
    EXPECT_EQ(summary[0]["parameters"][1], param("IAP_Spend_Value", "float", 5.98));
    EXPECT_EQ(summary[0]["user_properties"]["IAP_Spend_Value"], "5.98");
}

TEST(AnalyticsEventsTest, EveryOperationSendsItsEventAndParameters) {
    TestGame tg;
    tg.runFrames(2);  // the headless service answers at once
    GameAnalytics& a = *tg->gameAnalytics();
    ASSERT_TRUE(a.isChecked);
    RecordingAnalytics& rec = *tg.parts.analytics;
    // Drops what start-up has already reported, so that the list below holds only the events of
    // the calls that follow.
    rec.events.clear();
    // Sends two events, level_end and then post_score, which is why the six calls here give seven
    // expected entries.
    a.LevelEnd(9, 4500);
    a.ExtraMovesTrack(9);
    a.BoosterUsed("BEGIN_FIVE_MOVES", 9);
    a.DayRewardBonus(3);
    a.Completed_10_Level();
    a.TrackData("Shop Menu");
    using P = std::vector<std::pair<std::string, AnalyticsValue>>;
    struct Expected {
        std::string event;
        P params;
    };
    const std::vector<Expected> expected{
        {"level_end", {{"level_name", "Level - 9"}, {"level", std::int64_t{9}}, {"score", std::int64_t{4500}}}},
        {"post_score", {{"level", std::int64_t{9}}, {"score", std::int64_t{4500}}}},
        {"Used_Extra_5_Moves", {{"level_name", "Level - 9"}, {"level", std::int64_t{9}}}},
        {"Boosters_Consumed", {{"BoosterName", "BEGIN_FIVE_MOVES"}, {"Level_BoosterUsed", "Level_9 - BEGIN_FIVE_MOVES"}}},
        {"Daily_Bonus", {{"Claimed_Day", std::int64_t{3}}}},
        {"Completed_10_Levels", {{"level_name", "Level - 10"}}},
        {"Open_Screen", {{"Screen_Name", "Shop Menu"}}},
    };
    // Has to be an ASSERT: the loop indexes rec.events by the expected list's size.
    ASSERT_EQ(rec.events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].event);
        EXPECT_EQ(rec.events[i].name, expected[i].event);
        P got;
        // Name and value are compared as pairs in order, and the value's held type counts too: an
        // integer 9 does not equal the text "9". Hence the explicit std::int64_t in the expected
        // list.
        for (const auto& p : rec.events[i].parameters) got.emplace_back(p.name, p.value);
        EXPECT_EQ(got, expected[i].params);
    }
}

TEST(AnalyticsEventsTest, UnavailableDependenciesDropEventsButScreensStillReachUsageAndAttribution) {
    AnalyticsGame g(DependencyStatus::UnavailableUpdateRequired);
    ASSERT_TRUE(g.started());
    EXPECT_FALSE(g.analytics().isChecked);
    EXPECT_TRUE(g.parts.log->contains("Could not resolve all analytics dependencies: UnavailableUpdateRequired"));
    EXPECT_TRUE(g.game->ads().remote().applied());  // the remote settings start all the same
    // The purchase count is stored even though the check failed; only the summary event is
    // missing, as the empty log below shows.
    EXPECT_EQ(g.game->settings().getInt(keys::InApp_PurchaseCount, -1), 0);
    g.analytics().LevelStart(3);
    g.game->analytics()->ChangeScreen("Game Map");
    EXPECT_TRUE(g.lines().empty());
    // One ChangeScreen call reaches usage analytics twice but attribution once, hence the repeated
    // name here and the single one below.
    EXPECT_EQ(g.parts.usageAnalytics->events, (std::vector<std::string>{"Game Map", "Game Map"}));
    EXPECT_EQ(g.parts.attribution->events, std::vector<std::string>{"Game Map"});
}

TEST(AnalyticsEventsTest, ScreenReportGoesToUsageAnalyticsAttributionAndOpenScreen) {
    TestGame tg;
    tg.runFrames(2);
    ASSERT_NE(tg->analytics(), nullptr);  // the popup machinery's reports are the analytics'
    tg->analytics()->ChangeScreen("Life Menu");
    tg->analyticsU()->TrackData("InApp_Pack_2 Clicked");
    // ChangeScreen accounts for the first two entries and TrackData for one. Attribution gets one
    // from each call, and so does Open_Screen, which makes two events there.
    EXPECT_EQ(tg.parts.usageAnalytics->events,
              (std::vector<std::string>{"Life Menu", "Life Menu", "InApp_Pack_2 Clicked"}));
    EXPECT_EQ(tg.parts.attribution->events, (std::vector<std::string>{"Life Menu", "InApp_Pack_2 Clicked"}));
    const auto open = tg.parts.analytics->named("Open_Screen");
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(std::get<std::string>(open[1].parameters.at(0).value), "InApp_Pack_2 Clicked");
}

TEST(AnalyticsEventsTest, InterstitialCountGoesToTheAdFrequencyProperty) {
    TestGame tg;
    tg.runFrames(2);
    tg->gameAnalytics()->AdFrequency(4);
    // The count is passed as an integer but kept as text, as user properties are.
    EXPECT_EQ(tg.parts.analytics->userProperties["Ad_Frequency"], "4");
}

TEST(AnalyticsEventsTest, AttributionGetsItsSettingsInOrderWithTheIdentifierForTheDevice) {
    struct Case {
        std::string kindle, android, editor;
        bool kindleDevice;
        std::string chosen;
    };
    // The Kindle identifier is chosen only on a Kindle device and only when it is not empty; next
    // comes the Android one, and the editor's is the last resort. In the third case the device is
    // a Kindle with an empty identifier, so "A" is chosen.
    for (const Case& c : {Case{"K", "A", "E", true, "K"}, Case{"K", "A", "E", false, "A"}, Case{"", "A", "E", true, "A"},
                          Case{"", "", "E", true, "E"}}) {
        SCOPED_TRACE(c.chosen);
        TestGame tg;
        AttributionSettings s;
        s.kindleId = c.kindle;
        s.androidId = c.android;
        s.editorId = c.editor;
        s.kindleDevice = c.kindleDevice;
        s.partnerName = "Partner";
        s.logLevel = "Verbose";
        s.retrieveAttribution = true;
        // Forgets any calls recorded while the game was being built, leaving just those of
        // StartAttribution.
        tg.parts.attribution->calls.clear();
        tg->analyticsU()->StartAttribution(s);
        // Comparing the whole list fixes the order as well as the content: each setting has to be
        // made before "initialize". The test never sets limitAdTracking, so its false is the
        // default.
        EXPECT_EQ(tg.parts.attribution->calls,
                  (std::vector<std::string>{"logLevel=Verbose", "appIdentifier=" + c.chosen, "retrieveAttribution=true",
                                            "limitAdTracking=false", "partnerName=Partner", "initialize"}));
    }
}

}  // namespace
}  // namespace cc::test
