/*
 * Maps piece kinds to their level-file names and back, and to the catalogue path of their art. One
 * name table, built on the first lookup, serves both directions and so keeps them in agreement,
 * while art paths are worked out from the value ranges of the kinds. A value with no name or look
 * gives an empty result, and an unknown name gives NONE.
 */
#include "board/ItemType.h"

#include <array>
#include <string>

#include "progress/ResourceCatalogue.h"

namespace cc {

namespace {

// Every level-file piece name, indexed by type value (empty where a value has no name).
const std::array<std::string, kItemTypeCount>& fileNames() {
    // Built once and constant afterwards, so the views that itemFileName returns into these
    // strings stay valid while the program runs.
    static const std::array<std::string, kItemTypeCount> names = [] {
        std::array<std::string, kItemTypeCount> n{};
        n[toInt(ITEM_TYPE::COOKIE_RAMDOM)] = "random_item";
        n[toInt(ITEM_TYPE::COOKIE_RAINBOW)] = "rainbow";
        n[toInt(ITEM_TYPE::MARSHMALLOW)] = "marshmallow";
        n[toInt(ITEM_TYPE::GINGERBREAD_RANDOM)] = "generic_gingerbread";
        n[toInt(ITEM_TYPE::ROCK_CANDY_RANDOM)] = "generic_rock_candy";
        for (int c = 1; c <= 6; ++c) {
            const std::string colour(ResourceCatalogue::colorName(c));
            const ITEM_TYPE cookie = CookieOfColor(c);
            n[toInt(cookie)] = colour;
            n[toInt(GetColumnBreaker(cookie))] = colour + "_column_breaker";
            n[toInt(GetRowBreaker(cookie))] = colour + "_row_breaker";
            n[toInt(GetBombBreaker(cookie))] = colour + "_bomb_breaker";
            n[toInt(GetXBreaker(cookie))] = colour + "_x_breaker";
            // The bare offsets sit one below the first value of their run: colour 1 gives 29,
            // GINGERBREAD_1, and colour 6 gives 34. Renumbering the enumeration means changing
            // them too.
            n[28 + c] = colour + "_gingerbread";
            n[41 + c] = colour + "_rock_candy";
            n[34 + c] = "chocolate_" + std::to_string(c);
        }
        for (int k = 1; k <= 20; ++k) n[53 + k] = "collectible_" + std::to_string(k);
        return n;
    }();
    return names;
}

}  // namespace

std::string_view itemFileName(ITEM_TYPE t) {
    const int v = toInt(t);
    if (v < 0 || v >= kItemTypeCount) return {};
    return fileNames()[v];
}

ITEM_TYPE itemTypeFromFileName(std::string_view name) {
    if (name.empty()) return ITEM_TYPE::NONE;
    const auto& names = fileNames();
    for (int v = 1; v < kItemTypeCount; ++v)
        if (names[v] == name) return itemType(v);
    return ITEM_TYPE::NONE;
}

std::string itemLookPath(ITEM_TYPE t) {
    using RC = ResourceCatalogue;
    if (t == ITEM_TYPE::COOKIE_RAINBOW) return RC::CookieRainbow();
    if (t == ITEM_TYPE::MARSHMALLOW) return RC::Marshmallow();
    // The predicates do not overlap, so their order is free. Value 9 leaves 1 when divided by 4,
    // which makes it a row breaker, of colour (9 + 1) / 4 = 2.
    if (IsCookieType(t)) return RC::Cookie(FamilyColor(t));
    if (IsColumnBreaker(t)) return RC::ColumnBreaker(FamilyColor(t));
    if (IsRowBreaker(t)) return RC::RowBreaker(FamilyColor(t));
    if (IsBombBreaker(t)) return RC::BombBreaker(FamilyColor(t));
    if (IsXBreaker(t)) return RC::XBreaker(FamilyColor(t));
    if (IsGingerbreadType(t)) return RC::Gingerbread(toInt(t) - 28);
    if (IsChocolateType(t)) return RC::Chocolate(toInt(t) - 34);
    if (IsRockCandyType(t)) return RC::RockCandy(toInt(t) - 41);
    if (IsCollectibleType(t)) return RC::Collectible(toInt(t) - 53);
    return {};
}

}  // namespace cc
