#pragma once
// The map's decisions as plain functions, apart from the objects that show them: how a level
// button looks for the opened level, the stars total, the view zoom for a screen shape, the board
// background band of a level, and whether a stored moment plus a day lies in the future.

#include <array>
#include <cstdint>
#include <string>

namespace cc {

enum class MAP_LEVEL_STATUS : int { LOCKED = 0, CURRENT = 1, OPENED = 2 };

enum class StarLook : std::uint8_t { AsDesigned, Gold, Grey, Hidden };

// A level button's set-up for the opened level.
struct LevelButtonLook {
    MAP_LEVEL_STATUS status = MAP_LEVEL_STATUS::LOCKED;
    bool yellowRibbon = false, purpleRibbon = false;
    bool numberShown = true, lockShown = false, pressAnimation = true;
    std::array<StarLook, 3> stars{StarLook::AsDesigned, StarLook::AsDesigned, StarLook::AsDesigned};
};
LevelButtonLook levelButtonLook(int level, int openedLevel, int levelStars, int maxLevel);

// "S/M": the stars earned on levels 1 to the opened level over three per level.
std::string starTotalText(int earned, int openedLevel);

// The map view's orthographic size for r = screen height / screen width (rounded to 2 decimals
// first, as the rule reads it).
float zoomForScreen(double heightOverWidth);

// The board background band (0..4) of a level; -1 when no block of the map holds it.
int backgroundBand(int level, int maxLevel);

// True while `storedTicks` + 24 hours is still ahead of `nowTicks` by a whole second or more in
// its hours, minutes or seconds (the test the free spin, the rating offer and the daily reward use).
bool dayNotYetPassed(std::int64_t storedTicks, std::int64_t nowTicks);

}  // namespace cc
