#pragma once
// The screenshot tour: the game driven headless through every screen a player meets (splash,
// loading screen, map, the level popup, the board of a showcase level, every popup of both
// scenes opened over its scene, every tutorial overlay, the ad panel, the reward popup, the
// store's sheet), one PNG each, so the whole look can be reviewed in one folder. The board is
// also written in greyscale and with the colour-blind symbols, to check that the six cookies
// are told apart without their colours.

#include <filesystem>
#include <string>
#include <vector>

namespace cc::app {

class GameHost;

struct ScreenshotTour {
    std::vector<std::filesystem::path> written;  // in the order taken: NN_<name>.png
    std::vector<std::string> problems;           // a screen that could not be reached, a file not written
};

// The level number the tour plays its showcase board under: not a tutorial level, every in-game
// booster unlocked.
inline constexpr int kShowcaseLevel = 30;

// Runs the tour on a freshly opened headless host; the pictures go to `folder`.
ScreenshotTour takeScreenshotTour(GameHost& host, const std::filesystem::path& folder);

}  // namespace cc::app
