#pragma once
// A log that keeps its lines (for tests to read) and may echo them to stderr.

#include <iostream>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace cc {

class CapturedLog : public Log {
public:
    explicit CapturedLog(bool echo = false) : echo_(echo) {}
    void write(std::string_view line) override {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
        if (echo_) std::cerr << line << '\n';
    }
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    bool contains(std::string_view part) const {
        std::lock_guard lock(mutex_);
        for (const auto& l : lines_)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;  // SDK callbacks may log from other threads
    std::vector<std::string> lines_;
    bool echo_;
};

}  // namespace cc
