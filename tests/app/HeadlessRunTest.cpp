// The program run headless, in this process and as the built executable: the screenshot of the
// demo is a real picture of the canvas, the same seed gives the same picture, the player's data
// goes to --data-dir, a machine without sound starts silently, and bad flags exit with 2.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "app/App.h"
#include "app/GameHost.h"
#include "app/HeadlessRunner.h"
#include "platform/TempFolder.h"

namespace cc::app {
namespace {

using test::TempFolder;

// Runs the program without a window and inspects what it leaves behind. headless() runs 60 frames
// through runApp, with the screenshot and the data folder inside the test's TempFolder, and load()
// decodes the picture into an Image for checks on its pixels. One test starts the built executable
// through the shell, and the last opens a GameHost itself and steps events and frames by hand.
struct Image {
    int w = 0, h = 0;
    std::vector<Uint8> rgba;
};

// A file that cannot be read or converted gives an empty 0 x 0 Image, so callers check the size or
// the pixels before relying on them.
Image load(const std::filesystem::path& p) {
    Image img;
    SDL_Surface* s = IMG_Load(p.c_str());
    if (!s) return img;
    // RGBA32 puts the bytes in the order R, G, B, A on any byte order, whatever format the PNG
    // decoded to.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return img;
    img.w = c->w;
    img.h = c->h;
    for (int y = 0; y < c->h; ++y) {
        // A surface row can be padded beyond w * 4 bytes. Copying row by row drops the padding, so
        // pixel (x, y) starts at (y * w + x) * 4.
        const auto* row = static_cast<const Uint8*>(c->pixels) + y * c->pitch;
        img.rgba.insert(img.rgba.end(), row, row + c->w * 4);
    }
    SDL_FreeSurface(c);
    return img;
}

int headless(const TempFolder& dir, const std::string& shot, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--headless", "--frames", "60", "--screenshot", (dir / shot).string(),
                                     "--data-dir", (dir / "data").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream out, err;
    const int status = runApp(args, out, err);
    // The error text is reported here, because callers only see the status.
    if (status != 0) ADD_FAILURE() << err.str();
    return status;
}

TEST(HeadlessRunTest, TheScreenshotIsThePortraitCanvasAndShowsTheScene) {
    TempFolder dir;
    ASSERT_EQ(headless(dir, "shot.png"), 0);
    const Image img = load(dir / "shot.png");
    ASSERT_EQ(img.w, 1080);
    ASSERT_EQ(img.h, 1920);
    // Not blank: many colours, light and dark, and every pixel opaque.
    std::set<std::uint32_t> colours;
    double sum = 0, sumSq = 0;
    int n = 0;
    // Every eighth pixel each way gives 240 x 135 = 32400 samples.
    for (int y = 0; y < img.h; y += 8)
        for (int x = 0; x < img.w; x += 8) {
            const Uint8* p = &img.rgba[(static_cast<std::size_t>(y) * 1080 + static_cast<std::size_t>(x)) * 4];
            // Keeps the top five bits of each channel, so nearly equal shades count once: (255,
            // 128, 0) becomes 31, 16, 0 and the key 32256.
            colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
            const double lum = 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
            sum += lum;
            sumSq += lum * lum;
            ++n;
            ASSERT_EQ(p[3], 255);
        }
    EXPECT_GT(colours.size(), 300u);
    // The standard deviation of the brightness, as the root of the mean square less the squared
    // mean. A flat picture gives 0, and half black with half white about 127.
    EXPECT_GT(std::sqrt(sumSq / n - (sum / n) * (sum / n)), 20.0);

    // The player's data lives in --data-dir.
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "settings.db"));
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "last-run.log"));
}

TEST(HeadlessRunTest, TheSameSeedGivesTheSamePicture) {
    TempFolder dir;
    ASSERT_EQ(headless(dir, "a.png", {"--seed", "5"}), 0);
    ASSERT_EQ(headless(dir, "b.png", {"--seed", "5"}), 0);
    const Image a = load(dir / "a.png"), b = load(dir / "b.png");
    // Two failed loads would both be empty and compare equal.
    ASSERT_FALSE(a.rgba.empty());
    EXPECT_TRUE(a.rgba == b.rgba);
}

TEST(HeadlessRunTest, AMachineWithoutSoundStartsSilently) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer getenv returned.
    const std::string saved = old ? old : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    TempFolder dir;
    const int status = headless(dir, "quiet.png");
    // Restored before the assertion below, which would leave the test on failure and pass the
    // bogus driver on to later tests.
    if (old) ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(status, 0);
    std::ifstream log(dir / "data" / "last-run.log");
    int audioLines = 0;
    for (std::string line; std::getline(log, line);)
        if (line.find("Audio:") != std::string::npos) ++audioLines;
    EXPECT_EQ(audioLines, 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "quiet.png"));
}

TEST(HeadlessRunTest, TheExecutableExitsWith2OnBadFlags) {
    const std::string exe = CC_APP_EXE;
    auto status = [&](const std::string& args) {
        const int s = std::system((exe + " " + args + " > /dev/null 2>&1").c_str());
        // std::system returns a wait status, so the exit code has to be unpacked; an end by signal
        // becomes -1, which matches no expected value.
        return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    };
    EXPECT_EQ(status("--no-such-flag"), 2);
    EXPECT_EQ(status("--frames nope"), 2);
    EXPECT_EQ(status("--version"), 0);
}

}  // namespace
}  // namespace cc::app

namespace cc::app {
namespace {

// A press and release on the demo's button, as SDL delivers them, reach the button's action.
TEST(HeadlessRunTest, ATapThroughSdlEventsPressesTheDemoButton) {
    TempFolder dir;
    AppOptions o;
    o.headless = true;
    o.dataDir = dir / "data";
    std::ostringstream err;
    auto host = GameHost::open(o, err);
    ASSERT_TRUE(host) << err.str();
    host->game().scenes.load("Demo");
    host->frame(kHeadlessFrame, false);
    GameObject* hint = host->game().world.find("DemoCanvas/Hint");
    ASSERT_TRUE(hint && hint->text);
    // A copy, since the tap changes the hint's text in place.
    const std::string before = hint->text->text;

    // The button sits at canvas (0, -780): window point (540, 1740) in the 1080 x 1920 surface.
    auto push = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 540;
        // The canvas origin is the centre with y upwards, while window y runs down from the top:
        // 960 + 780 = 1740.
        e.button.y = 1740;
        SDL_PushEvent(&e);
    };
    // Press and release go into separate frames, so the held button can be seen between them.
    push(SDL_MOUSEBUTTONDOWN);
    host->pollEvents();
    host->frame(kHeadlessFrame, true);
    EXPECT_TRUE(host->game().pressedButton() != nullptr);
    push(SDL_MOUSEBUTTONUP);
    host->pollEvents();
    host->frame(kHeadlessFrame, true);
    EXPECT_NE(hint->text->text, before);
    EXPECT_EQ(hint->text->text, "Sweet!");
}

}  // namespace
}  // namespace cc::app
