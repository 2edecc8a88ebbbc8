#pragma once
// The desktop log: each line goes to standard error, and to a log file when one is given (the
// last run's lines, for a player's bug report). Safe to call from SDK callback threads.

#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/Log.h"

namespace cc {

class ConsoleLog : public Log {
public:
    // `file` empty: standard error only. A file that cannot be opened is skipped silently.
    explicit ConsoleLog(const std::filesystem::path& file = {}, bool toStderr = true);
    void write(std::string_view line) override;

private:
    std::mutex mutex_;
    std::ofstream file_;
    bool stderr_;
};

}  // namespace cc
