#pragma once
// BotPlayer: the playtest bot's player. It looks at the board as a player sees it (the pieces,
// waffles, cages, blockers and the targets still needed) and picks one of the swaps that stand,
// preferring what a reasonable person goes for: moves that advance the targets, making striped,
// bomb and rainbow cookies, setting off and combining specials, matching low on the board. It
// never looks ahead at pieces yet to fall. A little noise keeps it from playing like a machine.

#include <cstdint>
#include <vector>

#include "board/TargetType.h"
#include "board/runner/SwapFinder.h"
#include "engine/Random.h"

namespace cc {
class Board;
class Item;
}

namespace cc::playtest {

// What the level still asks for, by target kind (and colour for cookies and collectibles).
struct Needs {
    int cookies[7] = {};
    int collectibles = 0;
    int kind[14] = {};
    bool need(TARGET_TYPE t) const { return kind[static_cast<int>(t)] > 0; }
};
Needs needsOf(Board& board);

class BotPlayer {
public:
    explicit BotPlayer(std::uint64_t seed) : random_(seed) {}

    // The swap to make among `moves` (the standing swaps of `board`); moves must not be empty.
    SwapMove choose(Board& board, const std::vector<SwapMove>& moves);
    // The same with the board's table as the swap finder left it (the board unchanged since).
    SwapMove choose(Board& board, SwapCells& cells, const std::vector<SwapMove>& moves);
    // How much a swap is worth to the bot (exposed for tests).
    double value(Board& board, const SwapMove& move);
    // The same with the board's table and the level's needs worked out beforehand (neither
    // changes while choosing). The runs are measured in the table; a board whose table is missing
    // or whose cell links disagree with its cells takes valueByWalk.
    double value(Board& board, SwapCells& cells, const SwapMove& move, const Needs& needs);
    // The plain form: exchange the pieces and ask both cells for their runs. The reference the
    // table's answer is held to by tests.
    double valueByWalk(Board& board, const SwapMove& move, const Needs& needs);

private:
    Random random_;
    std::vector<Item*> run_, matched_;
    std::vector<std::size_t> matchedCells_;
    std::vector<std::uint32_t> stamps_;  // per cell: the weighing that last took it
    std::uint32_t stamp_ = 0;
};

}  // namespace cc::playtest
