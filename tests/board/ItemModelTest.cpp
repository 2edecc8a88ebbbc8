// The vocabulary of the board: fixed values, predicates and mappings on kinds, what a piece can
// do by kind (and in a cage), cell capabilities and grid addressing.

#include <gtest/gtest.h>

#include "BoardTestKit.h"

namespace cc::test {
namespace {

using T = ITEM_TYPE;

// A family's four lower members are neighbours and its X breaker lies in a separate block: colour
// 1 is 3, 4, 5, 6 and 48, colour 6 is 23, 24, 25, 26 and 53. A change to the enumeration that
// shifts a family's values fails here.
TEST(ItemType, FixedValuesOfTheFamiliesAndRanges) {
    for (int c = 1; c <= 6; ++c) {
        const T cookie = CookieOfColor(c);
        EXPECT_EQ(toInt(cookie), 4 * c - 1);
        EXPECT_EQ(toInt(GetColumnBreaker(cookie)), 4 * c);
        EXPECT_EQ(toInt(GetRowBreaker(cookie)), 4 * c + 1);
        EXPECT_EQ(toInt(GetBombBreaker(cookie)), 4 * c + 2);
        EXPECT_EQ(toInt(GetXBreaker(cookie)), 47 + c);
    }
    EXPECT_EQ(toInt(T::MARSHMALLOW), 27);
    EXPECT_EQ(toInt(T::GINGERBREAD_1), 29);
    EXPECT_EQ(toInt(T::CHOCOLATE_6_LAYER), 40);
    EXPECT_EQ(toInt(T::ROCK_CANDY_RANDOM), 41);
    EXPECT_EQ(toInt(T::COLLECTIBLE_20), 73);
    EXPECT_EQ(static_cast<int>(BREAKER_EFFECT::NONE), 6);
    EXPECT_EQ(static_cast<int>(TILE_TYPE::DARD_TILE), 3);
}

// Every type of the enumeration against the five breaker predicates.
TEST(ItemType, BreakerPredicatesOverEveryValue) {
    for (int v = 0; v < kItemTypeCount; ++v) {
        const T t = itemType(v);
        // The remainder by 4 tells column, row and bomb breakers apart only inside the family
        // range. 22 is a bomb breaker (remainder 2), but 28 and 48 divide by 4 as well and are no
        // column breakers, hence the upper limits.
        const bool column = v >= 4 && v <= 24 && v % 4 == 0;
        const bool row = v >= 5 && v <= 25 && v % 4 == 1;
        const bool bomb = v >= 6 && v <= 26 && v % 4 == 2;
        const bool x = v >= 48 && v <= 53;
        EXPECT_EQ(IsColumnBreaker(t), column) << v;
        EXPECT_EQ(IsRowBreaker(t), row) << v;
        EXPECT_EQ(IsBombBreaker(t), bomb) << v;
        EXPECT_EQ(IsXBreaker(t), x) << v;
        EXPECT_EQ(IsBreaker(t), column || row || bomb || x) << v;
    }
}

TEST(ItemType, FamilyMappingsAndTypesWithoutAFamily) {
    struct Case {
        T from, cookie, column, row, bomb, x;
    };
    // A member of a family leads to all the others, and a mapping onto the member itself returns
    // it: the row breaker of colour 5, value 21, gives cookie 19, column 20, row 21, bomb 22 and X
    // 52.
    const Case cases[] = {
        {T::COOKIE_2, T::COOKIE_2, T::COOKIE_2_COLUMN_BREAKER, T::COOKIE_2_ROW_BREAKER, T::COOKIE_2_BOMB_BREAKER, T::COOKIE_2_X_BREAKER},
        {T::COOKIE_5_ROW_BREAKER, T::COOKIE_5, T::COOKIE_5_COLUMN_BREAKER, T::COOKIE_5_ROW_BREAKER, T::COOKIE_5_BOMB_BREAKER, T::COOKIE_5_X_BREAKER},
        {T::COOKIE_6_X_BREAKER, T::COOKIE_6, T::COOKIE_6_COLUMN_BREAKER, T::COOKIE_6_ROW_BREAKER, T::COOKIE_6_BOMB_BREAKER, T::COOKIE_6_X_BREAKER},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetCookie(c.from), c.cookie);
        EXPECT_EQ(GetColumnBreaker(c.from), c.column);
        EXPECT_EQ(GetRowBreaker(c.from), c.row);
        EXPECT_EQ(GetBombBreaker(c.from), c.bomb);
        EXPECT_EQ(GetXBreaker(c.from), c.x);
    }
    // Pieces that carry a colour but have no family, and the rest.
    for (T t : {T::NONE, T::COOKIE_RAMDOM, T::COOKIE_RAINBOW, T::MARSHMALLOW, T::GINGERBREAD_RANDOM, T::GINGERBREAD_3,
                T::CHOCOLATE_2_LAYER, T::ROCK_CANDY_RANDOM, T::ROCK_CANDY_4, T::COLLECTIBLE_2, T::COLLECTIBLE_20}) {
        EXPECT_EQ(GetCookie(t), T::NONE) << toInt(t);
        EXPECT_EQ(GetBombBreaker(t), T::NONE) << toInt(t);
        EXPECT_EQ(GetXBreaker(t), T::NONE) << toInt(t);
        EXPECT_EQ(GetColRowBreaker(t, 1, 0), T::NONE) << toInt(t);
    }
}

TEST(ItemType, ColumnOrRowBreakerByDirection) {
    struct Case {
        float x, y;
        T expected;
    };
    // The cases fit one rule: a row breaker when |x| is greater than |y|, else a column breaker.
    // Ties such as (0, 0) and (-1, 1) go to the column, and the sign plays no part: -0.96 against
    // 0 gives a row.
    const Case cases[] = {{0, 0, T::COOKIE_1_COLUMN_BREAKER},   {1, 1, T::COOKIE_1_COLUMN_BREAKER},
                          {-1, 1, T::COOKIE_1_COLUMN_BREAKER},  {0.2f, -1, T::COOKIE_1_COLUMN_BREAKER},
                          {1, 0.5f, T::COOKIE_1_ROW_BREAKER},   {-0.96f, 0, T::COOKIE_1_ROW_BREAKER}};
    for (const Case& c : cases) EXPECT_EQ(GetColRowBreaker(T::COOKIE_1_BOMB_BREAKER, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(ItemType, LevelFileNamesRoundTripAndLooks) {
    int named = 0;
    for (int v = 1; v < kItemTypeCount; ++v) {
        const std::string_view name = itemFileName(itemType(v));
        if (name.empty()) continue;
        ++named;
        // The way back must reach the same value, which also proves the names distinct: two types
        // sharing one could not both return.
        EXPECT_EQ(itemTypeFromFileName(name), itemType(v)) << name;
    }
    // Without this count, the skip of empty names above would let a type that lost its name pass
    // unnoticed.
    EXPECT_EQ(named, 73);  // every member but NONE has a piece name
    EXPECT_EQ(itemFileName(T::CHOCOLATE_3_LAYER), "chocolate_3");
    EXPECT_EQ(itemFileName(T::COLLECTIBLE_7), "collectible_7");
    EXPECT_EQ(itemFileName(T::COOKIE_5_ROW_BREAKER), "red_row_breaker");
    EXPECT_EQ(itemTypeFromFileName("light_tile"), T::NONE);
    EXPECT_EQ(itemLookPath(T::COOKIE_1), "Prefabs/Cookies/blue");
    EXPECT_EQ(itemLookPath(T::COOKIE_3_X_BREAKER), "Prefabs/Cookies/orange_x_breaker");
    EXPECT_EQ(itemLookPath(T::CHOCOLATE_2_LAYER), "Prefabs/Items/chocolate_2");
    EXPECT_EQ(itemLookPath(T::COOKIE_RAMDOM), "");
}

// What each kind can do, on a real board: colour, movable, matchable, destroyable, and the cage.
TEST(ItemModel, CapabilitiesByKindAndInACage) {
    BoardKit kit;
    // Item and cage rows cover the same grid of two rows and five columns. Word j of row i is cell
    // (i, j), so the only cage lies on the last piece, (1, 4).
    ASSERT_TRUE(kit.load({.items = {"blue blue_column_breaker rainbow marshmallow green_gingerbread",
                                    "chocolate_2 green_rock_candy collectible_3 blue_x_breaker blue"},
                          .cages = {"- - - - -", "- - - - cage_1"}}));
    Board& b = kit.start();
    struct Case {
        int i, j, color;
        bool movable, matchable, destroyable, cookie;
    };
    const Case cases[] = {
        {0, 0, 1, true, true, true, true},     // plain cookie
        {0, 1, 1, true, true, true, false},    // breaker
        {0, 2, 0, true, false, true, false},   // rainbow
        {0, 3, 0, true, false, true, false},   // marshmallow
        {0, 4, 2, true, true, true, false},    // gingerbread: moves and matches
        {1, 0, 0, false, false, true, false},  // chocolate
        {1, 1, 2, false, false, true, false},  // rock candy of the same colour: neither
        {1, 2, 3, true, false, false, false},  // collectible: its number
        {1, 3, 1, true, true, true, false},    // X breaker
        {1, 4, 1, false, true, true, true},    // caged cookie: keeps matching, cannot move
    };
    for (const Case& c : cases) {
        const Item* p = b.GetNode(c.i, c.j)->item;
        ASSERT_NE(p, nullptr) << c.i << "," << c.j;
        EXPECT_EQ(p->color, c.color) << c.i << "," << c.j;
        EXPECT_EQ(p->Movable(), c.movable) << c.i << "," << c.j;
        EXPECT_EQ(p->Matchable(), c.matchable) << c.i << "," << c.j;
        EXPECT_EQ(p->Destroyable(), c.destroyable) << c.i << "," << c.j;
        EXPECT_EQ(p->IsCookie(), c.cookie) << c.i << "," << c.j;
    }
}

// A piece fresh from the level has none of its motion or change flags set, an empty drop path, and
// a link back to the cell that holds it, so cell and piece point at each other.
TEST(ItemModel, NewPieceDefaults) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.items = {"blue green orange"}}));
    const Item& p = *kit.start().GetNode(0, 0)->item;
    EXPECT_EQ(p.next, T::NONE);
    EXPECT_EQ(p.effect, BREAKER_EFFECT::NORMAL);
    EXPECT_TRUE(p.nextSound);
    EXPECT_FALSE(p.drag || p.destroying || p.dropping || p.changing);
    EXPECT_EQ(p.swapDirection, Vec3{});
    EXPECT_TRUE(p.dropPath.empty());
    EXPECT_EQ(p.node, kit.board().GetNode(0, 0));
}

