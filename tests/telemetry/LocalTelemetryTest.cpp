// The local analytics, usage-analytics and attribution stand-ins: what they write to the data
// folder, in what form, and the limit on how large a log file grows.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/local/JsonLineFile.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalAttribution.h"
#include "platform/null/ManualCalendar.h"
#include "platform/null/MemoryFileStore.h"

namespace cc::test {
namespace {

using Json = nlohmann::json;

TEST(JsonLineFileTest, TimeTextIsTheRoundTripFormOfTheCalendarMoment) {
    ManualCalendar c;
    EXPECT_EQ(JsonLineFile::timeText(c), "2026-12-18T12:00:00.0000000+00:00");
    c.ticks = 0;
    c.offsetMinutes = -330;
    EXPECT_EQ(JsonLineFile::timeText(c), "0001-01-01T00:00:00.0000000-05:30");
    c.ticks = 630822816000000000LL + 12345678;  // 2000-01-01 plus 1.2345678 s
    c.offsetMinutes = 60;
    EXPECT_EQ(JsonLineFile::timeText(c), "2000-01-01T00:00:01.2345678+01:00");
    // January's 31 days plus 28 more make 59, so day 59 counted from 1 January 2000 is 29
    // February.
    c.ticks = 630822816000000000LL + 59 * 864000000000LL;  // a leap day
    EXPECT_EQ(JsonLineFile::timeText(c), "2000-02-29T00:00:00.0000000+01:00");
}

TEST(JsonLineFileTest, AFullFileMovesToTheOlderNameAndTheLogGoesOn) {
    MemoryFileStore files;
    // 91 bytes with the newline. Each appended line is 7 characters plus its newline, so the first
    // brings the file to 99 and the second would bring it to 107.
    files.write("log.jsonl", std::string(90, 'x') + "\n");
    JsonLineFile log(files, "log.jsonl", 100);
    EXPECT_TRUE(log.append("{\"a\":1}"));  // 91 + 8 fits
    EXPECT_TRUE(log.append("{\"b\":2}"));  // would pass 100: rotates first
    EXPECT_EQ(files.read("log.jsonl"), "{\"b\":2}\n");
    EXPECT_EQ(files.read("log.jsonl.1"), std::string(90, 'x') + "\n{\"a\":1}\n");
}

TEST(LocalAnalyticsTest, LinesCarryTypedParametersAndNothingIsWrittenBeforeTheCheckOrWhileCollectionIsOff) {
    MemoryFileStore files;
    ManualCalendar calendar;
    LocalAnalyticsOptions o;
    o.checkDelay = std::chrono::milliseconds(0);
    LocalAnalytics a(files, calendar, o);
    a.logEvent("early", {});
    EXPECT_FALSE(files.exists("analytics.jsonl"));
    // Atomic, so the wait below also holds if the callback comes on another thread. The wait has
    // no time limit: a check that never called back would hang the test here.
    std::atomic<bool> checked{false};
    a.checkAndFixDependencies([&](DependencyStatus s) {
        EXPECT_EQ(s, DependencyStatus::Available);
        checked = true;
    });
    while (!checked) std::this_thread::yield();
    a.setUserProperty("Current_Level", "12");
    // The space after \xff matters: a hex escape takes in every hex digit that follows, and the b
    // of "byte" is one.
    a.logEvent("mixed", {{"t", std::string("bad \xff byte")}, {"i", std::int64_t{-4}}, {"f", 0.5}});
    a.setCollectionEnabled(false);
    a.logEvent("dropped", {});
    // Json::parse throws on anything after the first value, so parsing the whole file also proves
    // that "early" and "dropped" left no line.
    const Json line = Json::parse(files.read("analytics.jsonl").value());
    EXPECT_EQ(line["event"], "mixed");
    EXPECT_EQ(line["parameters"][0]["type"], "text");
    EXPECT_EQ(line["parameters"][0]["value"], "bad \xEF\xBF\xBD byte");  // kept, with the bad byte replaced
    EXPECT_EQ(line["parameters"][1], (Json{{"name", "i"}, {"type", "integer"}, {"value", -4}}));
    EXPECT_EQ(line["parameters"][2], (Json{{"name", "f"}, {"type", "float"}, {"value", 0.5}}));
    EXPECT_EQ(line["user_properties"], (Json{{"Current_Level", "12"}}));
}

TEST(LocalAttributionTest, RecordsItsSettingsAtInitialiseAndEventsOnlyAfterIt) {
    MemoryFileStore files;
    ManualCalendar calendar;
    LocalAttribution a(files, calendar);
    a.trackEvent("too early");
    a.setLogLevel("Verbose");
    a.setAppIdentifier("app-token");
    a.setRetrieveAttribution(true);
    a.setLimitAdTracking(false);
    a.setPartnerName("true");  // a text, whatever it reads like
    a.initialize();
    a.trackEvent("Game Map");
    const std::string text = files.read("attribution.jsonl").value();
    const std::size_t nl = text.find('\n');
    const Json init = Json::parse(text.substr(0, nl));
    // A plain Json object keeps its keys sorted, so the dump is alphabetical whatever the order of
    // the setters. Comparing text also tells the flag true from the partner name "true".
    EXPECT_EQ(init["initialize"].dump(),
              R"({"appIdentifier":"app-token","limitAdTracking":false,"logLevel":"Verbose","partnerName":"true","retrieveAttribution":true})");
    EXPECT_EQ(Json::parse(text.substr(nl + 1))["event"], "Game Map");
    // One line for the settings and one for "Game Map"; the event tracked before initialize left
    // none.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

}  // namespace
}  // namespace cc::test
