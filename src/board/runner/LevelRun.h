#pragma once
// The headless runner of one level: load it, build the play scene, make each swap as a player's
// finger would (press on the piece, drag toward the neighbour, release) once the board takes
// input, let virtual time run until the board is at rest again or the level has ended, and
// report the board. Every run records its replay; a replay plays back to the same end.

#include <cstdint>
#include <string>
#include <vector>

#include "board/runner/GameFactory.h"
#include "board/runner/Replay.h"
#include "board/runner/SwapFinder.h"

namespace cc {

// The level number a level file is played under when none is given: past the numbered levels,
// so no tutorial shows.
inline constexpr int kRunnerDefaultLevel = 1000;
// Virtual seconds a wait may last before the run is reported as not settling.
inline constexpr double kRunnerSettleSeconds = 600;

struct RunRequest {
    int level = kRunnerDefaultLevel;
    std::string levelText;    // empty: the game's own "Levels/<level>"
    std::string levelSource;  // names the level in messages
    std::uint64_t seed = 1;
    std::vector<SwapMove> swaps;
};

enum class RunStatus { Ok, BadLevel, BadSwap, Timeout };

struct RunResult {
    RunStatus status = RunStatus::Ok;
    std::string message;             // why the run stopped, when it is not Ok
    std::vector<std::string> notes;  // things worth saying about an Ok run
    std::string json;                // the board at the end (empty unless the board was built)
    std::string text;                // the same for a person
    Replay replay;
};

RunResult runLevel(const RunRequest& request, const GameFactory& makeGame);
RunResult replayLevel(const Replay& replay, const GameFactory& makeGame);

}  // namespace cc
