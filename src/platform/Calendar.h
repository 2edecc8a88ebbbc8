#pragma once
// The calendar: the current local date and time, for moments that outlive a run (lives, daily
// rewards, the free spin, the rating offer). Never used for timing inside a frame.

#include <cstdint>

namespace cc {

class Calendar {
public:
    virtual ~Calendar() = default;
    // Local time now, in ticks: 100-nanosecond units since 0001-01-01 00:00:00.
    virtual std::int64_t nowTicks() const = 0;
    // The local offset from UTC now, in minutes (for round-trip date-time texts).
    virtual int utcOffsetMinutes() const = 0;
};

}  // namespace cc
