/*
 * Keeps a running byte count of one log file, so that append can decide on a move to the older
 * name without asking the store for the size. The constructor takes the count from the content
 * found, append adds to it after a successful write and sets it to 0 after a successful move.
 * timeText stands apart from the file: it turns a tick count into date-time text by integer
 * arithmetic.
 */
#include "platform/local/JsonLineFile.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Calendar.h"
#include "platform/FileStore.h"

namespace cc {

JsonLineFile::JsonLineFile(FileStore& files, std::string name, std::size_t limitBytes)
    : files_(files), name_(std::move(name)), limit_(limitBytes) {
    auto existing = files_.read(name_);
    if (!existing) return;
    size_ = existing->size();
    if (!existing->empty() && existing->back() != '\n') {
        // rfind gives npos when there is no newline, and npos + 1 wraps to 0. For "a\nbc" the
        // newline is at 1, so whole is 2 and "a\n" stays.
        const std::size_t whole = existing->rfind('\n') + 1;  // 0 when no line is whole
        if (files_.write(name_, std::string_view(*existing).substr(0, whole))) size_ = whole;
    }
}

std::vector<std::string> JsonLineFile::completeLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t end; (end = text.find('\n')) != text.npos; text.remove_prefix(end + 1))
        lines.emplace_back(text.substr(0, end));
    return lines;
}

bool JsonLineFile::append(std::string_view jsonLine) {
    // The 1 is the newline. An empty file is not moved, so a line longer than the limit is still
    // written.
    if (size_ > 0 && size_ + jsonLine.size() + 1 > limit_) {
        const std::string older = name_ + ".1";
        files_.remove(older);
        // If the move fails, the count stays, the line goes into the current file and the next
        // append tries again.
        if (files_.rename(name_, older)) size_ = 0;
    }
    std::string line(jsonLine);
    line.push_back('\n');
    if (!files_.append(name_, line)) return false;
    size_ += line.size();
    return true;
}

std::string JsonLineFile::timeText(const Calendar& calendar) {
    constexpr std::int64_t kPerSecond = 10'000'000;
    const std::int64_t ticks = calendar.nowTicks();
    std::int64_t seconds = ticks / kPerSecond;
    const std::int64_t fraction = ticks % kPerSecond;
    std::int64_t days = seconds / 86400;
    seconds %= 86400;
    // Days since 0001-01-01 to a civil date (proleptic Gregorian), counted from 0000-03-01.
    days += 306;  // 0000-03-01 .. 0001-01-01
    const std::int64_t era = days / 146097;
    const std::int64_t doe = days - era * 146097;
    // Takes the leap days out before dividing by 365. Day 1460 is the first 29 February: (1460 -
    // 1) / 365 = 3 keeps it in year 3, where 1460 / 365 would give 4.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March, so the leap day ends the year. Day 31 gives mp = 157 / 153 = 1,
    // April, and day 31 - 31 + 1 = 1.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    const int offset = calendar.utcOffsetMinutes();
    char buf[64];
    // The sign is printed apart from the hours, since -30 / 60 is 0 and would lose it: -30 gives
    // "-00:30".
    std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld.%07lld%c%02d:%02d",
                  static_cast<long long>(year), static_cast<long long>(month), static_cast<long long>(day),
                  static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60), static_cast<long long>(fraction), offset < 0 ? '-' : '+',
                  std::abs(offset) / 60, std::abs(offset) % 60);
    return buf;
}

}  // namespace cc
