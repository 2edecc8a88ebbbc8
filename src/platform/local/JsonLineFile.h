#pragma once
// A log file of JSON lines in the app's data folder, written through the FileStore on the
// caller's thread (the main loop). When it grows past a limit it is moved to "<name>.1" (one
// older file kept), so a long-lived install never grows it without bound. Also gives the moment
// of each line as a round-trip local date-time text.
//
// Lines are appended without a sync (see DesktopFileStore::append), so a power cut can leave the
// last line torn: its reader takes only the lines ended by a newline, and opening the log cuts a
// torn end off before the next line is added (else that line would be glued onto it).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cc {

class Calendar;
class FileStore;

class JsonLineFile {
public:
    JsonLineFile(FileStore& files, std::string name, std::size_t limitBytes = 1u << 20);
    // Appends one line (a newline is added); false when the store refused.
    bool append(std::string_view jsonLine);
    const std::string& name() const { return name_; }

    // The whole lines of a log's text, without their newlines; a torn last line is left out.
    static std::vector<std::string> completeLines(std::string_view text);

    // "2026-12-18T12:00:00.0000000+00:00" for the calendar's now.
    static std::string timeText(const Calendar& calendar);

private:
    FileStore& files_;
    std::string name_;
    std::size_t limit_;
    std::size_t size_ = 0;
};

}  // namespace cc
