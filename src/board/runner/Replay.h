#pragma once
// A replay: what reproduces a headless play exactly. The level (its number and the text of its
// file, so a replay still plays after the level is edited), the seed, and every pointer event
// with the frame in which the game took it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cc {

struct ReplayInput {
    enum class Kind : std::uint8_t { Down, Move, Up };
    std::uint64_t frame = 0;  // the frame that takes the event (frames count from 1)
    Kind kind = Kind::Down;
    float x = 0, y = 0;  // canvas pixels
    friend bool operator==(const ReplayInput&, const ReplayInput&) = default;
};

struct Replay {
    int level = 0;
    std::string levelSource;  // where the level came from, for messages
    std::string levelText;
    std::uint64_t seed = 1;
    std::vector<ReplayInput> inputs;
    std::uint64_t endFrame = 0;  // the frame at which the recorded run ended
};

// The replay file's text (a JSON object), and reading it back; false with a reason.
std::string replayToText(const Replay& replay);
bool replayFromText(std::string_view text, Replay& out, std::string& error);

}  // namespace cc
