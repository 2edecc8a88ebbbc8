/*
 * Translates between text names and the board's enumerations by exact, case-sensitive comparison.
 * Unknown text is not an error: it gives NONE, so a caller cannot tell a misspelt name from a
 * deliberate none.
 */
#include "board/BoardEnums.h"

namespace cc {

TILE_TYPE tileTypeFromFileName(std::string_view name) {
    if (name == "pass_through_tile") return TILE_TYPE::PASS_THROUGH;
    if (name == "light_tile") return TILE_TYPE::LIGHT_TILE;
    if (name == "dark_tile") return TILE_TYPE::DARD_TILE;
    return TILE_TYPE::NONE;  // "none_tile" and every name the floor layer does not list
}

WAFFLE_TYPE waffleTypeFromFileName(std::string_view name) {
    if (name == "waffle_1") return WAFFLE_TYPE::WAFFLE_1;
    if (name == "waffle_2") return WAFFLE_TYPE::WAFFLE_2;
    if (name == "waffle_3") return WAFFLE_TYPE::WAFFLE_3;
    return WAFFLE_TYPE::NONE;
}

CAGE_TYPE cageTypeFromFileName(std::string_view name) {
    return name == "cage_1" ? CAGE_TYPE::CAGE_1 : CAGE_TYPE::NONE;
}

// The views point at string literals, so they stay valid for the whole run.
std::string_view swapDirectionName(SWAP_DIRECTION d) {
    switch (d) {
        case SWAP_DIRECTION::TOP: return "TOP";
        case SWAP_DIRECTION::RIGHT: return "RIGHT";
        case SWAP_DIRECTION::BOTTOM: return "BOTTOM";
        case SWAP_DIRECTION::LEFT: return "LEFT";
        // Leaves the switch for the shared return below, which also answers for a number cast to
        // no listed direction.
        case SWAP_DIRECTION::NONE: break;
    }
    return "NONE";
}

// Reverses swapDirectionName: LEFT gives "LEFT" and comes back as LEFT, while "left" gives NONE.
SWAP_DIRECTION swapDirectionFromName(std::string_view name) {
    if (name == "TOP") return SWAP_DIRECTION::TOP;
    if (name == "RIGHT") return SWAP_DIRECTION::RIGHT;
    if (name == "BOTTOM") return SWAP_DIRECTION::BOTTOM;
    if (name == "LEFT") return SWAP_DIRECTION::LEFT;
    return SWAP_DIRECTION::NONE;
}

}  // namespace cc
