/*
 * Sizes a level's four cell layers together and keeps its floor checkered; two small scans answer
 * questions about the colour flags.
 */
#include "LevelSpec.h"

namespace cc::levels {

// Drops any earlier layout, since assign overwrites old cells too; colours, targets and markers
// stay as they were.
void LevelSpec::resize(int w, int h) {
    width = w;
    height = h;
    const auto n = static_cast<std::size_t>(w * h);
    tiles.assign(n, TILE_TYPE::LIGHT_TILE);
    waffles.assign(n, WAFFLE_TYPE::NONE);
    items.assign(n, ITEM_TYPE::COOKIE_RAMDOM);
    cages.assign(n, CAGE_TYPE::NONE);
    paintChecker();
}

void LevelSpec::paintChecker() {
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j) {
            TILE_TYPE& t = tiles[static_cast<std::size_t>(order(i, j))];
            // Position alone decides: (0,0) and (1,1) turn light, (0,1) dark.
            if (t == TILE_TYPE::LIGHT_TILE || t == TILE_TYPE::DARD_TILE)
                t = (i + j) % 2 == 0 ? TILE_TYPE::LIGHT_TILE : TILE_TYPE::DARD_TILE;
        }
}

bool LevelSpec::hasGingerbread() const {
    for (int f : gingerbread)
        if (f) return true;
    return false;
}

int LevelSpec::colorsInUse() const {
    int n = 0;
    for (int f : cookies) n += f ? 1 : 0;
    return n;
}

}  // namespace cc::levels
