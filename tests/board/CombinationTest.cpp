// Special swaps: the seven combinations, the rainbow's sequences (a whole colour one piece at a
// time, a colour turned into breakers set off one by one, the whole board column by column), a
// rainbow caught in a blast, and the counters and the lock after sequences that overlap.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "BoardTestKit.h"
#include "board/runner/SwapFinder.h"
#include "progress/Configure.h"

namespace cc::test {
namespace {

using T = ITEM_TYPE;
using Rows = std::vector<std::string>;

// Five colours with no run (blue is left for the specials), under a row of holes.
const Rows kPattern = {"- - - - -",
                       "orange red yellow green purple",
                       "yellow green purple orange red",
                       "purple orange red yellow green",
                       "red yellow green purple orange",
                       "green purple orange red yellow"};

// The pattern with some cells replaced.
LevelSpec patternWith(std::initializer_list<std::tuple<int, int, const char*>> cells) {
    Rows items = kPattern;
    for (auto [r, c, name] : cells) {
        std::istringstream in(items[static_cast<std::size_t>(r)]);
        std::vector<std::string> row;
        for (std::string t; in >> t;) row.push_back(t);
        row[static_cast<std::size_t>(c)] = name;
        std::string joined;
        for (const std::string& t : row) joined += (joined.empty() ? "" : " ") + t;
        items[static_cast<std::size_t>(r)] = joined;
    }
    LevelSpec spec;
    spec.tiles.assign(items.size(), "L L L L L");
    spec.tiles[0] = "# # # # #";
    spec.items = std::move(items);
    return spec;
}

void expectSettled(BoardKit& kit) {
    ASSERT_TRUE(kit.runUntilIdle(60));
    Board& b = kit.board();
    EXPECT_FALSE(b.lockSwap);
    EXPECT_TRUE(b.countersIdle());
    EXPECT_EQ(b.state, GAME_STATE::WAITING_USER_SWAP);
    EXPECT_TRUE(b.sameColorList.empty());
    EXPECT_TRUE(b.changingList.empty());
}

// The pieces each combination destroys before anything falls, for the piece dragged from (3, 1)
// to the right onto its partner at (3, 2).
TEST(Combinations, TheSevenAndWhatTheyDestroy) {
    struct Case {
        const char* name;
        const char* moved;
        const char* partner;
        Rows destroyed;
    } const cases[] = {
        {"two line breakers: a cross through the moved piece only", "blue_column_breaker", "blue_row_breaker",
         {". . . . .", ". . x . .", ". . x . .", "x x x x x", ". . x . .", ". . x . ."}},
        {"two bombs: two 3 x 3 blocks", "blue_bomb_breaker", "blue_bomb_breaker",
         {". . . . .", ". . . . .", "x x x x .", "x x x x .", "x x x x .", ". . . . ."}},
        {"two X breakers: both pairs of diagonals", "blue_x_breaker", "blue_x_breaker",
         {". . . . .", "x . . x x", "x x x x .", ". x x . .", "x x x x .", "x . . x x"}},
        {"row breaker and bomb: three rows", "blue_row_breaker", "blue_bomb_breaker",
         {". . . . .", ". . . . .", "x x x x x", "x x x x x", "x x x x x", ". . . . ."}},
        {"bomb and column breaker: three columns through the column breaker", "blue_bomb_breaker",
         "blue_column_breaker",
         {". . . . .", "x x x . .", "x x x . .", "x x x . .", "x x x . .", "x x x . ."}},
        {"line and X breaker: cross and diagonals through the moved piece", "blue_column_breaker", "blue_x_breaker",
         {". . . . .", "x . x . x", ". x x x .", "x x x x x", ". x x x .", "x . x . x"}},
        {"X and line breaker: the moved X piece makes the same", "blue_x_breaker", "blue_row_breaker",
         {". . . . .", "x . x . x", ". x x x .", "x x x x x", ". x x x .", "x . x . x"}},
        {"bomb and X breaker: block and diagonals through the moved piece", "blue_bomb_breaker", "blue_x_breaker",
         {". . . . .", "x . . . x", ". x x x .", ". x x x .", ". x x x .", "x . . . x"}},
        {"rainbow and yellow cookie: every yellow, one by one, and the rainbow", "rainbow", "yellow",
         {". . . . .", ". . x . .", "x . . . .", ". x x x .", ". x . . .", ". . . . x"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BoardKit kit;
        ASSERT_TRUE(kit.load(patternWith({{3, 1, k.moved}, {3, 2, k.partner}})));
        Board& b = kit.play();
        ASSERT_TRUE(kit.swap(3, 1, SWAP_DIRECTION::RIGHT));
        DestroyWatch watch(b);
        ASSERT_TRUE(watch.until(kit.tg, [&] { return b.droppingItems > 0 || kit.idle(); }));
        EXPECT_EQ(watch.mask(), k.destroyed);
        EXPECT_EQ(b.moveLeft, 19);  // a special swap costs a move without a run
        expectSettled(kit);
    }
}

TEST(Combinations, TheSameWithThePartnerDragged) {
    // A cookie dragged onto a rainbow clears its own colour; the rainbow, now the partner, goes too.
    BoardKit kit;
    ASSERT_TRUE(kit.load(patternWith({{3, 1, "rainbow"}, {3, 2, "yellow"}})));
    Board& b = kit.play();
    ASSERT_TRUE(kit.swap(3, 2, SWAP_DIRECTION::LEFT));
    DestroyWatch watch(b);
    ASSERT_TRUE(watch.until(kit.tg, [&] { return kit.idle(); }));
    EXPECT_EQ(watch.mask(),
              (Rows{". . . . .", ". . x . .", "x . . . .", ". x x x .", ". x . . .", ". . . . x"}));
    for (const Node& n : b.nodes) EXPECT_FALSE(n.item && n.item->color == 6) << n.i << "," << n.j;
}

TEST(Combinations, AGrowingBreakerBlastsWhenGrownAndTheBombCountsAsACookie) {
    BoardKit kit;
    LevelSpec spec = patternWith({{3, 1, "blue_row_breaker"}, {3, 2, "blue_bomb_breaker"}});
    spec.target1 = "2,5,1";  // blue cookies
    spec.target2 = "6,5,0";  // line breakers
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.play();
    ASSERT_TRUE(kit.swap(3, 1, SWAP_DIRECTION::RIGHT));
    ASSERT_TRUE(kit.tg.runUntil([&] { return b.GetNode(3, 2)->item->changing; }, 2));
    Item* growing = b.GetNode(3, 2)->item;
    ASSERT_EQ(growing->type, T::COOKIE_1_ROW_BREAKER);
    EXPECT_EQ(growing->effect, BREAKER_EFFECT::BIG_ROW_BREAKER);
    EXPECT_TRUE(growing->changing);
    const Item* former = b.GetNode(3, 1)->item;
    EXPECT_EQ(former->type, T::COOKIE_1);             // a plain cookie now...
    EXPECT_EQ(former->look(), T::COOKIE_1_BOMB_BREAKER);  // ...that still looks like a bomb
    const double grow = kit.game().configure().changingTime;
    kit.tg.runSeconds(grow - 0.04);
    EXPECT_FALSE(growing->destroying);  // nothing goes off while it grows
    EXPECT_GT(growing->gameObject()->localScale.x, 2.0f);
    kit.tg.runSeconds(0.08);
    EXPECT_TRUE(growing->destroying);
    expectSettled(kit);
    EXPECT_EQ(b.target1Left, 4);  // the former bomb, destroyed as a blue cookie
    EXPECT_EQ(b.target2Left, 4);  // the row breaker itself
}

// A rainbow swapped with a bomb breaker of colour 2: every plain green cookie becomes a green bomb
// breaker; they go off one at a time, the board settling in between; the swapped bomb stays.
TEST(Combinations, RainbowAndBreakerTurnAColourIntoBreakersSetOffOneByOne) {
    BoardKit kit;
    LevelSpec spec;
    spec.tiles = {"# # # # # #", "L L L L L L", "L L L L L L", "L L L L L L", "L L L L L L", "L L L L L L"};
    spec.items = {"- - - - - -",
                  "green orange red yellow purple orange",
                  "red yellow purple orange red yellow",
                  "yellow purple orange red yellow green",
                  "orange red yellow purple orange red",
                  "rainbow green_bomb_breaker red orange purple yellow"};
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.play();
    ASSERT_TRUE(kit.swap(5, 0, SWAP_DIRECTION::RIGHT));
    ASSERT_TRUE(kit.tg.runUntil([&] { return !b.changingList.empty(); }, 2));
    // At once: the two greens are bombs, in board order on the changing list.
    ASSERT_EQ(b.changingList.size(), 2u);
    EXPECT_EQ(b.get(b.changingList[0]), b.GetNode(1, 0)->item);
    EXPECT_EQ(b.GetNode(1, 0)->item->type, T::COOKIE_2_BOMB_BREAKER);
    EXPECT_EQ(b.GetNode(3, 5)->item->type, T::COOKIE_2_BOMB_BREAKER);
    EXPECT_EQ(b.state, GAME_STATE::DESTROYING_ITEMS);
    DestroyWatch watch(b);
    double dropAt = -1;
    ASSERT_TRUE(watch.until(kit.tg, [&] {
        if (b.droppingItems > 0 && dropAt < 0) dropAt = kit.game().clock.time();
        return kit.idle();
    }));
    // The first bomb went off alone, 0.5 s after the swap; the second only after the board settled.
    ASSERT_GE(watch.order().size(), 2u);
    EXPECT_EQ(watch.order()[0], "rainbow");
    int bombs = 0;
    double firstBomb = 0, secondBomb = 0;
    for (std::size_t k = 0; k < watch.order().size(); ++k)
        if (watch.order()[k] == "green_bomb_breaker") (bombs++ == 0 ? firstBomb : secondBomb) = watch.times()[k];
    EXPECT_EQ(bombs, 2);
    EXPECT_LT(firstBomb, dropAt);  // the board settles between two of them
    EXPECT_LT(dropAt, secondBomb);
    // The swapped bomb breaker is not part of the set and was out of both blasts.
    EXPECT_EQ(b.GetNode(5, 0)->item->type, T::COOKIE_2_BOMB_BREAKER);
    expectSettled(kit);
}

TEST(Combinations, TwoRainbowsClearTheBoardColumnByColumnButNotCollectibles) {
    BoardKit kit;
    LevelSpec spec = patternWith({{3, 1, "rainbow"}, {3, 2, "rainbow"}, {1, 4, "collectible_3"}});
    spec.target2 = "5,1,3";
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.play();
    ASSERT_TRUE(kit.swap(3, 1, SWAP_DIRECTION::RIGHT));
    DestroyWatch watch(b);
    ASSERT_TRUE(watch.until(kit.tg, [&] { return kit.idle(); }));
    EXPECT_EQ(watch.mask(),
              (Rows{". . . . .", "x x x x .", "x x x x x", "x x x x x", "x x x x x", "x x x x x"}));
    // Column by column, 0.2 s apart.
    ASSERT_EQ(watch.times().size(), 24u);
    EXPECT_NEAR(watch.times()[23] - watch.times()[0], 4 * 0.2, 0.05);
    EXPECT_TRUE(b.GetNode(5, 4)->item && b.GetNode(5, 4)->item->IsCollectible());  // fell, still there
    EXPECT_FALSE(b.Grenades_lamp_index);
}

// A rainbow caught in a blast clears a random colour (here the only colour in use, green). A line
// blast also clears the rainbow booster's flag; a bomb blast leaves it, and the colour then goes
// with the booster's missiles: every green is destroyed together at the end.
TEST(Combinations, ARainbowCaughtInARowBlastOrABombBlast) {
    struct Case {
        const char* name;
        const char* breaker;
        bool flagAfter;
        bool greensTogether;
    } const cases[] = {
        {"row blast", "red_row_breaker", false, false},
        {"bomb blast", "red_bomb_breaker", true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BoardKit kit;
        LevelSpec spec;
        spec.tiles = {"# # # # #", "L L L L L", "L L L L L", "L L L L L", "L L L L L"};
        spec.items = {"- - - - -", "green orange purple yellow green", "purple yellow orange orange purple",
                      std::string("rainbow ") + k.breaker + " red green yellow",
                      "orange yellow purple red purple"};
        spec.cookies = "0,1";  // green is the only colour drawn
        spec.weights = "0,1";
        ASSERT_TRUE(kit.load(spec));
        Board& b = kit.play();
        b.Grenades_lamp_index = true;  // as if the rainbow booster had been chosen
        b.effects().alwaysShow = true;  // the missiles are looks: shown only when the game is drawn
        // The red dragged up to (3, 3) lines up three reds with the breaker at (3, 1).
        ASSERT_TRUE(kit.swap(4, 3, SWAP_DIRECTION::TOP));
        DestroyWatch watch(b);
        std::size_t missiles = 0;
        ASSERT_TRUE(watch.until(kit.tg, [&] {
            missiles = std::max(missiles, b.rboosterVessel.size());
            return kit.idle();
        }));
        EXPECT_EQ(missiles, k.greensTogether ? 3u : 0u);  // one per green piece, flown from the bar
        EXPECT_EQ(b.Grenades_lamp_index, k.flagAfter);
        std::vector<double> greens;
        for (std::size_t n = 0; n < watch.order().size(); ++n)
            if (watch.order()[n] == "green") greens.push_back(watch.times()[n]);
        ASSERT_GE(greens.size(), 2u);
        if (k.greensTogether) EXPECT_NEAR(greens.back(), greens.front(), 1e-9);
        else EXPECT_GT(greens.back() - greens.front(), 0.15);
        for (const Node& n : b.nodes) EXPECT_FALSE(n.item && n.item->IsCookie() && n.item->color == 2);
        EXPECT_TRUE(b.rboosterVessel.empty());
        expectSettled(kit);
    }
}

// The conversions act only on plain cookies (the rainbow on anything); the pickers of the
// end-of-level play-out find every special piece, and draw plain cookies without repeats.
TEST(Conversions, OnlyPlainCookiesChangeAndThePickersFindTheirPieces) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.items = {"red marshmallow green_row_breaker", "rainbow blue chocolate_1"}}));
    Board& b = kit.play();
    Item& red = *b.GetNode(0, 0)->item;
    Item& marshmallow = *b.GetNode(0, 1)->item;
    marshmallow.ChangeToBombBreaker();
    marshmallow.ChangeToXBreaker();
    marshmallow.ChangeToColRowBreaker();
    marshmallow.SetRandomNextType();
    EXPECT_EQ(marshmallow.type, T::MARSHMALLOW);
    EXPECT_EQ(marshmallow.next, T::NONE);
    red.SetRandomNextType();
    EXPECT_TRUE(red.next == T::COOKIE_5_COLUMN_BREAKER || red.next == T::COOKIE_5_ROW_BREAKER ||
                red.next == T::COOKIE_5_BOMB_BREAKER);
    red.ChangeToXBreaker();
    EXPECT_EQ(red.type, T::COOKIE_5_X_BREAKER);
    EXPECT_EQ(red.look(), T::COOKIE_5_X_BREAKER);
    EXPECT_EQ(red.color, 5);
    b.GetNode(1, 1)->item->ChangeToColRowBreaker();
    EXPECT_TRUE(IsColumnBreaker(b.GetNode(1, 1)->item->type) || IsRowBreaker(b.GetNode(1, 1)->item->type));
    marshmallow.ChangeToRainbow();
    EXPECT_EQ(marshmallow.type, T::COOKIE_RAINBOW);
    EXPECT_EQ(marshmallow.color, 0);

