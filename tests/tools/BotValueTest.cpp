// The bot weighs each standing swap on the swap finder's table of the board. Its weight must be
// what exchanging the pieces and walking their runs gives, on the boards real play produces:
// shipped levels with their blockers, specials, cages and gingerbread, at rest and between the
// frames of a cascade (gaps, falling pieces, pieces being destroyed). On the same boards the
// finder's masks give the swaps its pair-by-pair scan of the table gives.

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "board/Board.h"
#include "board/BoardScene.h"
#include "board/LevelLoader.h"
#include "board/runner/PointerSwap.h"
#include "playtest/BotPlayer.h"
#include "support/TestGame.h"

namespace cc::playtest {
namespace {

std::string levelText(int level) {
    std::ifstream in(test::sourceResources()->root() / "data" / "levels" / (std::to_string(level) + ".json"),
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Compared {
    int boards = 0, swaps = 0;
};

// Plays `moves` of the bot's own choices on `level`, weighing every standing swap both ways at
// rest and on every third frame of each cascade.
void compareWhilePlaying(int level, std::uint64_t seed, int moves, Compared& seen) {
    SCOPED_TRACE("level " + std::to_string(level));
    test::TestGame tg(seed);
    ASSERT_TRUE(tg->levelLoader().LoadLevelText(levelText(level), "Levels/" + std::to_string(level)));
    buildBarePlayScene(tg.game());
    tg.runFrames(1);
    Board* board = tg->board();
    ASSERT_NE(board, nullptr);
    Board& b = *board;
    BotPlayer bot(seed), plain(seed);
    SwapCells cells;
    std::vector<SwapMove> swaps;
    std::vector<SwapMove> pairByPair;
    std::vector<double> weights;
    auto compare = [&](int move) {
        findStandingSwaps(b, cells, swaps);
        // The finder's two forms on the same table: the masks (which every shipped board fits)
        // and the pair-by-pair scan (the form for larger boards).
        if (cells.tabled()) {
            ASSERT_TRUE(cells.masked());
            pairByPair.clear();
            cells.standingSwapsByTable(pairByPair);
            EXPECT_EQ(swaps, pairByPair) << "move " << move;
        }
        // A board whose links disagree with its cells is weighed by the walk either way, and the
        // walk's exchange would set the links it meets.
        if (!cells.linked()) return;
        const Needs needs = needsOf(b);
        // One weighing of all the swaps (the bot's own, which shares each cell's worth between
        // them) and each swap alone must both give the walk's weight.
        bot.weigh(b, cells, swaps, needs, weights);
        ASSERT_EQ(weights.size(), swaps.size());
        for (std::size_t k = 0; k < swaps.size(); ++k) {
            const SwapMove& m = swaps[k];
            const double walked = plain.valueByWalk(b, m, needs);
            EXPECT_EQ(bot.value(b, cells, m, needs), walked)
                << "move " << move << " swap " << m.row << "," << m.column << " " << static_cast<int>(m.direction);
            EXPECT_EQ(weights[k], walked)
                << "move " << move << " swap " << m.row << "," << m.column << " " << static_cast<int>(m.direction);
            ++seen.swaps;
        }
        ++seen.boards;
    };
    for (int move = 0; move < moves && b.levelEnd == LevelEnd::None; ++move) {
        for (int f = 0; f < 60 * 60 && !(b.acceptsInput() && b.countersIdle()) && b.levelEnd == LevelEnd::None; ++f) {
            tg.runFrames(1);
            if (f % 3 == 0) compare(move);
        }
        if (b.levelEnd != LevelEnd::None) break;
        compare(move);
        if (swaps.empty()) break;
        const SwapMove m = bot.choose(b, cells, swaps);
        swapByPointer(tg.game(), b, m.row, m.column, m.direction);
    }
}

TEST(BotValue, TheTableWeighsASwapAsWalkingItsRunsDoes) {
    Compared seen;
    for (int level : {2, 45, 88, 131, 174, 217, 260, 303, 346, 389, 401, 432, 475}) {
        compareWhilePlaying(level, static_cast<std::uint64_t>(level), 10, seen);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(seen.boards, 200);
    EXPECT_GT(seen.swaps, 2000);
}

}  // namespace
}  // namespace cc::playtest
