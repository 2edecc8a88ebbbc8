#pragma once
// What the fuzz targets share: a log that drops its lines (a target runs millions of inputs), a
// headless platform with it, the source tree's resources, and the failure of a target's own
// check. A check that fails prints what went wrong and aborts, which libFuzzer reports as a crash
// with the input that caused it (and the regression test as a dead test program).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Resources.h"
#include "platform/null/NullPlatform.h"

namespace cc {
class Game;
}

namespace cc::fuzz {

class QuietLog : public Log {
public:
    void write(std::string_view) override {}
};

// makeNullPlatform with a QuietLog.
Platform quietPlatform(NullPlatformParts* parts = nullptr);

// The packaged resources of the source tree, one store for the whole process.
std::shared_ptr<ResourceStore> sourceTree();

// A headless game on the source tree with a quiet log; a target keeps one for its process, as
// libFuzzer calls it millions of times.
struct QuietGame {
    NullPlatformParts parts;
    std::unique_ptr<Game> game;
    QuietGame();
    ~QuietGame();
};

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

[[noreturn]] void violated(std::string_view target, std::string_view what);

inline void check(bool holds, std::string_view target, std::string_view what) {
    if (!holds) violated(target, what);
}

}  // namespace cc::fuzz
