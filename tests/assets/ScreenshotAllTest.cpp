// The --screenshot-all mode run as the program runs it, into the build folder
// (build/.../tests/assets/screenshots/all): every screen and popup of both scenes, every tutorial
// overlay, the ad panel, the store sheet and the board must each have a picture that is drawn
// (the full canvas, many colours, not one flat field).

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "app/App.h"
#include "presentation/flow/LoadingScreen.h"
#include "progress/ResourceCatalogue.h"

#ifndef CC_SCREENSHOT_DIR
#define CC_SCREENSHOT_DIR "screenshots"
#endif

namespace cc::test {
namespace {

namespace fs = std::filesystem;

// The screens a reviewer must find, by the name after the "NN_" prefix.
std::vector<std::string> expectedNames() {
    std::vector<std::string> names = {"splash", "loading_screen", "map_first_visit", "map", "ad_rewarded_video",
                                      "map_reward_popup_coins", "store_sheet", "play_target_popup", "play_board",
                                      "play_board_greyscale", "play_board_colour_blind", "play_effects_explosions",
                                      "play_effects_beams"};
    for (const std::string& p : mapPopupTemplates()) names.push_back("map_popup_" + p);
    for (const std::string& p : boardPopupTemplates()) names.push_back("play_popup_" + p);
    for (std::string_view step : ResourceCatalogue::helpStepNames()) names.push_back("tutorial_" + std::string(step));
    return names;
}

// A picture that shows something: the canvas size, and a spread of grey levels and colours.
std::string blankness(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return "cannot be read";
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return "cannot be converted";
    std::string problem;
    if (s->w != 1080 || s->h != 1920) problem = "is " + std::to_string(s->w) + " x " + std::to_string(s->h);
    std::set<std::uint32_t> colours;
    double sum = 0, sum2 = 0;
    int n = 0;
    for (int y = 0; y < s->h; y += 8)
        for (int x = 0; x < s->w; x += 8) {
            const auto* p = static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch + 4 * x;
            colours.insert((std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2]);
            const double g = 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
            sum += g;
            sum2 += g * g;
            ++n;
        }
    SDL_FreeSurface(s);
    const double mean = sum / n, spread = std::sqrt(std::max(0.0, sum2 / n - mean * mean));
    if (problem.empty() && (colours.size() < 40 || spread < 8))
        problem = "looks blank (" + std::to_string(colours.size()) + " colours, spread " + std::to_string(spread) + ")";
    return problem;
}

TEST(ScreenshotAll, WritesADrawnPictureOfEveryScreenAndPopup) {
    const fs::path folder = fs::path(CC_SCREENSHOT_DIR) / "all";
    fs::remove_all(folder);
    std::ostringstream out, err;
    const int status = app::runApp({"--screenshot-all", folder.string()}, out, err);
    EXPECT_EQ(status, 0) << err.str();

    std::map<std::string, fs::path> byName;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string file = e.path().filename().string();
        ASSERT_GT(file.size(), 7u) << file;
        EXPECT_EQ(e.path().extension(), ".png") << file;
        byName[file.substr(3, file.size() - 7)] = e.path();  // "NN_" + name + ".png"
    }
    for (const std::string& name : expectedNames()) {
        auto it = byName.find(name);
        if (it == byName.end()) {
            ADD_FAILURE() << "no picture of " << name;
            continue;
        }
        const std::string problem = blankness(it->second);
        EXPECT_TRUE(problem.empty()) << it->second.filename().string() << " " << problem;
    }
    EXPECT_EQ(byName.size(), expectedNames().size()) << "pictures without a name the test knows";
    std::printf("%s", out.str().c_str());
}

}  // namespace
}  // namespace cc::test
