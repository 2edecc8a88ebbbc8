#pragma once
// The swaps a player could make that would stand: the two pieces movable, and the exchange making
// a run in either cell or pairing two special pieces. Used by the playtest bot, the benchmark and
// tests to choose moves; it looks at the model only and leaves it as it found it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/BoardEnums.h"

namespace cc {

class Board;

struct SwapMove {
    int row = 0, column = 0;
    SWAP_DIRECTION direction = SWAP_DIRECTION::NONE;  // toward the partner: RIGHT or BOTTOM
    friend bool operator==(const SwapMove&, const SwapMove&) = default;
};

// SwapCells: a board's cells as the swap searches read them, taken in one pass: the colour each
// cell's piece gives a run where it stands and would give after a swap, whether it may be swapped,
// and what it pairs with as a special. The table is framed by two cells of no colour on every side,
// so a walk along a line stops at the frame without a bounds test. It is a snapshot: read it again
// once the board has changed.
class SwapCells {
public:
    static constexpr int kNoRun = -0x7fffffff - 1;
    static constexpr int kFrame = 2;
    static constexpr int kMaxSide = 16;  // larger boards are not tabled

    // Takes the board's cells; false (nothing tabled) when the board is larger than the table.
    bool read(const Board& board);
    bool tabled() const { return tabled_; }
    // Every piece's cell link names the cell that holds it: no piece is in two cells, so a stretch
    // of cells is a list of distinct pieces.
    bool linked() const { return linked_; }
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int stride() const { return stride_; }
    // The table index of cell (row, column).
    std::size_t at(int row, int column) const {
        return static_cast<std::size_t>((row + kFrame) * stride_ + column + kFrame);
    }

    // Puts the two cells' pieces in each other's place, as the swap would; undo() puts them back.
    // One exchange at a time.
    void exchange(std::size_t a, std::size_t b) {
        savedA_ = a;
        savedB_ = b;
        savedKeyA_ = key_[a];
        savedKeyB_ = key_[b];
        key_[a] = moved_[b];
        key_[b] = moved_[a];
    }
    void undo() {
        key_[savedA_] = savedKeyA_;
        key_[savedB_] = savedKeyB_;
    }
    // Whether exchanging the pieces at `a` and `a + step` (step 1: the one to the right, stride():
    // the one below) leaves either in a stretch of three along its row or its column.
    bool exchangeMakesRun(std::size_t a, std::size_t step) const;
    // The stretch of the colour at `k` along a line (`step` 1: the row, stride(): the column): its
    // length (0 when the cell gives no run) and how many of its cells come before `k`.
    int stretch(std::size_t k, int step, int& before) const;

    bool movable(std::size_t k) const { return kind_[k] != 0; }
    // Two pieces that make a special combination when swapped.
    bool specialPair(std::size_t a, std::size_t b) const;

    // The same cells as bit masks, one bit a cell (row by row, two empty bits after each row) and a
    // mask a colour: boards of up to 128 such bits whose colours are 0-7 have them.
    __extension__ typedef unsigned __int128 Mask;
    static constexpr int kMaskColours = 8;
    bool masked() const { return masked_; }
    int maskStride() const { return columns_ + 2; }
    // The standing swaps (appended to `out`, in the finder's order) found on the masks, or pair
    // by pair on the table; both give the same.
    void standingSwapsByMask(std::vector<SwapMove>& out) const;
    void standingSwapsByTable(std::vector<SwapMove>& out) const;

private:
    static constexpr std::size_t kCells = (kMaxSide + 2 * kFrame) * (kMaxSide + 2 * kFrame);
    int rows_ = 0, columns_ = 0, stride_ = 0;
    int framedRows_ = -1, framedColumns_ = -1;  // the size the frame was last written for
    bool tabled_ = false, linked_ = false;
    std::array<int, kCells> key_;    // the colour the piece gives a run where it stands
    std::array<int, kCells> moved_;  // the colour it would give after a swap (on a cell whatever its link said)
    std::array<std::uint8_t, kCells> kind_;  // 0: not swappable; else the movable bit and its pair kinds
    bool masked_ = false;
    std::uint8_t colours_ = 0;  // the colours that have a mask
    Mask keyMask_[kMaskColours] = {}, movedMask_[kMaskColours] = {};
    Mask movableMask_ = 0, rainbowMask_ = 0, breakerMask_ = 0, partnerMask_ = 0;
    std::size_t savedA_ = 0, savedB_ = 0;
    int savedKeyA_ = 0, savedKeyB_ = 0;
};

void findStandingSwaps(Board& board, std::vector<SwapMove>& out);
// The same, leaving the board's table in `cells` for the caller to weigh the swaps with.
void findStandingSwaps(Board& board, SwapCells& cells, std::vector<SwapMove>& out);

}  // namespace cc