TEST(BoardModel, CellsGridAndNeighbours) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.tiles = {"L P #", "D L L"}, .items = {"- - -", "- - -"}}));
    Board& b = kit.start();
    // Coordinates outside the grid give null instead of wrapping. With three columns, (0, 3) would
    // compute to order 3, which is cell (1, 0), so a check of the order alone would not catch it.
    EXPECT_EQ(b.GetNode(-1, 0), nullptr);
    EXPECT_EQ(b.GetNode(0, 3), nullptr);
    EXPECT_EQ(b.GetNode(2, 0), nullptr);
    // Cells are numbered row by row: 1 * 3 + 2 = 5.
    EXPECT_EQ(b.NodeOrder(1, 2), 5);
    const Node& pass = *b.GetNode(0, 1);
    const Node& hole = *b.GetNode(0, 2);
    // Neither cell has a tile or can store a piece; of the properties checked here, only
    // CanGoThrough tells the pass-through cell from the hole.
    EXPECT_TRUE(pass.CanGoThrough());
    EXPECT_FALSE(pass.CanStoreItem());
    EXPECT_FALSE(hole.CanGoThrough());
    EXPECT_FALSE(hole.CanStoreItem());
    EXPECT_TRUE(b.GetNode(1, 0)->CanStoreItem());
    EXPECT_TRUE(pass.tile.NoTile());
    EXPECT_TRUE(hole.tile.NoTile());
    EXPECT_FALSE(b.GetNode(1, 0)->tile.NoTile());
    EXPECT_EQ(pass.OrderOnBoard(), 1);
    // Row numbers grow downwards, so below (0, 1) is (1, 1). A neighbour past the edge, such as
    // (0, -1) seen from (1, 0), is null.
    EXPECT_EQ(pass.BottomNeighbor(), b.GetNode(1, 1));
    EXPECT_EQ(pass.TopNeighbor(), nullptr);
    EXPECT_EQ(pass.BottomRightNeighbor(), b.GetNode(1, 2));
    EXPECT_EQ(b.GetNode(1, 0)->TopLeftNeighbor(), nullptr);
    // One entry per cell, 2 * 3 = 6, though the item rows name no piece and two of the cells can
    // store none.
    EXPECT_EQ(b.GetListItems().size(), 6u);
    EXPECT_TRUE(Tile::TileNode(b.GetNode(1, 0)));
    EXPECT_FALSE(Tile::TileNode(&pass));
    EXPECT_FALSE(Tile::TileNode(nullptr));
}

TEST(ItemModel, OriginTypeIsTheLevelsWhateverThePieceBecomes) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.items = {"? blue"}}));
    Board& b = kit.start();
    Item& random = *b.GetNode(0, 0)->item;
    // The argument is a colour number, 4 giving COOKIE_4. Only the current type follows it: the
    // origin stays the level's random marker, and for a piece the level gave a fixed colour it is
    // that colour.
    random.ChangeSpriteAndType(4);
    EXPECT_EQ(random.type, T::COOKIE_4);
    EXPECT_EQ(random.OriginCookieType(), T::COOKIE_RAMDOM);
    EXPECT_EQ(b.GetNode(0, 1)->item->OriginCookieType(), T::COOKIE_1);
    random.ChangeSpriteAndType(0);  // not a colour: nothing changes
    EXPECT_EQ(random.type, T::COOKIE_4);
}

}  // namespace
}  // namespace cc::test
