// Blockers and collectibles: what damages marshmallows, rock candy and chocolate, waffle layers
// and cages taking the hits, marshmallows and collectibles entering, collectibles leaving at the
// exits one at a time, and gingerbread climbing, being lost at the top and being made.

#include <gtest/gtest.h>

#include "BoardTestKit.h"
#include "progress/Configure.h"

namespace cc::test {
namespace {

using T = ITEM_TYPE;
using Rows = std::vector<std::string>;

LevelSpec underHoles(Rows items, int width = 5) {
    LevelSpec spec;
    std::string light, holes;
    for (int k = 0; k < width; ++k) {
        light += k ? " L" : "L";
        holes += k ? " #" : "#";
    }
    spec.tiles.assign(items.size(), light);
    spec.tiles[0] = holes;
    spec.items = std::move(items);
    return spec;
}

int countOf(Board& b, std::string_view name) {
    int n = 0;
    for (const Node& c : b.nodes) n += c.item && itemFileName(c.item->type) == name;
    return n;
}

// Dragging (2, 3) left lines up A B A in row 2; B sits right below the blocker at (1, 1).
TEST(Blockers, OnlyWhatTheRulesSayDamagesThem) {
    struct Case {
        const char* name;
        const char* blocker;
        const char* a;
        const char* b;
        const char* after;  // the blocker's name afterwards; empty: gone
    } const cases[] = {
        {"a cookie destroyed beside a marshmallow", "marshmallow", "red", "red", ""},
        {"a gingerbread matched beside a marshmallow", "marshmallow", "red", "red_gingerbread", "marshmallow"},
        {"rock candy beside a cookie of another colour", "orange_rock_candy", "red", "red", "orange_rock_candy"},
        {"rock candy beside a cookie of its colour", "orange_rock_candy", "orange", "orange", ""},
        {"chocolate beside a destroyed cookie", "chocolate_3", "red", "red", "chocolate_2"},
        {"chocolate beside a destroyed breaker", "chocolate_3", "red", "red_row_breaker", "chocolate_2"},
        {"a marshmallow in a bomb's blast", "marshmallow", "red", "red_bomb_breaker", ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BoardKit kit;
        const std::string a = k.a, b = k.b;
        ASSERT_TRUE(kit.load(underHoles({"- - - - -", std::string("purple ") + k.blocker + " yellow purple yellow",
                                         a + " " + b + " green " + a + " yellow", "yellow purple blue yellow purple"})));
        Board& board = kit.play();
        ASSERT_TRUE(kit.swap(2, 3, SWAP_DIRECTION::LEFT));
        ASSERT_TRUE(kit.runUntilIdle());
        EXPECT_EQ(countOf(board, k.blocker), std::string_view(k.after) == k.blocker ? 1 : 0);
        if (*k.after) {
            EXPECT_EQ(countOf(board, k.after), 1);
        }
    }
}

TEST(Blockers, NoNeighbourDamageWhileTheLevelPlaysItselfOut) {
    BoardKit kit;
    ASSERT_TRUE(kit.load(underHoles({"- - -", "marshmallow chocolate_2 red", "red green yellow"}, 3)));
    Board& b = kit.play();
    b.state = GAME_STATE::PRE_WIN_AUTO_PLAYING;
    b.GetNode(2, 0)->item->Destroy(false);  // below the marshmallow
    b.GetNode(1, 2)->item->Destroy(false);  // beside the chocolate
    ASSERT_TRUE(kit.tg.runUntil([&] { return b.destroyingItems == 0; }, 2));
    EXPECT_EQ(countOf(b, "marshmallow"), 1);
    EXPECT_EQ(countOf(b, "chocolate_2"), 1);
}

// Six layers take six hits; a hit while the chocolate is already shrinking is the same hit; each
// layer counts toward a chocolate target.
TEST(Blockers, ChocolateLosesOneLayerPerHitAndEveryLayerCounts) {
    BoardKit kit;
    LevelSpec spec = underHoles({"- - -", "green chocolate_6 purple", "purple blue green"}, 3);
    spec.target1 = "12,6,0";
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.play();
    for (int layers = 6; layers >= 1; --layers) {
        Item* chocolate = b.GetNode(1, 1)->item;
        ASSERT_NE(chocolate, nullptr);
        ASSERT_EQ(chocolate->type, itemType(toInt(T::CHOCOLATE_1_LAYER) + layers - 1));
        chocolate->Destroy(false);
        chocolate->Destroy(false);  // twice during one animation: one layer
        ASSERT_TRUE(kit.tg.runUntil([&] { return b.destroyingItems == 0 && b.flyingItems == 0; }, 3));
        EXPECT_EQ(b.target1Left, layers - 1);
    }
    EXPECT_EQ(b.GetNode(1, 1)->item, nullptr);
    EXPECT_TRUE(b.IsLevelCompleted());
}

// A run over waffles: every cookie destroyed on a waffle takes one layer off and counts; a
// marshmallow destroyed on a waffle does not.
TEST(Blockers, WaffleLayersStepDownUnderCookiesOnly) {
    BoardKit kit;
    LevelSpec spec = underHoles({"- - - - -", "purple marshmallow yellow purple yellow", "red red green red yellow",
                                 "yellow purple blue yellow purple"});
    spec.waffles = {"- - - - -", "- waffle_2 - - -", "waffle_3 waffle_1 waffle_2 - -", "- - - - -"};
    spec.target1 = "4,10,0";
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.play();
    ASSERT_TRUE(kit.swap(2, 3, SWAP_DIRECTION::LEFT));
    ASSERT_TRUE(kit.runUntilIdle());
    EXPECT_EQ(b.GetNode(2, 0)->waffle.type, WAFFLE_TYPE::WAFFLE_2);
    EXPECT_EQ(b.GetNode(2, 1)->waffle.type, WAFFLE_TYPE::NONE);
    EXPECT_EQ(b.GetNode(2, 2)->waffle.type, WAFFLE_TYPE::WAFFLE_1);
    EXPECT_EQ(b.GetNode(1, 1)->waffle.type, WAFFLE_TYPE::WAFFLE_2);  // under the marshmallow
    EXPECT_EQ(b.target1Left, 7);
    EXPECT_EQ(countOf(b, "marshmallow"), 0);
}

// A caged cookie in a run keeps its place: the cage takes the hit, counts, and scores nothing;
// the piece is out of matches for destroyTime.
TEST(Blockers, ACageTakesTheHitInPlaceOfItsPiece) {
    BoardKit kit;
    LevelSpec spec = underHoles({"- - - - -", "purple yellow yellow purple yellow", "red red green red yellow",
                                 "yellow purple blue yellow purple"});
    spec.cages = {"- - - - -", "- - - - -", "- cage_1 - - -", "- - - - -"};
    spec.target1 = "9,1,0";
    spec.target2 = "2,50,4";  // not met: the move ends as any other
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.play();
    Item* caged = b.GetNode(2, 1)->item;
    ASSERT_TRUE(kit.swap(2, 3, SWAP_DIRECTION::LEFT));
    ASSERT_TRUE(kit.tg.runUntil([&] { return !b.GetNode(2, 1)->hasCage(); }, 2));
    EXPECT_TRUE(caged->destroying);
    std::vector<Item*> run;
    EXPECT_TRUE(b.GetNode(2, 1)->FindMatches(FIND_DIRECTION::NONE, 1, run));
    EXPECT_TRUE(run.empty());  // untouchable meanwhile
    ASSERT_TRUE(kit.runUntilIdle());
    EXPECT_EQ(b.GetNode(2, 1)->item, caged);
    EXPECT_FALSE(caged->destroying);
    EXPECT_EQ(b.target1Left, 0);
    EXPECT_EQ(b.score, 2 * 10);
}

TEST(Blockers, MarshmallowsEnterWhileTargetsNeedThemAtMostOnePerRefill) {
    BoardKit kit(5);
    LevelSpec spec;
    spec.items = {"red green blue purple orange yellow", "green blue purple orange yellow red",
                  "blue purple orange yellow red green"};
    spec.target1 = "3,2,0";
    spec.extra = "\"marshmallow_more_than_target\": 1";
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.play();
    EXPECT_TRUE(b.CheckGenerateMarshmallow());  // none on board, 2 + 1 may be
    int total = 0;
    for (int refill = 0; refill < 12; ++refill) {
        for (int c = 0; c < 6; ++c)
            if (!b.GetNode(0, c)->item->IsMarshmallow()) kit.clearCell(0, c);
        b.Drop();
        ASSERT_TRUE(kit.tg.runUntil([&] { return b.droppingItems == 0; }, 3));
        const int before = total;
        total = b.MarshmallowOnBoard();
        EXPECT_LE(total - before, 1);  // one refill, one marshmallow at most
        EXPECT_LE(total, 3);
    }
    EXPECT_EQ(total, 3);  // entered while fewer than need + one more
    EXPECT_FALSE(b.CheckGenerateMarshmallow());
}

TEST(Blockers, WhichCollectiblesMayEnter) {
    struct Case {
        const char* name;
        std::string target1, target2, extra;
        std::vector<std::string> onBoard;  // placed in row 2
        std::vector<T> may;
    } const cases[] = {
        {"no collectible target", "2,5,1", "", "\"collectible_max_on_board\": 3", {}, {}},
        {"each missing one, for each target", "5,2,1", "5,1,4", "\"collectible_max_on_board\": 3", {},
         {T::COLLECTIBLE_1, T::COLLECTIBLE_1, T::COLLECTIBLE_4}},
        {"those on the board already count", "5,2,1", "5,1,4", "\"collectible_max_on_board\": 3", {"collectible_1"},
         {T::COLLECTIBLE_1, T::COLLECTIBLE_4}},
        {"the board holds its maximum", "5,3,1", "", "\"collectible_max_on_board\": 2",
         {"collectible_1", "collectible_1"}, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BoardKit kit;
        LevelSpec spec;
        std::string row2;
        for (std::size_t c = 0; c < 4; ++c) row2 += (c ? " " : "") + (c < k.onBoard.size() ? k.onBoard[c] : std::string("red"));
        spec.items = {"green blue green blue", "blue green blue green", row2};
        spec.target1 = k.target1;
        spec.target2 = k.target2;
        spec.extra = k.extra;
        ASSERT_TRUE(kit.load(spec));
        Board& b = kit.start();
        std::vector<T> may;
        b.CheckGenerateCollectible(may);
        EXPECT_EQ(may, k.may);
    }
}

TEST(Blockers, CollectiblesEnterOnlyAtTheTopOfTheirMarkedColumns) {
    BoardKit kit(9);
    LevelSpec spec;
    spec.items = {"red green blue purple", "green blue purple orange", "blue purple orange yellow"};
    spec.target1 = "5,50,2";
    spec.extra = "\"collectible_max_on_board\": 50, \"collectible_generate_marker\": \"2\"";
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.play();
    for (int refill = 0; refill < 10; ++refill) {
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c)
                if (b.GetNode(r, c)->item && !b.GetNode(r, c)->item->IsCollectible()) kit.clearCell(r, c);
        b.Drop();
        ASSERT_TRUE(kit.tg.runUntil([&] { return b.droppingItems == 0; }, 3));
    }
    int inColumn2 = 0;
    for (const Node& n : b.nodes) {
        if (!n.item || !n.item->IsCollectible()) continue;
        EXPECT_EQ(n.j, 2);
        EXPECT_EQ(n.item->type, T::COLLECTIBLE_2);
        ++inColumn2;
    }
    EXPECT_GT(inColumn2, 0);
}

// Two collectibles on exits leave one after the other, each followed by its own drop; a third,
// whose number no target needs, stays on its exit. The boxes mark the exits.
TEST(Blockers, CollectiblesLeaveAtTheExitsOneAtATime) {
    BoardKit kit;
    LevelSpec spec = underHoles({"- - - - -", "purple yellow yellow purple yellow", "red red green red yellow",
                                 "collectible_1 purple collectible_7 yellow collectible_1"});
    spec.target1 = "5,2,1";
    spec.target2 = "2,50,4";
    spec.extra = "\"collectible_collect_marker\": \"0,2,4\"";
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.play();
    for (int c : {0, 2, 4}) EXPECT_NE(b.engine().world.get(b.GetNode(3, c)->view)->find("Box"), nullptr);
    ASSERT_TRUE(kit.swap(2, 3, SWAP_DIRECTION::LEFT));
    DestroyWatch watch(b);
    std::vector<int> dropsBeforeEach;
    int drops = 0;
    std::size_t looked = 0;
    bool wasDropping = false;
    ASSERT_TRUE(watch.until(kit.tg, [&] {
        if (b.droppingItems > 0 && !wasDropping) ++drops;
        wasDropping = b.droppingItems > 0;
        for (; looked < watch.order().size(); ++looked)
            if (watch.order()[looked] == "collectible_1") dropsBeforeEach.push_back(drops);
        return kit.idle();
    }));
    ASSERT_EQ(dropsBeforeEach.size(), 2u);
    EXPECT_GT(dropsBeforeEach[1], dropsBeforeEach[0]);  // the second left after the first's drop
    EXPECT_EQ(b.target1Left, 0);
    EXPECT_EQ(b.dropTime, 3);  // the run, then one step per collectible
    EXPECT_EQ(b.GetNode(3, 2)->item->type, T::COLLECTIBLE_7);
}

// Gingerbread climbs one cell at the end of a move, exchanging places with the piece above; at
// the top it is lost and becomes a plain cookie, and none is made before the next touch.
TEST(Gingerbread, ClimbsAtTheEndOfAMoveAndIsLostAtTheTop) {
    BoardKit kit;
    LevelSpec spec = underHoles({"- - - - -", "red red blue purple green_gingerbread", "yellow purple red orange purple",
                                 "purple yellow orange orange_gingerbread yellow"});
    spec.target1 = "11,5,0";
    spec.extra = "\"gingerbread_max_on_board\": 5, \"gingerbread_generate_marker\": \"1\", "
                 "\"gingerbread\": \"0,1\", \"gingerbread_weight\": \"0,1\"";
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.play();
    Item* low = b.GetNode(3, 3)->item;
    Item* above = b.GetNode(2, 3)->item;
    Item* top = b.GetNode(1, 4)->item;
    ASSERT_TRUE(kit.swap(2, 2, SWAP_DIRECTION::TOP));  // red red red along the top row
    ASSERT_TRUE(kit.runUntilIdle());
    EXPECT_EQ(b.GetNode(2, 3)->item, low);
    EXPECT_EQ(b.GetNode(3, 3)->item, above);
    expectAt(*low, b.NodeLocalPosition(2, 3));
    expectAt(*above, b.NodeLocalPosition(3, 3));
    EXPECT_EQ(b.GetNode(1, 4)->item, top);
    EXPECT_TRUE(top->IsCookie());
    EXPECT_TRUE(b.skipGenerateGingerbread);
    std::vector<Item*> all;
    b.GingerbreadOnBoard(all);
    EXPECT_EQ(all.size(), 1u);  // lost one not replaced before the next touch
    // The next touch clears the flags.
    kit.game().input.pointerDown(kit.canvasOfCell(3, 0));
    kit.tg.runFrames(1);
    kit.game().input.pointerUp(kit.canvasOfCell(3, 0));
    kit.tg.runFrames(1);
    EXPECT_FALSE(b.skipGenerateGingerbread || b.movingGingerbread || b.generatingGingerbread);
}

TEST(Gingerbread, ClimbingStopsUnderAPieceThatCannotMove) {
    BoardKit kit;
    // A hole and a pass-through cell are climbed over; the chocolate above them is not.
    LevelSpec spec;
    spec.tiles = {"L L L", "L # L", "L P L", "L L L"};
    spec.items = {"red chocolate_1 green", "green - red", "purple - yellow", "yellow red_gingerbread purple"};
    spec.target1 = "11,5,0";
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.play();
    Item* g = b.GetNode(3, 1)->item;
    EXPECT_EQ(b.GetUpperItem(*b.GetNode(3, 1)), g);  // stays: not at the top
    b.GetNode(0, 1)->item->Destroy(false);
    ASSERT_TRUE(kit.tg.runUntil([&] { return b.destroyingItems == 0; }, 2));
    EXPECT_EQ(b.GetUpperItem(*b.GetNode(3, 1)), g);  // an empty square above: still stays
    b.GetNode(0, 1)->GenerateItem(T::COOKIE_4);
    EXPECT_EQ(b.GetUpperItem(*b.GetNode(3, 1)), b.GetNode(0, 1)->item);
    b.movingGingerbread = false;
    EXPECT_TRUE(b.MoveGingerbread());
    EXPECT_EQ(b.GetNode(0, 1)->item, g);
    EXPECT_TRUE(g->IsGingerbread());
}

// With room for one and one on the board nothing is made; otherwise a chance is passed up at
// most twice in a row, and a new one turns the bottom piece of a marked column.
TEST(Gingerbread, MadeAtAMarkedBottomCellAtMostTwoChancesPassedUp) {
    BoardKit kit(4);
    LevelSpec spec;
    spec.items = {"red green blue", "green blue red", "blue red green"};
    spec.target1 = "11,9,0";
    spec.extra = "\"gingerbread_max_on_board\": 1, \"gingerbread_generate_marker\": \"1\", "
                 "\"gingerbread\": \"0,0,0,1\", \"gingerbread_weight\": \"0,0,0,5\"";
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.play();
    int passedInARow = 0, made = 0;
    for (int chance = 0; chance < 40; ++chance) {
        b.generatingGingerbread = false;
        if (b.GenerateGingerbread()) {
            EXPECT_EQ(b.GetNode(2, 1)->item->type, T::GINGERBREAD_4);
            EXPECT_EQ(b.skipGingerbreadCount, 0);
            // One on the board is the most: the next chance makes nothing and skips nothing.
            b.generatingGingerbread = false;
            EXPECT_FALSE(b.GenerateGingerbread());
            EXPECT_EQ(b.skipGingerbreadCount, 0);
            b.GetNode(2, 1)->item->ChangeSpriteAndType(3);
            passedInARow = 0;
            ++made;
        } else {
            ++passedInARow;
            EXPECT_LE(passedInARow, 2);
        }
    }
    EXPECT_GT(made, 13);
    EXPECT_LT(made, 40);
    // A piece under a gingerbread is not turned.
    b.GetNode(1, 1)->item->ChangeToGingerbread(T::GINGERBREAD_4);
    b.GetNode(2, 1)->item->ChangeToGingerbread(T::GINGERBREAD_4);
    EXPECT_EQ(b.GetNode(2, 1)->item->type, T::COOKIE_3);
}

}  // namespace
}  // namespace cc::test
