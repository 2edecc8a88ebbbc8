#pragma once
// Moments as the game stores them: ticks (100-nanosecond units since 0001-01-01 00:00:00 local
// time, written as decimal text), the round-trip form "O" (2026-12-18T01:56:57.1234567+00:00) and
// the US-English general date-and-time form (12/18/2026 1:56:57 AM). The one place they are
// converted; every reader treats an unreadable text as "not set" instead of failing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cc::ticks {

constexpr std::int64_t kPerSecond = 10'000'000;
constexpr std::int64_t kPerMinute = 60 * kPerSecond;
constexpr std::int64_t kPerHour = 60 * kPerMinute;
constexpr std::int64_t kPerDay = 24 * kPerHour;
// 9999-12-31 23:59:59.9999999, the last moment of the calendar.
constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;

struct CivilTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;  // ticks within the second, 0..9'999'999
    friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

// False for dates outside 0001-01-01 .. 9999-12-31 or impossible fields.
bool valid(const CivilTime& t);
std::int64_t fromCivil(const CivilTime& t);
CivilTime toCivil(std::int64_t ticks);

// Decimal text of a tick count, and back (nullopt unless the whole text is a number).
std::string toText(std::int64_t ticks);
std::optional<std::int64_t> parseText(std::string_view text);

// "O": local ticks with the local offset from UTC, e.g. 2026-12-18T01:56:57.0000000+01:00.
std::string roundTrip(std::int64_t localTicks, int utcOffsetMinutes);
// Reads an "O" text back as local ticks of a machine whose offset is `utcOffsetMinutes`
// (a text written under another offset is converted, as the platform's parser does).
std::optional<std::int64_t> parseRoundTrip(std::string_view text, int utcOffsetMinutes);

// US-English general form: month/day/year hour:minute:second AM|PM, 12-hour clock, no padding
// of month, day or hour ("1/1/0001 12:00:00 AM" is the earliest moment).
std::string usGeneral(std::int64_t ticks);
std::optional<std::int64_t> parseUsGeneral(std::string_view text);

}  // namespace cc::ticks
