#pragma once
// The engine's log: one line per diagnostic ("Can not load level data", ad and purchase events).

#include <string_view>

namespace cc {

class Log {
public:
    virtual ~Log() = default;
    virtual void write(std::string_view line) = 0;
};

}  // namespace cc
