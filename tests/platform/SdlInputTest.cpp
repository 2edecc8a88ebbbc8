// Input through SDL events: mouse and touch become one pointer in canvas coordinates through the
// letterbox (and through high-density scaling), Escape and the Android back button are the back
// key, focus loss pauses the audio and lets go of the pointer, closing the window quits.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/null/NullPlatform.h"
#include "platform/sdl/SdlInput.h"

namespace cc {
namespace {

class SdlInputTest : public ::testing::Test {
protected:
    // Declared before engine because makeNullPlatform fills it while engine is being constructed;
    // declared after, its own initialisation would come later and undo that.
    NullPlatformParts parts;
    Engine engine{makeNullPlatform(&parts)};
    SdlInput input{engine};

    SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the coordinates must go into the member that matches the type:
        // motion for moves, button for presses and releases.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not in pixels.
    SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.fingerId = id;
        return e;
    }
    SDL_Event key(SDL_Keycode sym, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        // SDL marks the repeated key-downs of a held key with a nonzero repeat.
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    SDL_Event window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
};

TEST_F(SdlInputTest, MousePointsReachTheCanvasThroughTheLetterbox) {
    // Window point to canvas, traced for the high density row: (135, 720) doubles to output pixel
    // (270, 1440), and from the centre (540, 960) with y flipped that gives (-270, -480). In the
    // landscape row the scale is 1080 / 1920 = 0.5625, so 303 pixels left of centre become
    // -538.667. A point in the bar isn't clamped: y 0 gives 1200, beyond the canvas edge at 960.
    struct Row {
        const char* what;
        PointerSpace space;
        int x, y;
        Vec2 canvas;
    } rows[] = {
        {"canvas-sized window, centre", {{1080, 1920}, {1080, 1920}}, 540, 960, {0, 0}},
        {"canvas-sized window, top left", {{1080, 1920}, {1080, 1920}}, 0, 0, {-540, 960}},
        {"half size", {{540, 960}, {540, 960}}, 270, 0, {0, 960}},
        {"landscape: bars at the sides", {{1920, 1080}, {1920, 1080}}, 960 - 303, 1080, {-538.667f, -960}},
        {"tall phone: bars above and below", {{1080, 2400}, {1080, 2400}}, 1080, 240, {540, 960}},
        {"in the bar above the canvas", {{1080, 2400}, {1080, 2400}}, 540, 0, {0, 1200}},
        {"high density: twice the pixels", {{540, 960}, {1080, 1920}}, 135, 720, {-270, -480}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Drops whatever an earlier row left behind, so each row starts without a press.
        engine.input.clear();
        ASSERT_TRUE(input.handle(mouse(SDL_MOUSEBUTTONDOWN, r.x, r.y), r.space));
        engine.input.beginFrame();
        EXPECT_TRUE(engine.input.pressed());
        EXPECT_NEAR(engine.input.position().x, r.canvas.x, 0.01);
        EXPECT_NEAR(engine.input.position().y, r.canvas.y, 0.01);
        ASSERT_TRUE(input.handle(mouse(SDL_MOUSEBUTTONUP, r.x, r.y), r.space));
        engine.input.beginFrame();
        EXPECT_TRUE(engine.input.released());
    }
}

TEST_F(SdlInputTest, PressMoveReleaseIsOnePointerForMouseAndTouch) {
    const PointerSpace space{{1080, 2400}, {1080, 2400}};  // canvas from y 240 to 2160
    // Mouse: press, drag, release; other buttons do nothing.
    EXPECT_FALSE(input.handle(mouse(SDL_MOUSEBUTTONDOWN, 540, 1200, SDL_BUTTON_RIGHT), space));
    // All three events are queued before the first beginFrame. That frame stops at the press,
    // still at (0, 0); the move and the release arrive together in the next one, at (100, 0).
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 540, 1200), space);
    input.handle(mouse(SDL_MOUSEMOTION, 640, 1200), space);
    input.handle(mouse(SDL_MOUSEBUTTONUP, 640, 1200), space);
    engine.input.beginFrame();
    EXPECT_TRUE(engine.input.pressed());
    EXPECT_EQ(engine.input.position(), (Vec2{0, 0}));
    engine.input.beginFrame();
    EXPECT_TRUE(engine.input.released());
    EXPECT_EQ(engine.input.position(), (Vec2{100, 0}));

