/*
 * Gives local time in 100 ns ticks and the UTC offset in minutes, both using the offset
 * localtime_r reports for that moment, daylight saving included.
 */
#include "platform/desktop/SystemCalendar.h"

#include <chrono>
#include <ctime>

namespace cc {

namespace {
long offsetSeconds(std::time_t at) {
    std::tm local{};
    localtime_r(&at, &local);
    return local.tm_gmtoff;
}
}  // namespace

std::int64_t SystemCalendar::nowTicks() const {
    const auto now = std::chrono::system_clock::now();
    const auto units = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
    const long offset = offsetSeconds(std::chrono::system_clock::to_time_t(now));
    // The offset is in seconds: 3600 adds 36,000,000,000 ticks, one hour.
    return kUnixEpochTicks + static_cast<std::int64_t>(units) + static_cast<std::int64_t>(offset) * 10'000'000LL;
}

int SystemCalendar::utcOffsetMinutes() const {
    return static_cast<int>(offsetSeconds(std::time(nullptr)) / 60);
}

}  // namespace cc
