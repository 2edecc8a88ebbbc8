// A replay file (--replay) as the headless runner reads it. One that is read must write back a
// file that reads as the same replay: a recorded play is kept by writing it out.

#include "FuzzHarness.h"
#include "FuzzTargets.h"
#include "board/runner/Replay.h"

namespace cc::fuzz {

namespace {

constexpr std::string_view kTarget = "replay_file";

bool same(const Replay& a, const Replay& b) {
    return a.level == b.level && a.levelSource == b.levelSource && a.levelText == b.levelText && a.seed == b.seed &&
           a.inputs == b.inputs && a.endFrame == b.endFrame;
}

}  // namespace

int fuzzReplayFile(const std::uint8_t* data, std::size_t size) {
    Replay replay;
    std::string error;
    if (!replayFromText(text(data, size), replay, error)) {
        check(!error.empty(), kTarget, "a refused replay file gave no reason");
        return 0;
    }
    Replay again;
    check(replayFromText(replayToText(replay), again, error), kTarget, "a replay read back from its own file is refused");
    check(same(replay, again), kTarget, "a replay written out reads back as another replay");
    return 0;
}

}  // namespace cc::fuzz
