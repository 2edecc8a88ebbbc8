// A level played with the quiet frames skipped (Engine::advance) gives, move after move, the game
// of stepping every frame: the same pieces in the same cells, score, moves, targets and state, at
// the same frame. Specials, blockers, collectibles, hints and the level's end all take part.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>

#include "BoardTestKit.h"
#include "board/runner/SwapFinder.h"

namespace cc::test {
namespace {

constexpr double kStep = 1.0 / 60.0;

// What both runs must agree on after each move.
std::string snapshot(BoardKit& kit) {
    Board& b = kit.board();
    std::ostringstream s;
    s << "frame " << kit.game().clock.frameCount() << " state " << static_cast<int>(b.state) << " end "
      << static_cast<int>(b.levelEnd) << " score " << b.score << " star " << b.star << " moves " << b.moveLeft
      << " targets " << b.target1Left << ',' << b.target2Left << ',' << b.target3Left << ',' << b.target4Left << '\n';
    for (const std::string& row : kit.rows()) s << "  " << row << '\n';
    return s.str();
}

// One of the two runs: the same level and seed, its waits run one way or the other.
struct Run {
    Run(const std::string& level, std::uint64_t seed, bool skip) : kit(seed, true), skip(skip) {
        const LevelLoadResult loaded = kit.loadText(level);
        EXPECT_TRUE(loaded.ok) << loaded.error;
        kit.play();
    }
    void wait() {
        if (skip) kit.game().advance(kStep);
        else kit.game().frame(kStep);
    }
    // Runs until the board rests and takes input (or the level is over); false after 120 s.
    bool settle() {
        const Nanos limit = kit.game().clock.nowNs() + toNanos(120);
        while (!(kit.idle() && (kit.board().acceptsInput() || kit.board().levelEnd != LevelEnd::None)))
            if (wait(), kit.game().clock.nowNs() > limit) return false;
        return true;
    }
    BoardKit kit;
    bool skip;
};

void playBothWays(const std::string& level, std::uint64_t seed, int moves, int atLeast = 10) {
    Run stepped(level, seed, false), skipped(level, seed, true);
    ASSERT_EQ(snapshot(stepped.kit), snapshot(skipped.kit)) << "after the opening";
    Random choice(seed);
    std::vector<SwapMove> swaps;
    int played = 0;
    for (int m = 0; m < moves && stepped.kit.board().levelEnd == LevelEnd::None; ++m, ++played) {
        findStandingSwaps(stepped.kit.board(), swaps);
        if (swaps.empty()) break;  // the hint watch recolours such a board; settle() waited for it
        const SwapMove& swap = swaps[static_cast<std::size_t>(choice.range(0, static_cast<int>(swaps.size())))];
        const int dr = swap.direction == SWAP_DIRECTION::BOTTOM ? 1 : 0;
        const int dc = swap.direction == SWAP_DIRECTION::RIGHT ? 1 : 0;
        for (Run* run : {&stepped, &skipped}) {
            BoardKit& k = run->kit;
            k.drag(swap.row, swap.column, k.canvasOfCell(swap.row + dr, swap.column + dc) - k.canvasOfCell(swap.row, swap.column));
            ASSERT_TRUE(run->settle()) << "move " << m << (run->skip ? " skipped" : " stepped") << " does not settle";
        }
        ASSERT_EQ(snapshot(stepped.kit), snapshot(skipped.kit)) << "seed " << seed << ", move " << m;
    }
    EXPECT_GE(played, atLeast) << "seed " << seed << ": too few moves to show anything";
    // The end-of-level chains (or the idle hint watch) for a while longer. The skipped run stops on
    // a frame it ran, and the stepped one catches up to that frame.
    const Nanos until = skipped.kit.game().clock.nowNs() + toNanos(8);
    while (skipped.kit.game().clock.nowNs() < until) skipped.wait();
    while (stepped.kit.game().clock.frameCount() < skipped.kit.game().clock.frameCount()) stepped.wait();
    EXPECT_EQ(snapshot(stepped.kit), snapshot(skipped.kit)) << "seed " << seed << ", after the last move";
}

TEST(FastForwardPlay, RandomNineByNineMatchesSteppingMoveByMove) {
    LevelSpec spec;
    spec.items.assign(9, "? ? ? ? ? ? ? ? ?");
    spec.moves = 30;  // the last moves end the level: its end runs both ways too
    spec.target1 = "2,400,1";
    for (std::uint64_t seed : {3u, 8u}) playBothWays(levelJson(spec), seed, 30);
}

TEST(FastForwardPlay, TheTestLevelWithEveryPieceMatchesSteppingMoveByMove) {
    const std::string level = shippedLevelText("999");
    ASSERT_FALSE(level.empty());
    playBothWays(level, 5, 25);
}

// The shipped levels bring their own blockers, collectibles, targets and end chains: a sample
// of them, each on its own seed, played until it ends or for 25 moves.
TEST(FastForwardPlay, ASampleOfTheShippedLevelsMatchesSteppingMoveByMove) {
    for (int number = 3; number <= 500; number += 33) {
        SCOPED_TRACE("level " + std::to_string(number));
        const std::string level = shippedLevelText(std::to_string(number));
        ASSERT_FALSE(level.empty());
        playBothWays(level, static_cast<std::uint64_t>(number), 25, 5);
    }
}

}  // namespace
}  // namespace cc::test
