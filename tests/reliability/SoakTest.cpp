// The soak's checks on real boards: the fixture levels played move by move through the pointer
// keep every board rule, and the checks do see a broken board; then the faults the soak found.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "board/Board.h"
#include "playtest/BotPlayer.h"
#include "soak/BoardInvariants.h"
#include "soak/SoakPlay.h"
#include "support/TestGame.h"

namespace cc::soak {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

TEST(Soak, FixtureLevelsKeepTheBoardRulesMoveByMove) {
    int played = 0, moves = 0;
    for (const auto& e : fs::directory_iterator(test::fixturesDir() / "levels")) {
        for (std::uint64_t seed : {1u, 2u}) {
            test::TestGame tg(seed);
            SoakOptions options;
            options.maxMoves = 12;
            options.seed = seed;
            const SoakReport r = soakLevel(tg.game(), readAll(e.path()), e.path().filename().string(), options);
            if (!r.problem.empty()) continue;  // fixtures of refused files belong to the loader's tests
            ++played;
            EXPECT_TRUE(r.violations.empty()) << e.path().filename() << " seed " << seed << ":\n" << joined(r.violations);
            EXPECT_TRUE(r.moves > 0 || r.ended || !r.stopped.empty())
                << e.path().filename() << " seed " << seed << ": no move was made";
            moves += r.moves;
        }
    }
    EXPECT_GT(played, 0);
    EXPECT_GT(moves, 0);
}

TEST(Soak, TheChecksSeeABrokenBoard) {
    test::TestGame tg(1);
    SoakOptions options;
    options.maxMoves = 0;
    ASSERT_TRUE(soakLevel(tg.game(), readAll(test::fixturesDir() / "levels" / "small_play.json"), "small_play", options)
                    .problem.empty());
    Board* b = tg->board();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(checkCellLinks(*b).empty());
    ASSERT_TRUE(checkAtRest(*b).empty());

    std::vector<Node*> held;
    for (Node& n : b->nodes)
        if (n.item) held.push_back(&n);
    ASSERT_GE(held.size(), 2u);
    Node* a = held[0];
    Node* c = held[1];
    Item* kept = c->item;
    c->item = a->item;  // one piece in two cells
    const std::string links = joined(checkCellLinks(*b));
    EXPECT_NE(links.find("points at cell " + std::to_string(a->i) + "," + std::to_string(a->j)), std::string::npos)
        << links;
    EXPECT_NE(links.find("in another cell too"), std::string::npos) << links;
    c->item = nullptr;  // a live piece in no cell
    EXPECT_NE(joined(checkAtRest(*b)).find("live pieces in the pool"), std::string::npos);
    c->item = kept;

    b->droppingItems = 1;
    b->lockSwap = true;
    const std::string rest = joined(checkAtRest(*b));
    EXPECT_NE(rest.find("droppingItems 1"), std::string::npos) << rest;
    EXPECT_NE(rest.find("swap lock"), std::string::npos) << rest;
    b->droppingItems = 0;
    b->lockSwap = false;
    EXPECT_TRUE(checkAtRest(*b).empty());

    GameObject* view = a->item->gameObject();
    ASSERT_NE(view, nullptr);
    view->localPosition.x += 0.5f;  // as a tween left on the view would leave it
    EXPECT_NE(joined(checkAtRest(*b)).find("shown off its cell"), std::string::npos);
    view->localPosition.x -= 0.5f;
    EXPECT_TRUE(checkAtRest(*b).empty());

    GameObject& parked = tg->world.create("Parked", &b->root());  // as a released piece's view waits
    parked.setActive(false);
    tg->tweens.moveTo(parked, {1, 1, 0}, 1.0);
    EXPECT_NE(joined(checkAtRest(*b)).find("tween runs on the hidden object Parked"), std::string::npos);
}

// Found by the soak (level 260, seed 4): in the play scene the tutorial starts before the board
// and, on a level without a tutorial, starts the hint watch while the board has no moves yet;
// that watch ended with its counter raised, so the opening's own watch took itself for a second
// one and ended too. No hint showed all level, and a board without a move was never mixed anew:
// the player was left with nothing to swap.
TEST(SoakFaults, ABoardWithoutAMoveFromTheStartIsMixedAnew) {
    test::TestGame tg(1);
    SoakOptions options;
    options.maxMoves = 2;
    const SoakReport r =
        soakLevel(tg.game(), readAll(test::fixturesDir() / "soak" / "no_move_start.json"), "no_move_start", options);
    ASSERT_TRUE(r.problem.empty()) << r.problem;
    EXPECT_TRUE(r.violations.empty()) << joined(r.violations);
    EXPECT_EQ(r.stopped, "");
    EXPECT_EQ(r.moves, 2);
}

// Found by the soak (levels 401 and 421; the file is a copy of level 401 as it was): when the
// gingerbread step at the close of a turn starts another cascade loop, both loops closed the
// turn, and the later close released the swap lock in the middle of the player's next swap.
TEST(SoakFaults, AGingerbreadTurnIsClosedOnce) {
    test::TestGame tg(1);
    SoakOptions options;
    options.maxMoves = 8;
    options.seed = 1;
    const SoakReport r =
        soakLevel(tg.game(), readAll(test::fixturesDir() / "soak" / "gingerbread_401.json"), "gingerbread_401", options);
    ASSERT_TRUE(r.problem.empty()) << r.problem;
    EXPECT_TRUE(r.violations.empty()) << joined(r.violations);
    EXPECT_TRUE(r.ended || r.moves == options.maxMoves) << r.moves << " moves; " << r.stopped;
}

// Found by the soak (level 37 seed 2 and level 236; the file is a copy of level 37 as it was):
// a cascade loop that ended while a combination's sequence still ran closed the turn, and the
// loop the sequence started at its end closed it again, so the second release of the swap lock
// came in the middle of the next swap.
TEST(SoakFaults, ATurnWithASequenceFreesTheLockOnce) {
    test::TestGame tg(2);
    SoakOptions options;
    options.maxMoves = 21;
    options.seed = 2;
    const SoakReport r =
        soakLevel(tg.game(), readAll(test::fixturesDir() / "soak" / "sequence_37.json"), "sequence_37", options);
    ASSERT_TRUE(r.problem.empty()) << r.problem;
    EXPECT_TRUE(r.violations.empty()) << joined(r.violations);
    EXPECT_TRUE(r.ended || r.moves == options.maxMoves) << r.moves << " moves; " << r.stopped;
}

// Found by the soak (level 314 seed 5 with the bot; the file is a copy of level 314 as it was):
// a cascade loop that ended while a colour sequence still destroyed pieces freed the swap lock,
// the board took input between two of the sequence's steps, and the sequence's fall ran into the
// player's swap: a cell was left holding a piece that had moved on.
TEST(SoakFaults, NoSwapIsTakenWhileAColourSequenceRuns) {
    test::TestGame tg(5);
    SoakOptions options;
    options.maxMoves = 19;
    options.seed = 5;
    playtest::BotPlayer bot(5 * 0x9E3779B97F4A7C15ull + 1);
    options.choose = [&bot](Board& b, const std::vector<SwapMove>& swaps) {
        const SwapMove m = bot.choose(b, swaps);
        return static_cast<std::size_t>(std::find(swaps.begin(), swaps.end(), m) - swaps.begin());
    };
    const SoakReport r =
        soakLevel(tg.game(), readAll(test::fixturesDir() / "soak" / "sequence_314.json"), "sequence_314", options);
    ASSERT_TRUE(r.problem.empty()) << r.problem;
    EXPECT_TRUE(r.violations.empty()) << joined(r.violations);
    EXPECT_TRUE(r.ended || r.moves == options.maxMoves) << r.moves << " moves; " << r.stopped;
}

}  // namespace
}  // namespace cc::soak
