#pragma once
// GAME_STATE: the one state value of a board, deciding when the player may swap or aim a booster.

#include <cstdint>
#include <string_view>

namespace cc {

enum class GAME_STATE : std::int32_t {
    PREPARING_LEVEL = 0,
    WAITING_USER_SWAP = 1,
    PRE_WIN_AUTO_PLAYING = 2,
    OPENING_POPUP = 3,
    NO_MATCHES_REGENERATING = 4,
    DESTROYING_ITEMS = 5,
};

constexpr std::string_view gameStateName(GAME_STATE s) {
    switch (s) {
        case GAME_STATE::PREPARING_LEVEL: return "PREPARING_LEVEL";
        case GAME_STATE::WAITING_USER_SWAP: return "WAITING_USER_SWAP";
        case GAME_STATE::PRE_WIN_AUTO_PLAYING: return "PRE_WIN_AUTO_PLAYING";
        case GAME_STATE::OPENING_POPUP: return "OPENING_POPUP";
        case GAME_STATE::NO_MATCHES_REGENERATING: return "NO_MATCHES_REGENERATING";
        case GAME_STATE::DESTROYING_ITEMS: return "DESTROYING_ITEMS";
    }
    return "UNKNOWN";
}

}  // namespace cc
