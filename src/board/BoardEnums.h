#pragma once
// The small fixed-value enumerations of the board: floors, waffle layers, cages, swap and search
// directions, breaker effects. Level files and the headless runner's output use these values.

#include <cstdint>
#include <string_view>

namespace cc {

enum class TILE_TYPE : std::int32_t { NONE = 0, PASS_THROUGH = 1, LIGHT_TILE = 2, DARD_TILE = 3 };
enum class WAFFLE_TYPE : std::int32_t { NONE = 0, WAFFLE_1 = 1, WAFFLE_2 = 2, WAFFLE_3 = 3 };
enum class CAGE_TYPE : std::int32_t { NONE = 0, CAGE_1 = 1 };
enum class SWAP_DIRECTION : std::int32_t { NONE = 0, TOP = 1, RIGHT = 2, BOTTOM = 3, LEFT = 4 };
// NONE: the row run, else the column run (match search).
enum class FIND_DIRECTION : std::int32_t { NONE = 0, ROW = 1, COLUMN = 2 };
enum class BREAKER_EFFECT : std::int32_t {
    NORMAL = 0,
    BIG_ROW_BREAKER = 1,
    BIG_COLUMN_BREAKER = 2,
    CROSS = 3,
    CROSS_X_BREAKER = 4,
    BOMB_X_BREAKER = 5,
    NONE = 6,
};

// Floor codes of the level file's tile set.
TILE_TYPE tileTypeFromFileName(std::string_view name);
WAFFLE_TYPE waffleTypeFromFileName(std::string_view name);
CAGE_TYPE cageTypeFromFileName(std::string_view name);

// "TOP", "RIGHT", "BOTTOM", "LEFT" (and "NONE"); parse gives NONE for anything else.
std::string_view swapDirectionName(SWAP_DIRECTION d);
SWAP_DIRECTION swapDirectionFromName(std::string_view name);

}  // namespace cc
