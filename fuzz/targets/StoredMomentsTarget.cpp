// Stored moments, as the stored settings hold them (any text may be there after a damaged or
// hand-edited settings file). The first two bytes choose the machine's offset from UTC; the rest
// is the text. Whatever a reader accepts must be a moment the calendar can show, and the writer's
// text of it must read back as the same moment.

#include "FuzzHarness.h"
#include "FuzzTargets.h"
#include "progress/Ticks.h"

namespace cc::fuzz {

namespace {

constexpr std::string_view kTarget = "stored_moments";

}  // namespace

int fuzzStoredMoments(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int offset = (data[0] | (data[1] << 8)) % (2 * 14 * 60 + 1) - 14 * 60;  // -14:00 .. +14:00
    const std::string_view t = text(data + 2, size - 2);
    const std::int64_t last = ticks::fromCivil({9999, 12, 31, 23, 59, 59, ticks::kPerSecond - 1});
    check(last == ticks::kLastTick, kTarget, "the last moment of the calendar is miscounted");

    if (const auto v = ticks::parseText(t)) {
        check(ticks::parseText(ticks::toText(*v)) == v, kTarget, "a tick count does not read back");
        check(ticks::valid(ticks::toCivil(*v)), kTarget, "a stored tick count gives an impossible date");
    }
    if (const auto v = ticks::parseRoundTrip(t, offset)) {
        check(*v >= 0 && *v <= last, kTarget, "a round-trip text reads as a moment outside the calendar");
        check(ticks::parseRoundTrip(ticks::roundTrip(*v, offset), offset) == v, kTarget,
              "a round-trip text does not read back as the same moment");
    }
    if (const auto v = ticks::parseUsGeneral(t)) {
        check(*v >= 0 && *v <= last, kTarget, "a general date text reads as a moment outside the calendar");
        check(ticks::parseUsGeneral(ticks::usGeneral(*v)) == v, kTarget,
              "a general date text does not read back as the same moment");
    }
    return 0;
}

}  // namespace cc::fuzz
