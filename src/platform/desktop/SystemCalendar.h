#pragma once
// The device's own clock and time zone: local time now in ticks (100-nanosecond units since
// 0001-01-01 00:00:00 local) and the local offset from UTC.

#include "platform/Calendar.h"

namespace cc {

class SystemCalendar : public Calendar {
public:
    // Ticks at 1970-01-01 00:00:00.
    static constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;

    std::int64_t nowTicks() const override;
    int utcOffsetMinutes() const override;
};

}  // namespace cc
