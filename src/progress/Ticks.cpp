/*
 * Converts tick counts to and from text, with CivilTime as the meeting point for the date forms.
 * The writers roundTrip and usGeneral split a count with toCivil; their parsers fill a CivilTime
 * field by field, pass it through valid and only then call fromCivil. That order matters because
 * the day arithmetic looks months up in a table without a range check. The reading helpers advance
 * one shared position, so their calls must follow the order of the text. A parser that meets bad
 * input returns nullopt.
 */
#include "progress/Ticks.h"

#include <charconv>
#include <cstdio>

namespace cc::ticks {

namespace {

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must already be 1..12, since it indexes the table directly.
int daysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : days[m - 1];
}

// Days since 0001-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(int y, int m, int d) {
    // Leap days are counted over completed years only. For 2024-03-01, yy is 2023, so 738395 + 505
    // - 20 + 5 = 738885 days; January and February add 31 + 29, and the first of the month adds 0,
    // giving 738945.
    const std::int64_t yy = y - 1;
    std::int64_t days = yy * 365 + yy / 4 - yy / 100 + yy / 400;
    for (int i = 1; i < m; ++i) days += daysInMonth(y, i);
    return days + d - 1;
}

// Reads an unsigned decimal of exactly `digits` digits (0: one or more) at `pos`.
bool readNumber(std::string_view s, std::size_t& pos, int digits, int& out) {
    const std::size_t start = pos;
    std::int64_t v = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && (digits == 0 || pos - start < std::size_t(digits))) {
        v = v * 10 + (s[pos] - '0');
        // Checked at each digit, so a long run of digits stops well before overflow and the result
        // fits an int. On failure `out` is untouched, though `pos` may have moved.
        if (v > 99999999) return false;
        ++pos;
    }
    if (pos == start || (digits && pos - start != std::size_t(digits))) return false;
    out = static_cast<int>(v);
    return true;
}

