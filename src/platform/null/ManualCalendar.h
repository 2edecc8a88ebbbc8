#pragma once
// A calendar that shows whatever moment it is set to: tests move it forward or back by hand.

#include "platform/Calendar.h"

namespace cc {

class ManualCalendar : public Calendar {
public:
    // 2026-12-18 12:00:00 local, a fixed default so headless runs repeat exactly.
    static constexpr std::int64_t kDefaultTicks = 639331920000000000LL;

    std::int64_t nowTicks() const override { return ticks; }
    int utcOffsetMinutes() const override { return offsetMinutes; }

    void advanceSeconds(double s) { ticks += static_cast<std::int64_t>(s * 1e7); }

    std::int64_t ticks = kDefaultTicks;
    int offsetMinutes = 0;
};

}  // namespace cc
