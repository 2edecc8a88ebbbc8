#pragma once
// ITEM_TYPE: the kinds of piece, with the fixed values that level files and the rest of the board
// engine depend on, and the small predicates and mappings on a kind (which breaker family a type
// belongs to, what colour a kind carries, its level-file name and its look in the catalogue).

#include <cstdint>
#include <string>
#include <string_view>

namespace cc {

enum class ITEM_TYPE : std::int32_t {
    NONE = 0,
    COOKIE_RAMDOM = 1,
    COOKIE_RAINBOW = 2,
    COOKIE_1 = 3, COOKIE_1_COLUMN_BREAKER = 4, COOKIE_1_ROW_BREAKER = 5, COOKIE_1_BOMB_BREAKER = 6,
    COOKIE_2 = 7, COOKIE_2_COLUMN_BREAKER = 8, COOKIE_2_ROW_BREAKER = 9, COOKIE_2_BOMB_BREAKER = 10,
    COOKIE_3 = 11, COOKIE_3_COLUMN_BREAKER = 12, COOKIE_3_ROW_BREAKER = 13, COOKIE_3_BOMB_BREAKER = 14,
    COOKIE_4 = 15, COOKIE_4_COLUMN_BREAKER = 16, COOKIE_4_ROW_BREAKER = 17, COOKIE_4_BOMB_BREAKER = 18,
    COOKIE_5 = 19, COOKIE_5_COLUMN_BREAKER = 20, COOKIE_5_ROW_BREAKER = 21, COOKIE_5_BOMB_BREAKER = 22,
    COOKIE_6 = 23, COOKIE_6_COLUMN_BREAKER = 24, COOKIE_6_ROW_BREAKER = 25, COOKIE_6_BOMB_BREAKER = 26,
    MARSHMALLOW = 27,
    GINGERBREAD_RANDOM = 28,
    GINGERBREAD_1 = 29, GINGERBREAD_2 = 30, GINGERBREAD_3 = 31, GINGERBREAD_4 = 32, GINGERBREAD_5 = 33,
    GINGERBREAD_6 = 34,
    CHOCOLATE_1_LAYER = 35, CHOCOLATE_2_LAYER = 36, CHOCOLATE_3_LAYER = 37, CHOCOLATE_4_LAYER = 38,
    CHOCOLATE_5_LAYER = 39, CHOCOLATE_6_LAYER = 40,
    ROCK_CANDY_RANDOM = 41,
    ROCK_CANDY_1 = 42, ROCK_CANDY_2 = 43, ROCK_CANDY_3 = 44, ROCK_CANDY_4 = 45, ROCK_CANDY_5 = 46,
    ROCK_CANDY_6 = 47,
    COOKIE_1_X_BREAKER = 48, COOKIE_2_X_BREAKER = 49, COOKIE_3_X_BREAKER = 50, COOKIE_4_X_BREAKER = 51,
    COOKIE_5_X_BREAKER = 52, COOKIE_6_X_BREAKER = 53,
    COLLECTIBLE_1 = 54, COLLECTIBLE_2, COLLECTIBLE_3, COLLECTIBLE_4, COLLECTIBLE_5, COLLECTIBLE_6,
    COLLECTIBLE_7, COLLECTIBLE_8, COLLECTIBLE_9, COLLECTIBLE_10, COLLECTIBLE_11, COLLECTIBLE_12,
    COLLECTIBLE_13, COLLECTIBLE_14, COLLECTIBLE_15, COLLECTIBLE_16, COLLECTIBLE_17, COLLECTIBLE_18,
    COLLECTIBLE_19, COLLECTIBLE_20 = 73,
};

inline constexpr int kItemTypeCount = 74;

constexpr int toInt(ITEM_TYPE t) { return static_cast<int>(t); }
constexpr ITEM_TYPE itemType(int v) { return static_cast<ITEM_TYPE>(v); }
constexpr bool inRange(ITEM_TYPE t, int lo, int hi) { return toInt(t) >= lo && toInt(t) <= hi; }

// --- predicates on a type ---
constexpr bool IsColumnBreaker(ITEM_TYPE t) { return inRange(t, 4, 24) && toInt(t) % 4 == 0; }
constexpr bool IsRowBreaker(ITEM_TYPE t) { return inRange(t, 5, 25) && toInt(t) % 4 == 1; }
constexpr bool IsBombBreaker(ITEM_TYPE t) { return inRange(t, 6, 26) && toInt(t) % 4 == 2; }
constexpr bool IsXBreaker(ITEM_TYPE t) { return inRange(t, 48, 53); }
constexpr bool IsBreaker(ITEM_TYPE t) {
    return IsColumnBreaker(t) || IsRowBreaker(t) || IsBombBreaker(t) || IsXBreaker(t);
}
constexpr bool IsCookieType(ITEM_TYPE t) { return inRange(t, 3, 23) && toInt(t) % 4 == 3; }
constexpr bool IsGingerbreadType(ITEM_TYPE t) { return inRange(t, 29, 34); }
constexpr bool IsChocolateType(ITEM_TYPE t) { return inRange(t, 35, 40); }
constexpr bool IsRockCandyType(ITEM_TYPE t) { return inRange(t, 42, 47); }
constexpr bool IsCollectibleType(ITEM_TYPE t) { return inRange(t, 54, 73); }

// The colour c of the cookie family (plain cookie and its four breakers) a type belongs to; 0 for
// every other type, including gingerbread and rock candy, which carry a colour but have no family.
constexpr int FamilyColor(ITEM_TYPE t) {
    if (inRange(t, 3, 26)) return (toInt(t) + 1) / 4;
    if (IsXBreaker(t)) return toInt(t) - 47;
    return 0;
}

// --- mappings within a colour family (NONE for a type without a family) ---
constexpr ITEM_TYPE CookieOfColor(int c) { return c >= 1 && c <= 6 ? itemType(4 * c - 1) : ITEM_TYPE::NONE; }
constexpr ITEM_TYPE GetCookie(ITEM_TYPE t) { return CookieOfColor(FamilyColor(t)); }
constexpr ITEM_TYPE GetColumnBreaker(ITEM_TYPE t) {
    const int c = FamilyColor(t);
    return c ? itemType(4 * c) : ITEM_TYPE::NONE;
}
constexpr ITEM_TYPE GetRowBreaker(ITEM_TYPE t) {
    const int c = FamilyColor(t);
    return c ? itemType(4 * c + 1) : ITEM_TYPE::NONE;
}
constexpr ITEM_TYPE GetBombBreaker(ITEM_TYPE t) {
    const int c = FamilyColor(t);
    return c ? itemType(4 * c + 2) : ITEM_TYPE::NONE;
}
constexpr ITEM_TYPE GetXBreaker(ITEM_TYPE t) {
    const int c = FamilyColor(t);
    return c ? itemType(47 + c) : ITEM_TYPE::NONE;
}
// The breakers of a colour c (1 to 6); NONE for any other value. Gingerbread and other pieces
// that carry a colour but have no family leave the breakers of their colour.
constexpr ITEM_TYPE ColumnBreakerOfColor(int c) { return c >= 1 && c <= 6 ? itemType(4 * c) : ITEM_TYPE::NONE; }
constexpr ITEM_TYPE RowBreakerOfColor(int c) { return c >= 1 && c <= 6 ? itemType(4 * c + 1) : ITEM_TYPE::NONE; }
constexpr ITEM_TYPE BombBreakerOfColor(int c) { return c >= 1 && c <= 6 ? itemType(4 * c + 2) : ITEM_TYPE::NONE; }
constexpr ITEM_TYPE XBreakerOfColor(int c) { return c >= 1 && c <= 6 ? itemType(47 + c) : ITEM_TYPE::NONE; }
// The column breaker when |x| <= |y| of the direction (the zero vector included), else the row one.
constexpr ITEM_TYPE GetColRowBreaker(ITEM_TYPE t, float dx, float dy) {
    const float ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    return ax <= ay ? GetColumnBreaker(t) : GetRowBreaker(t);
}

// The colour a new piece of a concrete type carries: the family colour, the colour of a
// gingerbread or rock candy, the number of a collectible; 0 for rainbow, marshmallow, chocolate.
constexpr int ColorOfType(ITEM_TYPE t) {
    if (const int c = FamilyColor(t)) return c;
    if (IsGingerbreadType(t)) return toInt(t) - 28;
    if (IsRockCandyType(t)) return toInt(t) - 41;
    if (IsCollectibleType(t)) return toInt(t) - 53;
    return 0;
}

// The level-file name of a type ("blue", "red_row_breaker", "chocolate_3", "collectible_7",
// "random_item"...); empty for NONE and for values outside the enumeration.
std::string_view itemFileName(ITEM_TYPE t);
// The type a level-file piece name stands for; NONE for a name that is not a piece name.
ITEM_TYPE itemTypeFromFileName(std::string_view name);
// The catalogue path of the look of a concrete type; empty for NONE and the placeholders.
std::string itemLookPath(ITEM_TYPE t);

}  // namespace cc
