// The program in a window (SDL's dummy video: a real window and renderer nobody sees): the title
// bar names the game, the icon is drawn from the art, and native popups are the game's own panels that never hold the frame
// loop. A question is answered by a tap that SDL delivers, through the pointer path; the back
// key answers with the last button; the scene behind sees neither.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

#include "app/GameHost.h"
#include "platform/TempFolder.h"

namespace cc::app {
namespace {

class WindowDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);  // never a visible window from a test
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        AppOptions o;
        o.dataDir = dir / "data";
        o.seed = 1;
        o.windowWidth = 540;  // half the canvas: taps go through the scaling too
        o.windowHeight = 960;
        std::ostringstream err;
        host = GameHost::open(o, err);
        ASSERT_TRUE(host) << err.str();
        ASSERT_FALSE(host->headless());
        frames(10);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            host->pollEvents();
            host->frame(1.0 / 60, true);
            host->window().present();
        }
    }
    void push(Uint32 type, Vec2 canvas) {
        const Vec2 out = host->window().letterbox().canvasToOutput(canvas);
        const Vec2 win = host->window().windowSize(), px = host->window().outputSize();
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(out.x * win.x / px.x);
        e.button.y = static_cast<int>(out.y * win.y / px.y);
        SDL_PushEvent(&e);
        frames(1);
    }
    // Draws a frame and keeps it as <build>/tests/app/screenshots/<name>.png for people to look at.
    void shot(const std::string& name) {
        host->pollEvents();
        host->frame(1.0 / 60, true);
        EXPECT_TRUE(host->window().saveScreenshot(std::filesystem::path(CC_SCREENSHOT_DIR) / (name + ".png")));
        host->window().present();
    }
    // A press and release on a part of the popup on screen, as SDL delivers a click.
    void click(std::string_view part) {
        GameObject* shown = host->dialogs().shown();
        ASSERT_TRUE(shown);
        GameObject* target = shown->find(part);
        ASSERT_TRUE(target) << part;
        const Vec3 at = target->position();
        push(SDL_MOUSEBUTTONDOWN, {at.x, at.y});
        push(SDL_MOUSEBUTTONUP, {at.x, at.y});
    }

    test::TempFolder dir;
    std::unique_ptr<GameHost> host;
};

TEST_F(WindowDialogsTest, TheTitleBarNamesTheGameAndTheIconComesFromTheArt) {
    EXPECT_STREQ(SDL_GetWindowTitle(host->window().window()), host->game().device().appName().c_str());
    EXPECT_EQ(host->game().device().appName(), "Cookie Cascade");
    EXPECT_EQ(test::readFile(host->dataDir() / "last-run.log").find("no icon"), std::string::npos);
    const auto picture = host->game().resources.image("Sprites/Pieces/Cookies/rainbow");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(host->window().setIcon(*picture, 48));
    EXPECT_FALSE(host->window().setIcon(dir / "missing.svg"));
}

TEST_F(WindowDialogsTest, AQuestionIsAnsweredByATapAndAMessageHoldsNoFrame) {
    Game& game = host->game();
    const std::string scene = game.scenes.current();
    std::optional<bool> answer;
    game.dialogs().question("Facebook Logout", "Are you sure!..Want to logout from Facebook?", "Log Out", "Cancel",
                            [&](bool yes) { answer = yes; });
    EXPECT_FALSE(answer);
    frames(30);
    shot("dialog_question");
    click("Panel/TwoButtons/Second");
    ASSERT_TRUE(answer);
    EXPECT_FALSE(*answer);
    EXPECT_EQ(host->dialogs().shown(), nullptr);

    game.dialogs().message("Network", "No Internet Access", "OK");
    const std::uint64_t before = game.clock.frameCount();
    frames(60);
    EXPECT_EQ(game.clock.frameCount(), before + 60);
    EXPECT_TRUE(host->lastFrameDrawn());
    ASSERT_TRUE(host->dialogs().shown());
    shot("dialog_message");
    click("Panel/OneButton/Ok");
    EXPECT_EQ(host->dialogs().shown(), nullptr);

    // The back key (Escape) answers with the last button and goes no further.
    answer.reset();
    game.dialogs().question("Quit", "Leave the game?", "Yes", "No", [&](bool yes) { answer = yes; });
    frames(5);
    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    esc.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&esc);
    frames(1);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(*answer);
    EXPECT_FALSE(game.input.backPressed());

    frames(30);
    EXPECT_EQ(game.scenes.current(), scene);  // nothing reached the scene behind
    EXPECT_FALSE(game.scenes.changing());
}

}  // namespace
}  // namespace cc::app
