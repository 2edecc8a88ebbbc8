// Building a board: cells and their visuals, floor borders, geometry, pieces by kind, and the
// start pass that clears ready-made runs (bounded for levels where that cannot be done).

#include <gtest/gtest.h>

#include <set>

#include "BoardTestKit.h"
#include "board/TileBorders.h"

namespace cc::test {
namespace {

using T = ITEM_TYPE;

// Lists the border pieces hanging under a cell's floor tile, in child order, so comparisons
// against it also pin the order in which they were added. A cell whose tile has no view yields an
// empty list, because the loop tests the pointer before each use.
std::vector<std::string> borderNames(Board& b, int i, int j) {
    std::vector<std::string> names;
    GameObject* tile = b.engine().world.get(b.GetNode(i, j)->tile.view);
    for (std::size_t k = 0; tile && k < tile->childCount(); ++k) names.push_back(tile->child(k)->name());
    return names;
}

// One square ringed by holes is open on four sides, so each side gets a piece with a corner at
// both ends. The expected order is top, bottom, left, right.
TEST(TileBorders, ASingleSquareGetsFourCornerPieces) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.tiles = {"# # #", "# L #", "# # #"}, .items = {"- - -", "- blue -", "- - -"}}));
    Board& b = kit.start();
    EXPECT_EQ(borderNames(b, 1, 1), (std::vector<std::string>{"top_left_corner_right_corner", "bottom_left_corner_right_corner",
                                                              "left_top_corner_bottom_corner", "right_top_corner_bottom_corner"}));
    // Child 0 is the top piece, as the order checked just above shows, and its position is
    // relative to the tile.
    GameObject* top = b.engine().world.get(b.GetNode(1, 1)->tile.view)->child(0);
    EXPECT_NEAR(top->localPosition.y, 0.55f, 1e-6);  // borderPosition above the centre
    EXPECT_TRUE(borderNames(b, 0, 0).empty());        // holes get none
}

// Light and dark floors join into one area, so the dark centre has no open side and no border. A
// corner cell gets two pieces, each with a corner at one end only, and a cell in the middle of an
// edge gets one straight piece.
TEST(TileBorders, TheCornersOfARectangleAndABevel) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.tiles = {"L L L", "L D L", "L L L"}, .items = {"- - -", "- - -", "- - -"}}));
    Board& b = kit.start();
    EXPECT_TRUE(borderNames(b, 1, 1).empty());
    EXPECT_EQ(borderNames(b, 0, 0), (std::vector<std::string>{"top_left_corner_top", "left_top_corner_left"}));
    EXPECT_EQ(borderNames(b, 0, 2), (std::vector<std::string>{"top_top_right_corner", "right_top_corner_right"}));
    EXPECT_EQ(borderNames(b, 2, 2), (std::vector<std::string>{"bottom_bottom_right_corner", "right_right_bottom_corner"}));
    EXPECT_EQ(borderNames(b, 1, 0), (std::vector<std::string>{"left_left_left"}));

    // Where the board turns inward the diagonal square gives a bevel.
    SquaresAround l;
    l.bottom = true;
    l.bottomRight = true;
    // Below the cell lies a square and so does its diagonal, so the right border runs down into an
    // inward turn and ends in a bevel. Its upper end has no neighbour and stays a corner.
    EXPECT_EQ(tileBorderName(BorderSide::Right, l), "right_top_corner_bottom_bevel");
    EXPECT_EQ(tileBorderName(BorderSide::Top, l), "top_left_corner_right_corner");
}

TEST(TileBorders, EveryNameHasItsPieceInTheArt) {
    const auto paths = allTileBorderPaths();
    // Collecting the paths in a set makes a duplicate fail the count, not just a missing path.
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), 36u);
    auto store = sourceResources();
    for (const std::string& p : paths) EXPECT_TRUE(store->resolve(ResourceKind::Template, p)) << p;
}

