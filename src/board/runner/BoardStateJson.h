#pragma once
// The board's state as the headless runner prints it: one compact JSON object (the level, seed,
// state, moves, score, stars, "result" "won" or "lost" once the level has ended, the four
// target slots and the cells row by row from the top), or a few lines for a person to read.

#include <cstdint>
#include <string>

namespace cc {

class Board;

std::string boardStateJson(Board& board, int level, std::uint64_t seed);
// The same for a person: a line of totals, the targets, and the pieces row by row ("-" empty,
// "#" no square).
std::string boardStateText(Board& board, int level, std::uint64_t seed);

}  // namespace cc
