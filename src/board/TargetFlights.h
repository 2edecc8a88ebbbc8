#pragma once
// TargetFlights: the copies of counted pieces flying from the board to their slot of the target
// panel. A flight starts at the fixed-rate step after the piece was counted, follows a curve that
// bulges by a random amount, and ends at the first fixed step at least 0.4 x (2 + 0.25 x the
// copies flying when it started) seconds later; the board's `flyingItems` counts the flights under
// way. The curve matters only to a copy's picture, so a flight without one costs nothing between
// its start and its end.

#include <cstdint>
#include <vector>

#include "engine/Clock.h"
#include "engine/Math.h"
#include "engine/ObjectId.h"

namespace cc {

class Board;

class TargetFlights {
public:
    // A flight of `copy` (its picture, or none) from `from` (board space) to slot `slot`.
    void add(ObjectId copy, Vec3 from, int slot);
    // The board's fixed-rate step: starts the flights added since the last step, moves the
    // pictures, and ends the flights that have arrived.
    void fixedStep(Board& board);
    std::size_t pending() const { return flights_.size(); }
    // The fixed step at which the first flight under way arrives (INT64_MAX: none is under way):
    // the one step between its start and its end that changes more than a picture.
    Nanos nextArrival() const;
    // A flight waits for the next fixed step to start (it draws its curve and counts itself then,
    // so that step must not be skipped).
    bool startWaiting() const { return waiting_ > 0; }

private:
    struct Flight {
        ObjectId copy;
        Vec3 from;  // board space until it starts, then world space
        Vec2 bulge, to;
        Nanos began = 0, length = 0;
        int slot = 0;
        bool started = false;
        // The fixed step it ends at, worked out when it starts: the skips ask for the next
        // arrival before every jump, which was a division per flight each time.
        Nanos arrival = 0;
    };
    void start(Board& board, Flight& f);
    void place(Board& board, const Flight& f, double t) const;
    void end(Board& board, const Flight& f);

    std::vector<Flight> flights_;
    std::size_t waiting_ = 0;
};

}  // namespace cc
