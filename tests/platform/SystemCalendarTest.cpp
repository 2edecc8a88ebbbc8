// The system calendar: local ticks agree with the C library's local time, and the UTC offset
// follows the time zone.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/desktop/SystemCalendar.h"

namespace cc {
namespace {

class TimeZone {
public:
    explicit TimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) saved_ = old, had_ = true;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~TimeZone() {
        if (had_) ::setenv("TZ", saved_.c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::string saved_;
    bool had_ = false;
};

TEST(SystemCalendarTest, TicksAreLocalTimeSinceYearOne) {
    for (auto [tz, minutes] : {std::pair{"UTC0", 0}, {"<+0530>-5:30", 330}, {"<-03>3", -180}}) {
        SCOPED_TRACE(tz);
        TimeZone zone(tz);
        SystemCalendar cal;
        EXPECT_EQ(cal.utcOffsetMinutes(), minutes);
        const std::time_t before = std::time(nullptr);
        const std::int64_t ticks = cal.nowTicks();
        const std::int64_t expected =
            SystemCalendar::kUnixEpochTicks + (static_cast<std::int64_t>(before) + minutes * 60LL) * 10'000'000LL;
        EXPECT_GE(ticks, expected);
        EXPECT_LT(ticks, expected + 2 * 10'000'000LL);
    }
    // 2026-12-18 12:00:00 (a Friday) is 639331920000000000 ticks.
    EXPECT_EQ(SystemCalendar::kUnixEpochTicks + 1797595200LL * 10'000'000LL, 639331920000000000LL);
}

}  // namespace
}  // namespace cc