// The board keeps one name and template per shape while it places its pieces: a shape must stand
// for exactly the name tileBorderName gives, for every ring of squares around a cell.
TEST(TileBorders, AShapeIsItsNamesPlaceInTheList) {
    for (BorderSide side : {BorderSide::Top, BorderSide::Bottom, BorderSide::Left, BorderSide::Right}) {
        const auto names = allTileBorderNames(side);
        ASSERT_EQ(names.size(), static_cast<std::size_t>(kTileBorderShapes));
        std::set<int> shapes;
        // Each of the eight bits switches one neighbour, so 0 to 255 covers every ring; ring 5,
        // for instance, sets the first and third members only.
        for (int ring = 0; ring < 256; ++ring) {
            const SquaresAround a{(ring & 1) != 0, (ring & 2) != 0, (ring & 4) != 0, (ring & 8) != 0,
                                  (ring & 16) != 0, (ring & 32) != 0, (ring & 64) != 0, (ring & 128) != 0};
            const int shape = tileBorderShape(side, a);
            // These bounds must abort the test rather than just report, because the shape indexes
            // the name list next.
            ASSERT_GE(shape, 0);
            ASSERT_LT(shape, kTileBorderShapes);
            EXPECT_EQ(names[static_cast<std::size_t>(shape)], tileBorderName(side, a)) << ring;
            shapes.insert(shape);
        }
        EXPECT_EQ(shapes.size(), names.size());  // every shape is met
    }
}

TEST(BoardGeometry, NineByNine) {
    BoardKit kit;
    LevelSpec spec;
    spec.items.assign(9, "? ? ? ? ? ? ? ? ?");
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.start();
    // The corners are eight steps apart on both axes: 7.68 / 8 gives a cell pitch of 0.96, with x
    // growing by column and y falling by row.
    const Vec3 first = b.NodeLocalPosition(0, 0), last = b.NodeLocalPosition(8, 8);
    EXPECT_NEAR(first.x, -3.84f, 1e-5);
    EXPECT_NEAR(first.y, 2.34f, 1e-5);
    EXPECT_NEAR(last.x, 3.84f, 1e-5);
    EXPECT_NEAR(last.y, -5.34f, 1e-5);
    EXPECT_EQ(first.z, 0);
    EXPECT_EQ(b.firstNodePosition, first);
    // Every cell and piece visual sits at its cell.
    const Node& n = *b.GetNode(4, 7);
    // Cells are numbered row by row from zero: 4 * 9 + 7 = 43.
    EXPECT_EQ(b.engine().world.get(n.view)->name(), "Node 43");
    EXPECT_EQ(b.engine().world.get(n.view)->localPosition, b.NodeLocalPosition(4, 7));
    const GameObject* piece = n.item->gameObject();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->name(), "Item");
    EXPECT_EQ(piece->localPosition, b.NodeLocalPosition(4, 7));
    ASSERT_TRUE(piece->collider);
    EXPECT_EQ(b.ColumnFirstItemPosition(0, 7), b.NodeLocalPosition(0, 7));
}

// The pieces given for the pass-through cell and the hole are dropped, while the waffles and cages
// on those same cells are kept.
TEST(BoardBuild, PiecesOnlyOnSquaresLayersEverywhere) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.tiles = {"L P #"},
                          .items = {"blue green red"},
                          .waffles = {"- waffle_2 waffle_3"},
                          .cages = {"- cage_1 cage_1"}}));
    Board& b = kit.start();
    EXPECT_EQ(kit.row(0), "blue - -");
    for (int j = 1; j <= 2; ++j) {
        EXPECT_TRUE(b.GetNode(0, j)->hasWaffle());
        EXPECT_TRUE(b.GetNode(0, j)->hasCage());
    }
    EXPECT_EQ(b.GetNode(0, 2)->waffle.type, WAFFLE_TYPE::WAFFLE_3);
    GameObject* cell0 = b.engine().world.get(b.GetNode(0, 0)->view);
    GameObject* cell1 = b.engine().world.get(b.GetNode(0, 1)->view);
    EXPECT_NE(cell0->find("Mask"), nullptr);  // only squares get a mask
    EXPECT_EQ(cell1->find("Mask"), nullptr);
    EXPECT_NE(cell1->find("Cage"), nullptr);
    EXPECT_NE(cell1->find("Waffle"), nullptr);
}

