// The lessons of levels 1 to 5 on their real level files: over 1,000 seeds, played through the
// tutorial controller and the pointer as a first-time player would, every taught swap is there
// and makes a match at the moment its step is shown (a lesson whose swap does not match would
// leave the player stuck: the filter allows no other swap).

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "board/Board.h"
#include "board/BoardScene.h"
#include "board/LevelLoader.h"
#include "board/runner/BoardStateJson.h"
#include "board/runner/SwapFinder.h"
#include "map/Help.h"
#include "map/MapSetup.h"
#include "progress/GameData.h"
#include "support/TestGame.h"

namespace cc::test {
namespace {

// The taught swaps of the filter table, as (level, step) -> the pair's first cell and direction.
struct Taught {
    int level, step, order;
    SWAP_DIRECTION direction;
};
constexpr Taught kTaught[] = {
    {1, 2, 5, SWAP_DIRECTION::BOTTOM},  {2, 1, 10, SWAP_DIRECTION::BOTTOM}, {2, 2, 19, SWAP_DIRECTION::BOTTOM},
    {3, 1, 14, SWAP_DIRECTION::BOTTOM}, {3, 2, 38, SWAP_DIRECTION::BOTTOM}, {3, 3, 18, SWAP_DIRECTION::BOTTOM},
    {3, 4, 26, SWAP_DIRECTION::BOTTOM}, {4, 1, 36, SWAP_DIRECTION::RIGHT},  {4, 2, 52, SWAP_DIRECTION::RIGHT},
    {5, 1, 42, SWAP_DIRECTION::RIGHT},
};

const Taught* taughtFor(int level, int step) {
    for (const Taught& t : kTaught)
        if (t.level == level && t.step == step) return &t;
    return nullptr;
}

int taughtCount(int level) {
    int n = 0;
    for (const Taught& t : kTaught) n += t.level == level ? 1 : 0;
    return n;
}

constexpr double kFrame = 1.0 / 60;

class Lesson {
public:
    Lesson(int level, std::uint64_t seed) : tg_(seed, sourceResources()), level_(level) {}

    // Plays the lesson to its end; returns "" or what went wrong.
    std::string play() {
        Game& g = tg_.game();
        g.gameData().SaveOpendedLevel(level_);  // the first visit: the lesson runs
        g.levelLoader().level = level_;
        if (!g.levelLoader().LoadLevel(false)) return "the level file does not load";
        buildBarePlayScene(g);
        attachPlayScene(g);
        g.frame(kFrame);
        Board* b = g.board();
        Help* help = findHelp(g);
        if (!b || !help) return "no board or no tutorial";
        for (int guard = 0; guard < 40; ++guard) {
            if (!settle(*b)) return "the board did not settle";
            if (!help->help() || !help->stepOnScreen()) break;  // the lesson is over
            const int step = help->step();
            if (std::getenv("CC_LESSON_SHOW")) std::cerr << "step " << step << "\n" << boardStateText(*b, level_, 0);
            if (const Taught* t = taughtFor(level_, step)) {
                std::string why;
                if (!stands(*b, *t, why)) return "step " + std::to_string(step) + ": " + why;
                drag(*b, *t);
                ++taughtSeen_;
                continue;
            }
            // An explanation: "Next" goes on (level 1), anything else ends the lesson.
            GameObject* next = help->current.get() ? help->current.get()->findInChildren("Next") : nullptr;
            if (!next) break;
            tap(next->position());
            if (help->step() == step) return "step " + std::to_string(step) + ": the next button did not answer";
        }
        if (taughtSeen_ != taughtCount(level_))
            return std::to_string(taughtSeen_) + " of " + std::to_string(taughtCount(level_)) + " taught swaps were shown";
        return "";
    }

private:
    bool settle(Board& b) {
        Game& g = tg_.game();
        const Nanos end = g.clock.nowNs() + toNanos(120);
        while (!(b.levelEnd != LevelEnd::None || (b.acceptsInput() && b.countersIdle()))) {
            if (g.clock.nowNs() >= end) return false;
            g.advance(kFrame);
        }
        g.frame(kFrame);  // the step shown at the wait is on screen
        return true;
    }

    // The taught pair stands: both pieces movable and the exchange makes a run or pairs specials.
    bool stands(Board& b, const Taught& t, std::string& why) {
        const int i = t.order / b.columns(), j = t.order % b.columns();
        std::vector<SwapMove> moves;
        findStandingSwaps(b, moves);
        for (const SwapMove& m : moves)
            if (m.row == i && m.column == j && m.direction == t.direction) return true;
        why = "the taught swap at row " + std::to_string(i) + ", column " + std::to_string(j) + " makes no match on\n" +
              boardStateText(b, level_, 0);
        return false;
    }

    Vec2 canvasOf(Board& b, int i, int j) {
        return tg_.game().camera.worldToCanvas(b.root().transformPoint(b.NodeLocalPosition(i, j)));
    }

    void drag(Board& b, const Taught& t) {
        Game& g = tg_.game();
        const int i = t.order / b.columns(), j = t.order % b.columns();
        const int di = t.direction == SWAP_DIRECTION::BOTTOM ? 1 : 0, dj = t.direction == SWAP_DIRECTION::RIGHT ? 1 : 0;
        const Vec2 from = canvasOf(b, i, j), to = canvasOf(b, i + di, j + dj);
        g.input.pointerDown(from);
        g.frame(kFrame);
        g.input.pointerMove(to);
        g.frame(kFrame);
        g.input.pointerUp(to);
        g.frame(kFrame);
    }

    void tap(Vec3 at) {
        Game& g = tg_.game();
        g.input.pointerDown({at.x, at.y});
        g.frame(kFrame);
        g.input.pointerUp({at.x, at.y});
        g.frame(kFrame);
    }

    TestGame tg_;
    int level_;
    int taughtSeen_ = 0;
};

class TutorialSwaps : public ::testing::TestWithParam<int> {};

TEST_P(TutorialSwaps, EveryTaughtSwapMatchesWhenItsStepIsShownOnAThousandBoards) {
    const int level = GetParam();
    int failures = 0;
    const char* only = std::getenv("CC_LESSON_SEED");  // one seed, to look at a failure
    for (std::uint64_t seed = only ? std::strtoull(only, nullptr, 10) : 1; seed <= (only ? std::strtoull(only, nullptr, 10) : 1000); ++seed) {
        const std::string problem = Lesson(level, seed).play();
        if (!problem.empty() && ++failures <= 5) ADD_FAILURE() << "level " << level << ", seed " << seed << ": " << problem;
    }
    EXPECT_EQ(failures, 0) << "of 1000 seeds";
}

INSTANTIATE_TEST_SUITE_P(Levels, TutorialSwaps, ::testing::Values(1, 2, 3, 4, 5),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace cc::test
