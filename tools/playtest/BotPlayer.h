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

// What a cell adds to the worth of a piece destroyed in it: its waffle and cage, the blockers
// beside it and a treasure above it, and the colours of the rock candies beside it, which count
// only for a piece of their colour. A swap that moves no marshmallow or treasure leaves it as it
// is, so one weighing of the swaps works it out once a cell.
struct CellWorth {
    double fixed = 0;
    int rockColors[4] = {};
    int rocks = 0;
};

class BotPlayer {
public:
    explicit BotPlayer(std::uint64_t seed) : random_(seed) {}

    // The swap to make among `moves` (the standing swaps of `board`); moves must not be empty.
    SwapMove choose(Board& board, const std::vector<SwapMove>& moves);
    // The same with the board's table as the swap finder left it (the board unchanged since).
    SwapMove choose(Board& board, SwapCells& cells, const std::vector<SwapMove>& moves);
    // The worth of each of `moves` in `weights`, as value() gives it, in one weighing: what a
    // cell adds to the pieces destroyed in it is worked out once for all the swaps (choose's way).
    void weigh(Board& board, SwapCells& cells, const std::vector<SwapMove>& moves, const Needs& needs,
               std::vector<double>& weights);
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
    void nextWeighing(const Board& board);
    double weighOne(Board& board, SwapCells& cells, const SwapMove& move, const Needs& needs);
    // Works out the cell's worth and its own piece's value for this weighing, once.
    void weighCell(Board& board, std::size_t order, const Needs& needs);
    const CellWorth& cellWorth(Board& board, std::size_t order, const Needs& needs) {
        if (worthStamps_[order] != weighing_) weighCell(board, order, needs);
        return cellWorth_[order];
    }
    // What the piece standing in the cell is worth destroyed there (inCell of its own value).
    double standingValue(Board& board, std::size_t order, const Needs& needs) {
        if (worthStamps_[order] != weighing_) weighCell(board, order, needs);
        return standing_[order];
    }

    Random random_;
    std::vector<double> weights_;
    std::vector<CellWorth> cellWorth_;
    std::vector<double> standing_;  // per cell: standingValue, with the same stamp as cellWorth_
    std::vector<std::uint32_t> worthStamps_;  // per cell: the weighing its CellWorth was worked out in
    std::uint32_t weighing_ = 0;
    std::vector<Item*> run_, matched_;
    std::vector<std::uint32_t> stamps_;  // per cell: the weighing that last took it
    std::uint32_t stamp_ = 0;
};

}  // namespace cc::playtest