    std::vector<Item*> special;
    b.GetAllSpecialItems(special);
    std::vector<std::pair<int, int>> at;
    for (const Item* p : special) at.emplace_back(p->node->i, p->node->j);
    EXPECT_EQ(at, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}}));
    // Three plain cookies asked for five: those three, each once.
    b.GetNode(0, 0)->item->ChangeSpriteAndType(1);
    b.GetNode(0, 1)->item->ChangeSpriteAndType(2);
    b.GetNode(1, 1)->item->ChangeSpriteAndType(3);
    std::vector<Item*> drawn;
    b.GetRandomItems(5, drawn);
    ASSERT_EQ(drawn.size(), 3u);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(std::unique(drawn.begin(), drawn.end()), drawn.end());
    for (const Item* p : drawn) EXPECT_TRUE(p->IsCookie());
}

// Random standing swaps, specials included, on a 9 x 9 board of three colours: blasts, rainbow
// sequences and cascades overlap, and after every move the board is at rest and unlocked with
// every counter back at 0.
TEST(Combinations, OverlappingSequencesAlwaysEndAtRest) {
    BoardKit kit(21, true);
    LevelSpec spec;
    spec.items.assign(9, "? ? ? ? ? ? ? ? ?");
    spec.cookies = "1,1,1,1";
    spec.weights = "10,10,10,10";
    spec.moves = 60;
    spec.target1 = "2,100000,1";
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.play();
    std::vector<SwapMove> moves;
    int specials = 0;
    for (int turn = 0; turn < 40; ++turn) {
        findStandingSwaps(b, moves);
        ASSERT_FALSE(moves.empty());
        // Prefer a special swap when there is one.
        SwapMove m = moves[static_cast<std::size_t>(kit.game().random.range(0, static_cast<int>(moves.size())))];
        for (const SwapMove& s : moves) {
            const Item* x = b.GetNode(s.row, s.column)->item;
            const Node* y = s.direction == SWAP_DIRECTION::RIGHT ? b.GetNode(s.row, s.column + 1)
                                                                  : b.GetNode(s.row + 1, s.column);
            if ((IsBreaker(x->type) || x->type == T::COOKIE_RAINBOW) &&
                (IsBreaker(y->item->type) || y->item->type == T::COOKIE_RAINBOW)) {
                m = s;
                ++specials;
                break;
            }
        }
        ASSERT_TRUE(kit.swap(m.row, m.column, m.direction));
        ASSERT_TRUE(kit.runUntilIdle(120)) << "turn " << turn;
        EXPECT_FALSE(b.lockSwap);
        EXPECT_TRUE(b.countersIdle());
        EXPECT_EQ(b.state, GAME_STATE::WAITING_USER_SWAP);
        EXPECT_TRUE(b.GetMatches(FIND_DIRECTION::NONE, 3).empty());
        for (const Node& n : b.nodes) {
            ASSERT_NE(n.item, nullptr) << n.i << "," << n.j;
            EXPECT_EQ(n.item->node, &n);
            EXPECT_FALSE(n.item->destroying || n.item->dropping);
        }
    }
    EXPECT_GT(specials, 3);
}

}  // namespace
}  // namespace cc::test
