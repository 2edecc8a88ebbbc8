#pragma once
// The headless runner of one level: load it, build the play scene, make each swap as a player's
// finger would (press on the piece, drag toward the neighbour, release) once the board takes
// input, let virtual time run until the board is at rest again or the level has ended, and
// report the board. Every run records its replay; a replay plays back to the same end.

#include <cstdint>
#include <string>
#include <vector>

#include "board/BoosterType.h"
#include "board/runner/GameFactory.h"
#include "board/runner/Replay.h"
#include "board/runner/SwapFinder.h"

namespace cc {

// The level number a level file is played under when none is given: past the numbered levels,
// so no tutorial shows.
inline constexpr int kRunnerDefaultLevel = 1000;
// Virtual seconds a wait may last before the run is reported as not settling.
inline constexpr double kRunnerSettleSeconds = 600;

// An in-game booster used through the bar: its button pressed, then its cell (and, for the oven,
// the second cell) pressed on the board.
struct BoosterUse {
    BOOSTER_TYPE type = BOOSTER_TYPE::NONE;
    int row = 0, column = 0;
    int row2 = -1, column2 = -1;  // the oven's second piece
};

struct RunRequest {
    int level = kRunnerDefaultLevel;
    std::string levelText;    // empty: the game's own "Levels/<level>"
    std::string levelSource;  // names the level in messages
    std::uint64_t seed = 1;
    std::vector<BoosterUse> boosters;  // used first, in order, before the swaps
    std::vector<SwapMove> swaps;
    // The player's progress is a throwaway one (no data folder): it has reached the level played,
    // as a player who can open it has, so the level's boosters are unlocked as they would be.
    bool throwawayPlayer = true;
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
// `throwawayPlayer` as in RunRequest.
RunResult replayLevel(const Replay& replay, const GameFactory& makeGame, bool throwawayPlayer = true);

}  // namespace cc
