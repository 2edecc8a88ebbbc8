#pragma once
// The swaps a player could make that would stand: the two pieces movable, and the exchange making
// a run in either cell or pairing two special pieces. Used by the playtest bot, the benchmark and
// tests to choose moves; it looks at the model only and leaves it as it found it.

#include <vector>

#include "board/BoardEnums.h"

namespace cc {

class Board;

struct SwapMove {
    int row = 0, column = 0;
    SWAP_DIRECTION direction = SWAP_DIRECTION::NONE;  // toward the partner: RIGHT or BOTTOM
    friend bool operator==(const SwapMove&, const SwapMove&) = default;
};

void findStandingSwaps(Board& board, std::vector<SwapMove>& out);

}  // namespace cc