bool expect(std::string_view s, std::size_t& pos, char c) {
    if (pos >= s.size() || s[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

bool valid(const CivilTime& t) {
    // The month is tested before the day because daysInMonth is called with it, and && stops at
    // the first failure.
    return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
           t.day <= daysInMonth(t.year, t.month) && t.hour >= 0 && t.hour < 24 && t.minute >= 0 &&
           t.minute < 60 && t.second >= 0 && t.second < 60 && t.fraction >= 0 && t.fraction < kPerSecond;
}

std::int64_t fromCivil(const CivilTime& t) {
    return daysFromCivil(t.year, t.month, t.day) * kPerDay + t.hour * kPerHour + t.minute * kPerMinute +
           t.second * kPerSecond + t.fraction;
}

CivilTime toCivil(std::int64_t ticks) {
    // A stored count outside the calendar (a damaged or edited setting) shows as its nearest end.
    if (ticks < 0) ticks = 0;
    if (ticks > kLastTick) ticks = kLastTick;
    std::int64_t days = ticks / kPerDay;
    std::int64_t rest = ticks % kPerDay;
    CivilTime t;
    // Whole 400-year cycles first, then years one by one (at most 400 steps).
    t.year = 1 + static_cast<int>(days / 146097) * 400;
    // 400 years hold 400 × 365 + 97 leap days = 146097. The leap pattern repeats with that cycle,
    // so the remainder can be walked from the new t.year.
    days %= 146097;
    while (days >= (leap(t.year) ? 366 : 365)) {
        days -= leap(t.year) ? 366 : 365;
        ++t.year;
    }
    t.month = 1;
    while (days >= daysInMonth(t.year, t.month)) {
        days -= daysInMonth(t.year, t.month);
        ++t.month;
    }
    // What is left counts from zero within the month, so 0 is the 1st.
    t.day = static_cast<int>(days) + 1;
    t.hour = static_cast<int>(rest / kPerHour);
    rest %= kPerHour;
    t.minute = static_cast<int>(rest / kPerMinute);
    rest %= kPerMinute;
    t.second = static_cast<int>(rest / kPerSecond);
    t.fraction = rest % kPerSecond;
    return t;
}

std::string toText(std::int64_t ticks) { return std::to_string(ticks); }

std::optional<std::int64_t> parseText(std::string_view text) {
    std::int64_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it can't use, so the end test rejects "12x"; a
    // number too large for 64 bits sets ec. A leading minus is accepted, and toCivil later clamps
    // such a count to 0.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

std::string roundTrip(std::int64_t localTicks, int offsetMinutes) {
    const CivilTime t = toCivil(localTicks);
    // The sign is printed separately, so the division works on the positive size: -90 becomes
    // "-01:30".
    const int off = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%c%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second, static_cast<long long>(t.fraction), offsetMinutes < 0 ? '-' : '+',
                  off / 60, off % 60);
    return buf;
}

std::optional<std::int64_t> parseRoundTrip(std::string_view s, int localOffsetMinutes) {
    CivilTime t;
    std::size_t p = 0;
    if (!readNumber(s, p, 4, t.year) || !expect(s, p, '-') || !readNumber(s, p, 2, t.month) ||
        !expect(s, p, '-') || !readNumber(s, p, 2, t.day) || !expect(s, p, 'T') ||
        !readNumber(s, p, 2, t.hour) || !expect(s, p, ':') || !readNumber(s, p, 2, t.minute) ||
        !expect(s, p, ':') || !readNumber(s, p, 2, t.second))
        return std::nullopt;
    if (p < s.size() && s[p] == '.') {
        ++p;
        std::int64_t frac = 0;
        int n = 0;
        while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
            // Digits past the seventh are finer than a tick: they are dropped without rounding,
            // but still consumed so that the zone can follow.
            if (n < 7) frac = frac * 10 + (s[p] - '0');
            ++n;
            ++p;
        }
        if (n == 0) return std::nullopt;
        // Short fractions are padded to seven digits, so ".5" becomes 5000000 ticks.
        for (; n < 7; ++n) frac *= 10;
        t.fraction = frac;
    }
    if (!valid(t)) return std::nullopt;
    std::int64_t ticks = fromCivil(t);
    if (p == s.size()) return ticks;  // no zone: already local
    int writtenOffset = 0;
    if (s[p] == 'Z') {
        ++p;
    } else if (s[p] == '+' || s[p] == '-') {
        const int sign = s[p] == '-' ? -1 : 1;
        ++p;
        int hh = 0, mm = 0;
        if (!readNumber(s, p, 2, hh) || !expect(s, p, ':') || !readNumber(s, p, 2, mm) || hh > 14 || mm > 59)
            return std::nullopt;
        writtenOffset = sign * (hh * 60 + mm);
    } else {
        return std::nullopt;
    }
    if (p != s.size()) return std::nullopt;
    // Going through UTC reduces to the difference of the offsets: a text written at +01:00 and
    // read at +03:00 gains 180 - 60 = 120 minutes.
    ticks += static_cast<std::int64_t>(localOffsetMinutes - writtenOffset) * kPerMinute;
    if (ticks < 0 || ticks > kLastTick) return std::nullopt;  // moved past either end of the calendar
    return ticks;
}

std::string usGeneral(std::int64_t ticks) {
    const CivilTime t = toCivil(ticks);
    // Hours 0 and 12 both show as 12, and 13 shows as 1; AM or PM tells them apart.
    const int h12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", t.month, t.day, t.year, h12, t.minute, t.second,
                  t.hour < 12 ? "AM" : "PM");
    return buf;
}

std::optional<std::int64_t> parseUsGeneral(std::string_view s) {
    CivilTime t;
    std::size_t p = 0;
    int h12 = 0;
    // Month, day, year and hour take one or more digits, so padded text is read too, while minute
    // and second need exactly two. The form carries no fraction, so the result falls on a whole
    // second.
    if (!readNumber(s, p, 0, t.month) || !expect(s, p, '/') || !readNumber(s, p, 0, t.day) ||
        !expect(s, p, '/') || !readNumber(s, p, 0, t.year) || !expect(s, p, ' ') || !readNumber(s, p, 0, h12) ||
        !expect(s, p, ':') || !readNumber(s, p, 2, t.minute) || !expect(s, p, ':') ||
        !readNumber(s, p, 2, t.second) || !expect(s, p, ' '))
        return std::nullopt;
    const std::string_view ampm = s.substr(p);
    if (h12 < 1 || h12 > 12) return std::nullopt;
    // 12 % 12 is 0, which makes 12 AM hour 0 and 12 PM hour 12.
    if (ampm == "AM") t.hour = h12 % 12;
    else if (ampm == "PM") t.hour = h12 % 12 + 12;
    else return std::nullopt;
    if (!valid(t)) return std::nullopt;
    return fromCivil(t);
}

}  // namespace cc::ticks
