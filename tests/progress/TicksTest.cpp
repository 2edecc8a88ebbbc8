// Stored moments: ticks, the round-trip form and the US general form, and unreadable texts.

#include <gtest/gtest.h>

#include "progress/Ticks.h"

namespace cc {
namespace {

TEST(TicksTest, CivilDatesRoundTripThroughTicks) {
    // Calendar edges: the first day that counts, 29 February in 2000 (a leap year, divisible by
    // 400), the day after 28 February in 1900 (not one), and day 366 of 2024.
    const ticks::CivilTime cases[] = {
        {1, 1, 1, 0, 0, 0, 0},        {2026, 12, 18, 1, 56, 57, 0}, {2000, 2, 29, 23, 59, 59, 9999999},
        {1900, 3, 1, 12, 0, 0, 0},    {9999, 12, 31, 23, 59, 59, 0}, {2024, 12, 31, 0, 0, 0, 1},
    };
    // A round trip alone would still pass if both directions shared the same error, so the fixed
    // values below pin the scale: 739967.5 days of 864000000000 ticks.
    for (const auto& c : cases) EXPECT_EQ(ticks::toCivil(ticks::fromCivil(c)), c) << c.year;
    // A known value: 2026-12-18 12:00 local.
    EXPECT_EQ(ticks::fromCivil({2026, 12, 18, 12, 0, 0, 0}), 639331920000000000LL);
    EXPECT_EQ(ticks::fromCivil({1, 1, 2, 0, 0, 0, 0}), ticks::kPerDay);
}

TEST(TicksTest, TextForms) {
    // The last field counts ticks within the second, 10000000 to a second, hence the seven
    // decimals in the text.
    const std::int64_t t = ticks::fromCivil({2026, 12, 18, 1, 56, 57, 1234567});
    EXPECT_EQ(ticks::roundTrip(t, 0), "2026-12-18T01:56:57.1234567+00:00");
    // The offset is in minutes and only labels the text; the clock digits stay those of t.
    EXPECT_EQ(ticks::roundTrip(t, -300), "2026-12-18T01:56:57.1234567-05:00");
    EXPECT_EQ(ticks::parseRoundTrip("2026-12-18T01:56:57.1234567+00:00", 0), t);
    // Written at +01:00, read on a machine at +00:00: one hour earlier in local time.
    EXPECT_EQ(ticks::parseRoundTrip("2026-12-18T02:56:57.1234567+01:00", 0), t);
    EXPECT_EQ(ticks::usGeneral(ticks::fromCivil({2026, 12, 18, 1, 56, 57, 0})), "12/18/2026 1:56:57 AM");
    EXPECT_EQ(ticks::usGeneral(ticks::fromCivil({2026, 1, 5, 13, 5, 0, 0})), "1/5/2026 1:05:00 PM");
    // Hour 0 is written as 12 AM, and the year is padded to four digits while month and day are
    // not.
    EXPECT_EQ(ticks::usGeneral(0), "1/1/0001 12:00:00 AM");
    EXPECT_EQ(ticks::parseUsGeneral("12/18/2026 12:30:00 PM"), ticks::fromCivil({2026, 12, 18, 12, 30, 0, 0}));
    EXPECT_EQ(ticks::parseUsGeneral("1/1/0001 12:00:00 AM"), 0);
    EXPECT_EQ(ticks::toText(639331920000000000LL), "639331920000000000");
    EXPECT_EQ(ticks::parseText("639331920000000000"), 639331920000000000LL);
}

TEST(TicksTest, UnreadableTextsAreNotSet) {
    // Besides broken shapes, these hold values out of range: month 13, 30 February, and hour 0,
    // which a 12-hour clock does not have.
    for (const char* bad : {"", "abc", "12/18/2026", "13/1/2026 1:00:00 AM", "2/30/2026 1:00:00 AM",
                            "12/18/2026 0:00:00 AM", "12/18/2026 1:00:00 XM", "12/18/2026 1:00:00 AM junk"})
        EXPECT_FALSE(ticks::parseUsGeneral(bad)) << bad;
    for (const char* bad : {"", "2026-12-18", "2026-13-18T01:00:00+00:00", "2026-12-18T01:00:00+0100",
                            "2026-12-18T01:00:00.+00:00", "2026-12-18T01:00:00Zjunk"})
        EXPECT_FALSE(ticks::parseRoundTrip(bad, 0)) << bad;
    // The last text has twenty digits, more than a signed 64-bit number can hold.
    for (const char* bad : {"", "12a", " 12", "99999999999999999999"}) EXPECT_FALSE(ticks::parseText(bad)) << bad;
}

}  // namespace
}  // namespace cc
