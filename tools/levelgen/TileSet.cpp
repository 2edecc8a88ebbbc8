#include "TileSet.h"

namespace cc::levels {

namespace {
constexpr int kFirstWaffle = 4;
constexpr int kCage = 7;
constexpr int kFirstPiece = 8;  // piece of type value v has id kFirstPiece + v - 1
}  // namespace

const std::vector<std::string>& tileNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {"none_tile", "pass_through_tile", "light_tile", "dark_tile",
                                      "waffle_1",  "waffle_2",          "waffle_3",   "cage_1"};
        for (int v = 1; v < kItemTypeCount; ++v) n.emplace_back(itemFileName(itemType(v)));
        return n;
    }();
    return names;
}

int tileValue(TILE_TYPE t) { return static_cast<int>(t) + 1; }  // floors have ids 0 to 3 in type order
int waffleValue(WAFFLE_TYPE w) { return w == WAFFLE_TYPE::NONE ? 0 : kFirstWaffle + static_cast<int>(w); }
int cageValue(CAGE_TYPE c) { return c == CAGE_TYPE::NONE ? 0 : kCage + 1; }
int itemValue(ITEM_TYPE t) { return t == ITEM_TYPE::NONE ? 0 : kFirstPiece + toInt(t); }

}  // namespace cc::levels