    // Touch: the first finger is the pointer; the mouse events SDL makes from it and a second
    // finger are ignored.
    EXPECT_TRUE(input.handle(finger(SDL_FINGERDOWN, 0.25f, 0.5f, 7), space));
    // SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch; taking it as well would
    // press the pointer twice for one finger.
    EXPECT_FALSE(input.handle(mouse(SDL_MOUSEBUTTONDOWN, 270, 1200, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), space));
    EXPECT_FALSE(input.handle(finger(SDL_FINGERDOWN, 0.9f, 0.9f, 8), space));
    // Lifting the second finger must not release the pointer, which belongs to finger 7 until that
    // one goes up.
    EXPECT_FALSE(input.handle(finger(SDL_FINGERUP, 0.9f, 0.9f, 8), space));
    EXPECT_TRUE(input.handle(finger(SDL_FINGERMOTION, 0.5f, 0.5f, 7), space));
    // The lift carries its own position, which counts without a motion before it: 0.6 of 2400 is
    // 1440, 240 below the centre, so canvas y is -240.
    EXPECT_TRUE(input.handle(finger(SDL_FINGERUP, 0.5f, 0.6f, 7), space));
    engine.input.beginFrame();
    EXPECT_TRUE(engine.input.pressed());
    EXPECT_NEAR(engine.input.position().x, -270, 0.01);
    EXPECT_NEAR(engine.input.position().y, 0, 0.01);
    engine.input.beginFrame();
    EXPECT_TRUE(engine.input.released());
    EXPECT_NEAR(engine.input.position().x, 0, 0.01);
    EXPECT_NEAR(engine.input.position().y, -240, 0.01);
    // Shows that the ignored mouse and second-finger events queued nothing.
    EXPECT_FALSE(engine.input.hasQueuedEvents());
}

TEST_F(SdlInputTest, EscapeAndAndroidBackAreTheBackKey) {
    const PointerSpace space;
    struct Row {
        SDL_Keycode sym;
        bool repeat;
        bool back;
    } rows[] = {
        {SDLK_ESCAPE, false, true}, {SDLK_AC_BACK, false, true}, {SDLK_ESCAPE, true, false},
        {SDLK_BACKSPACE, false, false}, {SDLK_RETURN, false, false}, {SDLK_q, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(SDL_GetKeyName(r.sym));
        // The return value tells whether the event was used, so it has to agree with the back key
        // seen after beginFrame.
        EXPECT_EQ(input.handle(key(r.sym, r.repeat), space), r.back);
        // Also ends the previous row's press: the repeated Escape follows two accepted keys and
        // must still read as not pressed.
        engine.input.beginFrame();
        EXPECT_EQ(engine.input.backPressed(), r.back);
    }
}

TEST_F(SdlInputTest, FocusLossPausesAudioAndLetsGoOfThePointer) {
    const PointerSpace space;
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 100), space);
    engine.input.beginFrame();
    ASSERT_TRUE(engine.input.held());
    // No button-up is sent here, so the release seen in the next frame can come only from the
    // focus loss.
    EXPECT_TRUE(input.handle(window(SDL_WINDOWEVENT_FOCUS_LOST), space));
    EXPECT_TRUE(parts.audio->paused);
    engine.input.beginFrame();
    EXPECT_TRUE(engine.input.released());
    EXPECT_FALSE(engine.input.held());
    EXPECT_TRUE(input.handle(window(SDL_WINDOWEVENT_FOCUS_GAINED), space));
    EXPECT_FALSE(parts.audio->paused);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(input.handle(quit, space));
    EXPECT_TRUE(parts.device->quitRequested());
}

}  // namespace
}  // namespace cc
