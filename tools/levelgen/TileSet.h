#pragma once
// The one tile-set numbering every level file shares: floors, waffle layers, the cage and every
// piece name, each with a fixed id. The loader keeps the first name it sees for an id, so all
// files must agree; writing the whole set into every file makes any of them a safe first load.

#include <string>
#include <vector>

#include "board/BoardEnums.h"
#include "board/ItemType.h"

namespace cc::levels {

// Tile names in id order (id = index).
const std::vector<std::string>& tileNames();
// Layer values (id + 1; 0 for an empty entry).
int tileValue(TILE_TYPE t);
int waffleValue(WAFFLE_TYPE w);
int cageValue(CAGE_TYPE c);
int itemValue(ITEM_TYPE t);

}  // namespace cc::levels
