#pragma once
// One soak play of a level, the part of the soak that the soak run (soakrun/) drives over every
// level: the play scene is built on a game, then standing swaps (chosen by the options' chooser,
// or evenly by the play's own seeded generator) are made through the pointer as a player makes
// them, virtual time runs until the board rests, and the board rules (BoardInvariants.h) are
// checked after every frame of each move, at every rest and once the level is over. The play
// ends with the level, at its move limit, when the board offers no standing swap and mixing it
// anew cannot help (one that could be mixed but is not leaves the player stuck: a broken rule),
// or once a rule broke. A level the board cannot start soundly (the level check refuses it) is
// not played.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cc {
class Board;
class Game;
struct SwapMove;
}

namespace cc::soak {

// Picks one of the standing swaps (never empty) by its index: the playtest bot, say.
using SwapChooser = std::function<std::size_t(Board&, const std::vector<SwapMove>&)>;

struct SoakOptions {
    int maxMoves = 30;
    std::uint64_t seed = 1;         // chooses among the standing swaps (the game has its own seed)
    SwapChooser choose;             // empty: any standing swap, drawn evenly with `seed`
    double settleSeconds = 600;     // virtual time a move may take to come to rest
    std::size_t maxViolations = 20; // lines kept; the play stops once a rule broke
};

struct SoakReport {
    std::string problem;                  // the level could not be played at all (and why)
    int moves = 0;
    std::uint64_t frames = 0;             // frames the play ran
    bool ended = false;                   // won or lost
    bool won = false;
    std::string stopped;                  // why the play stopped early without a broken rule
    std::vector<std::string> violations;  // "move 3, frame 41: cell 2,5: ..."
};

// Plays the level text on `game` (a fresh game: its current scene is replaced).
SoakReport soakLevel(Game& game, std::string_view levelText, std::string_view source, const SoakOptions& options);

}  // namespace cc::soak
