/*
 * Sends each line to standard error, the log file or both, holding one mutex throughout so lines
 * from different threads never interleave.
 */
#include "platform/desktop/ConsoleLog.h"

#include <iostream>

namespace cc {

ConsoleLog::ConsoleLog(const std::filesystem::path& file, bool toStderr) : stderr_(toStderr) {
    if (!file.empty()) file_.open(file, std::ios::out | std::ios::trunc);
}

void ConsoleLog::write(std::string_view line) {
    std::lock_guard lock(mutex_);
    if (stderr_) std::cerr << line << '\n';
    if (file_.is_open()) file_ << line << '\n' << std::flush;
}

}  // namespace cc
