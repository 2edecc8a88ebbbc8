#pragma once
// One bot game of one level, headless on virtual time: the level is taken from its file parsed
// once, the bare play scene is built, and the bot makes each swap through the pointer as a finger
// would, waiting for the board to take input between moves. Games are independent: one Game per
// playout, nothing shared but the read-only resources and the parsed level.

#include <cstdint>
#include <memory>
#include <string>

#include "ParsedLevel.h"
#include "engine/Resources.h"

namespace cc::playtest {

struct PlayoutOptions {
    // Moves to play with instead of the level's own (0: the level's). With `stopAtCompletion`
    // the game ends the moment the targets are met: how many moves that took is the result.
    int moves = 0;
    bool stopAtCompletion = false;
    double virtualSecondsLimit = 1200;  // a game that runs longer is reported stuck
};

struct PlayoutResult {
    bool won = false;
    bool completed = false;  // the targets were met
    int movesUsed = 0;       // moves spent when the game ended (or the targets were met)
    int score = 0;
    int stars = 0;
    bool stuck = false;      // the board stopped taking input before the level ended
    bool broken = false;     // the board's cells lost track of a piece (a fault of the board)
    std::uint64_t frames = 0;
};

// A level whose file is broken is reported stuck without a game.
PlayoutResult playLevel(const ParsedLevel& level, std::uint64_t seed, const PlayoutOptions& options,
                        const std::shared_ptr<ResourceStore>& resources);

}  // namespace cc::playtest
