// The piece under a press: the board's answer from its pieces' views alone must be the scene hit
// test's, wherever the point is (cell centres, the shared edges of two cells, off the board) and
// whatever the board is doing (at rest, pieces swapping, shrinking to nothing, falling in from
// above, a popup over the board, cages on the cells).

#include <gtest/gtest.h>

#include <optional>

#include "BoardTestKit.h"
#include "board/runner/SwapFinder.h"

namespace cc::test {
namespace {

// Points to try on a board: every cell's centre, the middles of its edges and its corners (where
// two or four pieces' touch areas meet), and scattered points over the board and a cell beyond.
std::vector<Vec2> probePoints(BoardKit& kit, Random& scatter) {
    Board& b = kit.board();
    std::vector<Vec2> points;
    const float h = Board::NodeSize() / 2;
    for (int r = 0; r < b.rows(); ++r)
        for (int c = 0; c < b.columns(); ++c) {
            const Vec3 at = b.NodeLocalPosition(r, c);
            for (float dx : {-h, 0.0f, h})
                for (float dy : {-h, 0.0f, h}) points.push_back(kit.canvasOf(at + Vec3{dx, dy, 0}));
        }
    const Vec3 first = b.NodeLocalPosition(0, 0), last = b.NodeLocalPosition(b.rows() - 1, b.columns() - 1);
    for (int k = 0; k < 30; ++k) {
        const float x = scatter.range(first.x - 2 * h, last.x + 2 * h);
        const float y = scatter.range(last.y - 2 * h, first.y + 4 * h);
        points.push_back(kit.canvasOf({x, y, 0}));
    }
    return points;
}

struct Tally {
    int points = 0;
    int decided = 0;  // answered from the views
};

// Compares both answers at every probe point; what was decided by the views alone is counted.
void compareAt(BoardKit& kit, Random& scatter, Tally& tally, const std::string& when) {
    Board& b = kit.board();
    for (Vec2 p : probePoints(kit, scatter)) {
        const Item* walked = b.ItemAtByWalk(p);
        const std::optional<Item*> fromViews = b.ItemAtFromViews(p);
        ++tally.points;
        if (fromViews) {
            ++tally.decided;
            ASSERT_EQ(*fromViews, walked) << when << " at canvas (" << p.x << ", " << p.y << ")";
        }
        ASSERT_EQ(b.ItemAt(p), walked) << when << " at canvas (" << p.x << ", " << p.y << ")";
    }
}

// Plays standing swaps, comparing the answers in every frame from the press to the board's rest.
Tally playAndCompare(const LevelSpec& spec, std::uint64_t seed, int moves) {
    BoardKit kit(seed, true);
    EXPECT_TRUE(kit.load(spec));
    Random scatter(seed + 100), choice(seed + 200);
    Tally tally;
    kit.start();
    // The opening: the target popup over the board.
    for (int f = 0; f < 200 && !kit.board().acceptsInput(); f += 10) {
        compareAt(kit, scatter, tally, "opening frame " + std::to_string(f));
        kit.tg.runFrames(10);
    }
    std::vector<SwapMove> swaps;
    for (int m = 0; m < moves; ++m) {
        if (!kit.tg.runUntil([&] { return kit.board().acceptsInput(); }, 30)) break;
        findStandingSwaps(kit.board(), swaps);
        if (swaps.empty()) break;
        const SwapMove& s = swaps[static_cast<std::size_t>(choice.range(0, static_cast<int>(swaps.size())))];
        EXPECT_TRUE(kit.swap(s.row, s.column, s.direction));
        for (int f = 0; f < 600 && !kit.idle(); f += 2) {
            compareAt(kit, scatter, tally, "move " + std::to_string(m) + " frame " + std::to_string(f));
            if (::testing::Test::HasFatalFailure()) return tally;
            kit.tg.runFrames(2);
        }
        compareAt(kit, scatter, tally, "move " + std::to_string(m) + " at rest");
    }
    return tally;
}

TEST(Touch, ThePiecesViewsGiveTheHitTestsAnswerThroughAWholeGame) {
    LevelSpec spec;
    spec.items = {"? ? ? ? ? ? ?", "? ? red_row_breaker ? ? ? ?", "? ? ? ? ? ? ?", "? ? ? rainbow ? ? ?",
                  "? ? ? ? ? ? ?", "? ? ? ? blue_column_breaker ? ?", "? ? ? ? ? ? ?"};
    spec.cookies = "1,1,1,1,1,0";
    spec.moves = 30;
    const Tally tally = playAndCompare(spec, 3, 4);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_GT(tally.points, 10000);
    // Most points are decided by the views (the popup and overlapping pieces are not).
    EXPECT_GT(tally.decided, tally.points / 2);
    EXPECT_LT(tally.decided, tally.points);
}

// Cages are drawn over their pieces but catch no touch: a press on a caged piece finds the piece.
TEST(Touch, TheSameAnswerWithCagesOverSomePieces) {
    LevelSpec spec;
    spec.items = {"? ? ? ? ?", "? ? ? ? ?", "? ? ? ? ?", "? ? ? ? ?", "? ? ? ? ?"};
    spec.cages = {"- - - - -", "- cage_1 - - -", "- - - - -", "- - - cage_1 -", "- - - - -"};
    spec.moves = 30;
    const Tally tally = playAndCompare(spec, 5, 3);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_GT(tally.points, 10000);
    EXPECT_GT(tally.decided, tally.points / 2);
}

// One piece's view changed by hand on a board at rest: the views' answer is tried across its
// width first (the pass rules views out on the across distance alone, at the view's own scale,
// before anything else of theirs is read), so a widened, mirrored, turned, shifted, hidden or
// re-parented view must still give the hit test's answer everywhere, the cells around it included.
TEST(Touch, TheSameAnswerWithOneViewChangedByHand) {
    struct Change {
        const char* what;
        void (*apply)(GameObject& view, GameObject& boardRoot);
        bool decidedNearIt;  // the views still answer somewhere on its cell's row
    };
    const Change changes[] = {
        {"widened over its neighbours", [](GameObject& v, GameObject&) { v.localScale.x = 2.6f; }, true},
        {"mirrored across", [](GameObject& v, GameObject&) { v.localScale.x = -1.0f; }, true},
        {"mirrored and widened", [](GameObject& v, GameObject&) { v.localScale.x = -1.8f; }, true},
        {"turned by 45 degrees", [](GameObject& v, GameObject&) { v.localRotation = 45; }, true},
        {"turned and widened",
         [](GameObject& v, GameObject&) {
             v.localRotation = 30;
             v.localScale.x = 2.2f;
         },
         true},
        {"flattened across", [](GameObject& v, GameObject&) { v.localScale.x = 0; }, true},
        {"shifted half a cell across",
         [](GameObject& v, GameObject&) { v.localPosition.x += Board::NodeSize() / 2; }, true},
        {"hidden", [](GameObject& v, GameObject&) { v.setActive(false); }, true},
        {"moved under another object of the board",
         [](GameObject& v, GameObject& root) {
             GameObject& holder = v.world().create("Holder", &root);
             v.setParent(&holder);
         },
         false},
        {"given a touch-catching child",
         [](GameObject& v, GameObject&) {
             GameObject& mark = v.world().create("Mark", &v);
             mark.addCollider().size = {Board::NodeSize(), Board::NodeSize()};
         },
         false},
        {"left without its touch area", [](GameObject& v, GameObject&) { v.collider = nullptr; }, false},
    };
    LevelSpec spec;
    spec.items = {"? ? ? ? ?", "? ? ? ? ?", "? ? ? ? ?", "? ? ? ? ?", "? ? ? ? ?"};
    spec.moves = 30;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        BoardKit kit(7, true);
        ASSERT_TRUE(kit.load(spec));
        Board& b = kit.play();
        ASSERT_TRUE(kit.runUntilIdle());
        GameObject* view = kit.game().world.get(b.GetNode(2, 2)->item->view);
        ASSERT_NE(view, nullptr);
        change.apply(*view, b.gameObject());
        Random scatter(11);
        Tally tally;
        compareAt(kit, scatter, tally, change.what);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        // On the changed piece's row, from the cell two to its left to two to its right.
        int decidedNear = 0;
        const float h = Board::NodeSize() / 2;
        for (float dx = -4 * h; dx <= 4 * h; dx += h / 4) {
            const Vec2 p = kit.canvasOf(b.NodeLocalPosition(2, 2) + Vec3{dx, 0, 0});
            decidedNear += b.ItemAtFromViews(p).has_value() ? 1 : 0;
        }
        EXPECT_EQ(decidedNear > 0, change.decidedNearIt);
    }
}

}  // namespace
}  // namespace cc::test
