#pragma once
// BotPlayer: the playtest bot's player. It looks at the board as a player sees it (the pieces,
// waffles, cages, blockers and the targets still needed) and picks one of the swaps that stand,
// preferring what a reasonable person goes for: moves that advance the targets, making striped,
// bomb and rainbow cookies, setting off and combining specials, matching low on the board. It
// never looks ahead at pieces yet to fall. A little noise keeps it from playing like a machine.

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
    // How much a swap is worth to the bot (exposed for tests).
    double value(Board& board, const SwapMove& move);
    // The same with the level's needs worked out beforehand (they do not change while choosing).
    double value(Board& board, const SwapMove& move, const Needs& needs);

private:
    Random random_;
    std::vector<Item*> run_, matched_;
};

}  // namespace cc::playtest