TEST(BoardBuild, PlaceholdersDrawTheirColourFromTheCookieWeights) {
    BoardKit kit;
    // The first colour has weight 0, so every draw must give the second one, green, and the result
    // does not depend on the seed. The kind of each placeholder is kept.
    ASSERT_TRUE(kit.load({.items = {"generic_gingerbread generic_rock_candy generic_gingerbread generic_rock_candy"},
                          .cookies = "1,1",
                          .weights = "0,5"}));
    kit.start();
    EXPECT_EQ(kit.row(0), "green_gingerbread green_rock_candy green_gingerbread green_rock_candy");
}

TEST(BoardBuild, NoRunOfThreeRemainsAfterTheStart) {
    // The third setting turns the first colour off, so colours in use need not be neighbours in
    // the list.
    for (const char* cookies : {"1,1,1,1,1,1", "1,1,1", "0,1,0,1,0,1"}) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            BoardKit kit(seed);
            LevelSpec spec;
            spec.items.assign(9, "? ? ? ? ? ? ? ? ?");
            // A random blue at (4, 2) or (4, 5) would complete a run with these two, so the start
            // has to change the random piece and not the fixed pair.
            spec.items[4] = "? ? ? blue blue ? ? ? ?";  // fixed pieces stay as placed
            spec.cookies = cookies;
            spec.weights = "5,5,5,5,5,5";
            ASSERT_TRUE(kit.load(spec));
            Board& b = kit.start();
            EXPECT_TRUE(b.GetMatches(FIND_DIRECTION::NONE, 3).empty()) << cookies << " seed " << seed;
            EXPECT_TRUE(b.startProblem.empty());
            EXPECT_EQ(b.GetNode(4, 3)->item->type, T::COOKIE_1);
            EXPECT_EQ(b.GetNode(4, 4)->item->type, T::COOKIE_1);
            std::set<int> inUse(kit.loader().usingColors.begin(), kit.loader().usingColors.end());
            for (const Item* p : b.GetListItems()) {
                // Only random pieces are held to the level's colours; a fixed piece may have a
                // colour the cookie list leaves out.
                if (p->OriginCookieType() == T::COOKIE_RAMDOM) {
                    EXPECT_TRUE(inUse.count(p->color)) << p->color;
                }
            }
        }
    }
}

// Levels whose ready-made runs cannot be removed are reported, not looped on forever.
TEST(BoardBuild, ImpossibleStartsAreReported) {
    // The reason is only a fragment, searched for within the longer problem text.
    struct Case {
        const char* file;
        const char* reason;
    };
    for (const Case& c : {Case{"fixed_run.json", "a run made only of pieces the level file placed"},
                          Case{"one_colour.json", "cannot fill the random cells without runs"}}) {
        BoardKit kit;
        ASSERT_TRUE(kit.loadText(fixtureText(c.file), 33));
        // This call has to return even though the runs cannot be cleared; an unbounded start pass
        // would hang the test here.
        Board& b = kit.start();
        EXPECT_NE(b.startProblem.find(c.reason), std::string::npos) << b.startProblem;
        EXPECT_TRUE(kit.tg.parts.log->contains("Level 33: ready-made runs remain on the board"));
        // Even with no colour to spare a random piece keeps a colour in use.
        for (const Item* p : b.GetListItems()) {
            // The list can hold null entries, so each is checked before its colour is read.
            if (p) {
                EXPECT_TRUE(p->color >= 1 && p->color <= 6);
            }
        }
    }
}

TEST(BoardBuild, TheStartLoadsTheTestLevelWhenNoneWasChosen) {
    BoardKit kit;
    // The fixture has to be in place before the start, which reads the level by this path. No
    // level is loaded through the kit, so the loader's number is still 0.
    kit.game().resources.store().put(ResourceKind::Text, "Levels/999", fixtureText("basic.json"));
    ASSERT_EQ(kit.loader().level, 0);
    Board& b = kit.start();
    EXPECT_EQ(kit.loader().level, 999);
    // These numbers come from the fixture, so they show that its text was really parsed and
    // applied, not just that the level number changed.
    EXPECT_EQ(b.rows(), 2);
    EXPECT_EQ(b.moveLeft, 25);
    EXPECT_EQ(b.target1Left, 10);
    EXPECT_FLOAT_EQ(b.count, 50);
    EXPECT_EQ(kit.game().board(), &b);
}

}  // namespace
}  // namespace cc::test
