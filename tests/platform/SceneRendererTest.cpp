// The renderer on SDL's software renderer (dummy video): pictures land where the canvas and the
// camera put them, tinted and partly filled as asked, masks clip, text and particles draw, the
// letterbox keeps the bars empty, neighbouring pictures meet without a seam, drawing never
// touches the game's randomness, and a picture is rasterised only once it is in view, at the
// size SDL_image gives it, first at the whole pixels it is drawn at, and with wide transparent
// margins only its ink is kept; what an opaque picture over the whole canvas hides is skipped.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "platform/TempFolder.h"
#include "platform/null/NullPlatform.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlWindow.h"

#ifndef CC_SOURCE_ROOT
#define CC_SOURCE_ROOT "."
#endif

namespace cc {
namespace {

struct Pixel {
    int r, g, b;
};

class SceneRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto assets = dir.path() / "assets";
        std::filesystem::create_directories(assets / "T");
        std::filesystem::create_directories(assets / "Fonts");
        std::filesystem::copy_file(std::filesystem::path(CC_SOURCE_ROOT) / "assets/Fonts/Quicksand-Bold.ttf",
                                   assets / "Fonts/Quicksand-Bold.ttf");
        svg(assets / "T/white.svg", "#ffffff");
        svg(assets / "T/red.svg", "#ff0000");
        SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(png, nullptr, SDL_MapRGBA(png->format, 0, 255, 255, 255));
        IMG_SavePNG(png, (assets / "T/cyan.png").c_str());
        SDL_FreeSurface(png);
        sdl = std::make_unique<SdlSystem>(true, log);
        ASSERT_TRUE(sdl->ok()) << sdl->error();
        open(540, 960);
    }

    void open(int w, int h) {
        renderer.reset();
        engine.reset();
        window.reset();
        WindowOptions wo;
        wo.headless = true;
        wo.width = w;
        wo.height = h;
        window = std::make_unique<SdlWindow>(wo, log);
        ASSERT_TRUE(window->ok());
        EngineOptions eo;
        eo.resources = std::make_shared<ResourceStore>(dir.path());
        engine = std::make_unique<Engine>(makeNullPlatform(&parts), eo);
        renderer = std::make_unique<SceneRenderer>(window->renderer(), *engine);
        renderer->canvasColor = {0, 0, 0, 1};
        renderer->barColor = {0, 0, 1, 1};
    }

    static void svg(const std::filesystem::path& p, const char* colour) {
        std::ofstream(p) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
                         << "<rect width=\"64\" height=\"64\" fill=\"" << colour << "\"/></svg>";
    }

    GameObject& canvasObject(const char* name) {
        GameObject& o = engine->world.create(name);
        o.setSpace(Space::Canvas);
        return o;
    }

    void drawFrame() {
        engine->frame(1.0 / 60);
        renderer->simulate();
        renderer->draw(window->letterbox());
        const Vec2 size = window->outputSize();
        w_ = static_cast<int>(size.x);
        h_ = static_cast<int>(size.y);
        pixels_.assign(static_cast<std::size_t>(w_ * h_ * 4), 0);
        ASSERT_EQ(SDL_RenderReadPixels(window->renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(), w_ * 4), 0);
    }
    Pixel at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
    }
    // A canvas point in output pixels.
    Pixel atCanvas(float x, float y) const {
        const Vec2 p = window->letterbox().canvasToOutput({x, y});
        return at(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    int litPixels(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Pixel p = at(x, y);
                if (p.r + p.g + p.b > 60) ++n;
            }
        return n;
    }

    test::TempFolder dir;
    CapturedLog log;
    NullPlatformParts parts;
    std::unique_ptr<SdlSystem> sdl;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<SceneRenderer> renderer;
    std::vector<Uint8> pixels_;
    int w_ = 0, h_ = 0;
};

void expectColour(Pixel p, int r, int g, int b, int tolerance = 4) {
    EXPECT_NEAR(p.r, r, tolerance);
    EXPECT_NEAR(p.g, g, tolerance);
    EXPECT_NEAR(p.b, b, tolerance);
}

TEST_F(SceneRendererTest, CanvasAndWorldPicturesLandWhereTheyBelong) {
    GameObject& panel = canvasObject("Panel");  // a solid picture: no image, just colour
    panel.localPosition = {-300, 600, 0};
    Sprite& s = panel.addSprite();
    s.size = {200, 100};
    s.color = {0, 1, 0, 1};

    GameObject& piece = engine->world.create("Piece");  // 1 x 1 world units, 120 canvas px
    piece.localPosition = {2, -1, 0};
    piece.addSprite().image = "T/red";

    GameObject& tile = engine->world.create("Tile");  // a PNG, stretched
    tile.localPosition = {-2, -4, 0};
    Sprite& ts = tile.addSprite();
    ts.image = "T/cyan";
    ts.size = {2, 1};
    drawFrame();

    expectColour(atCanvas(-300, 600), 0, 255, 0);
    expectColour(atCanvas(-300 + 90, 600 + 40), 0, 255, 0);
    expectColour(atCanvas(-300 + 110, 600), 0, 0, 0);     // just beside it: background
    expectColour(atCanvas(240, -120), 255, 0, 0);         // world (2, -1) is canvas (240, -120)
    expectColour(atCanvas(240 + 70, -120), 0, 0, 0);
    expectColour(atCanvas(-240 + 110, -480), 0, 255, 255);  // world (-2, -4), 240 x 120 canvas px
    expectColour(atCanvas(-240, -480 + 70), 0, 0, 0);

    engine->camera.position = {2, -1};  // the camera looks at the piece: it moves to the middle
    drawFrame();
    expectColour(atCanvas(0, 0), 255, 0, 0);
    expectColour(atCanvas(240, -120), 0, 0, 0);
}

TEST_F(SceneRendererTest, TintAlphaRotationAndFill) {
    GameObject& a = canvasObject("Tinted");
    a.localPosition = {-200, 0, 0};
    Sprite& s = a.addSprite();
    s.image = "T/white";
    s.size = {200, 200};
    s.color = {1, 0, 0, 0.5f};  // half-transparent red over black

    GameObject& b = canvasObject("Turned");
    b.localPosition = {200, 400, 0};
    b.localRotation = 45;
    Sprite& t = b.addSprite();
    t.size = {200, 200};
    t.color = {1, 1, 1, 1};

    GameObject& c = canvasObject("Quarter");
    c.localPosition = {200, -400, 0};
    Sprite& q = c.addSprite();
    q.image = "T/white";
    q.size = {200, 200};
    q.fill = FillMethod::Radial360;
    q.fillAmount = 0.25f;  // from the top, clockwise: the top right quarter
    drawFrame();

    expectColour(atCanvas(-200, 0), 128, 0, 0, 6);
    // A square turned 45 degrees reaches further along the axes than its half side...
    expectColour(atCanvas(200, 400 + 130), 255, 255, 255);
    // ...and leaves its old corners empty.
    expectColour(atCanvas(200 + 90, 400 + 90), 0, 0, 0);
    expectColour(atCanvas(200 + 50, -400 + 50), 255, 255, 255);
    expectColour(atCanvas(200 - 50, -400 + 50), 0, 0, 0);
    expectColour(atCanvas(200 + 50, -400 - 50), 0, 0, 0);
}

TEST_F(SceneRendererTest, NeighboursMeetingAtAFractionalPixelLeaveNoSeam) {
    // A row of board tiles, 0.96 units apart and as wide: their edges fall between output pixels.
    for (int i = 0; i < 9; ++i) {
        GameObject& tile = engine->world.create("Tile");
        tile.localPosition = {-0.48f * 8 + 0.96f * static_cast<float>(i), 0.37f, 0};
        Sprite& s = tile.addSprite();
        s.image = "T/white";
        s.size = {0.96f, 0.96f};
        s.color = {1, 1, 1, 0.9f};  // translucent, as the board's tiles are: a gap or an overlap shows
    }
    drawFrame();
    const Vec2 left = window->letterbox().canvasToOutput({(-0.48f * 9 + 0.02f) * 120, 0.37f * 120});
    const Vec2 right = window->letterbox().canvasToOutput({(0.48f * 9 - 0.02f) * 120, 0.37f * 120});
    const Pixel first = at(static_cast<int>(left.x), static_cast<int>(left.y));
    EXPECT_NEAR(first.r, 230, 4);
    for (int x = static_cast<int>(left.x); x <= static_cast<int>(right.x); ++x) {
        SCOPED_TRACE(x);
        expectColour(at(x, static_cast<int>(left.y)), first.r, first.g, first.b, 2);
    }
}

TEST_F(SceneRendererTest, AMaskClipsItsChildren) {
    GameObject& window_ = canvasObject("Window");
    window_.mask = std::make_unique<Mask>();
    window_.mask->size = {200, 200};
    GameObject& inside = engine->world.create("Wide", &window_);
    Sprite& s = inside.addSprite();
    s.size = {800, 100};
    s.color = {1, 1, 0, 1};
    GameObject& outside = canvasObject("Free");  // not under the mask: drawn whole
    outside.localPosition = {0, 300, 0};
    Sprite& f = outside.addSprite();
    f.size = {800, 100};
    f.color = {1, 1, 0, 1};
    drawFrame();

    expectColour(atCanvas(80, 0), 255, 255, 0);
    expectColour(atCanvas(150, 0), 0, 0, 0);
    expectColour(atCanvas(-150, 0), 0, 0, 0);
    expectColour(atCanvas(350, 300), 255, 255, 0);
}

TEST_F(SceneRendererTest, TextDrawsInThePackagedFontAndAMissingFontIsLogged) {
    GameObject& label = canvasObject("Label");
    Text& t = label.addText();
    t.text = "Hello";
    t.size = 120;
    t.color = {1, 1, 1, 1};
    t.effect = TextEffect::Outline;
    t.effectColor = {1, 0, 0, 1};
    drawFrame();
    const Vec2 c = window->letterbox().canvasToOutput({0, 0});
    const int cx = static_cast<int>(c.x), cy = static_cast<int>(c.y);
    const int lit = litPixels(cx - 200, cy - 60, cx + 200, cy + 60);
    EXPECT_GT(lit, 1500);  // the letters
    EXPECT_EQ(litPixels(cx - 260, cy + 80, cx + 260, cy + 120), 0);  // nothing below the line
    bool red = false;
    for (int x = cx - 200; x < cx + 200 && !red; ++x) red = at(x, cy).r > 200 && at(x, cy).g < 60;
    EXPECT_TRUE(red);  // the outline

    t.font = "Fonts/Missing";
    drawFrame();
    EXPECT_EQ(litPixels(cx - 200, cy - 60, cx + 200, cy + 60), 0);
    EXPECT_TRUE(parts.log->contains("Fonts/Missing"));
}

TEST_F(SceneRendererTest, TheLetterboxKeepsTheBarsEmpty) {
    open(600, 600);  // a square window: bars left and right
    GameObject& full = canvasObject("Full");
    Sprite& s = full.addSprite();
    s.size = {2000, 4000};  // far larger than the canvas
    s.color = {1, 1, 1, 1};
    drawFrame();
    const Letterbox lb = window->letterbox();
    EXPECT_NEAR(lb.width, 337.5f, 0.01);
    expectColour(at(300, 300), 255, 255, 255);
    expectColour(at(static_cast<int>(lb.left) - 3, 300), 0, 0, 255);  // the bar colour
    expectColour(at(static_cast<int>(lb.left + lb.width) + 3, 300), 0, 0, 255);
}

TEST_F(SceneRendererTest, ParticlesDrawWithoutTouchingTheGamesRandomness) {
    GameObject& fx = canvasObject("Sparks");
    fx.particles = std::make_unique<ParticleEmitter>();
    ParticleEmitter& e = *fx.particles;
    e.image = "T/missing-dot";  // a soft dot stands in
    e.burst = 50;
    e.speed = 200;
    e.lifetime = 5;
    e.startSize = e.endSize = 40;
    e.startColor = e.endColor = {1, 1, 1, 1};
    const Random before = engine->random;
    for (int i = 0; i < 30; ++i) drawFrame();
    EXPECT_EQ(e.particles.size(), 50u);
    const Vec2 c = window->letterbox().canvasToOutput({0, 0});
    EXPECT_GT(litPixels(static_cast<int>(c.x) - 150, static_cast<int>(c.y) - 150, static_cast<int>(c.x) + 150,
                        static_cast<int>(c.y) + 150),
              200);
    Random after = engine->random;
    Random copy = before;
    EXPECT_EQ(after.next(), copy.next());
}

TEST_F(SceneRendererTest, PicturesAreRasterisedWhenFirstSeenAtTheSizeSdlImageGivesThem) {
    const auto assets = dir.path() / "assets";
    // Read from the root element without rasterising; one without a size is rasterised to learn it.
    std::ofstream(assets / "T/odd.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" stroke-width=\"3\"\n"
                                           "  width=\"12.5\" height=\"30px\"><rect width=\"5\" height=\"5\"/></svg>";
    std::ofstream(assets / "T/boxed.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 20\">"
                                             "<rect width=\"40\" height=\"20\"/></svg>";
    TextureCache& textures = renderer->textures();
    for (const char* name : {"odd", "boxed"}) {
        SDL_Surface* own = IMG_Load((assets / "T" / (std::string(name) + ".svg")).c_str());
        ASSERT_NE(own, nullptr) << name;
        const auto size = textures.naturalSize(std::string("T/") + name);
        ASSERT_TRUE(size) << name;
        EXPECT_EQ(size->x, static_cast<float>(own->w)) << name;
        EXPECT_EQ(size->y, static_cast<float>(own->h)) << name;
        SDL_FreeSurface(own);
    }

    // A picture wholly outside the canvas is neither drawn nor rasterised until it comes in.
    GameObject& away = canvasObject("Away");
    away.localPosition = {0, 3000, 0};
    Sprite& s = away.addSprite();
    s.image = "T/red";
    s.size = {200, 200};
    drawFrame();
    EXPECT_EQ(textures.rasterisations(), 0);
    away.localPosition = {0, 1000, 0};  // its lower edge inside the top of the canvas
    drawFrame();
    EXPECT_EQ(textures.rasterisations(), 1);
    expectColour(atCanvas(0, 955), 255, 0, 0);
}

TEST_F(SceneRendererTest, APictureIsFirstRasterisedAtTheWholePixelsItIsDrawnAtAndAGrowingOneOnlyInSteps) {
    GameObject& o = canvasObject("Picture");
    o.localPosition = {13.3f, -7.1f, 0};  // its edges between output pixels
    Sprite& s = o.addSprite();
    s.image = "T/white";
    s.size = {333, 333};  // 166.5 output pixels: snapped to 166 or 167
    drawFrame();
    TextureCache& textures = renderer->textures();
    ASSERT_EQ(textures.rasterisations(), 1);
    int lit = 0;
    for (int x = 0; x < w_; ++x) lit += at(x, h_ / 2 + 2).r > 128 ? 1 : 0;
    const TextureCache::Image* drawn =
        textures.get("T/white", static_cast<float>(lit), static_cast<float>(lit), true, true);  // as a plain sprite asks
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->width, lit);  // drawn 1:1, not resampled from a larger raster
    EXPECT_EQ(drawn->height, lit);
    EXPECT_EQ(textures.rasterisations(), 1);

    // Growing to twice its size over 40 frames: a raster per step, not one per frame.
    for (int i = 1; i <= 40; ++i) {
        const float k = 1.0f + static_cast<float>(i) / 40.0f;
        o.localScale = {k, k, 1};
        drawFrame();
    }
    EXPECT_LE(textures.rasterisations(), 1 + 9);
    expectColour(atCanvas(13, -7 + 320), 255, 255, 255);
}

TEST_F(SceneRendererTest, APictureWithWideMarginsKeepsOnlyItsInkAndDrawsItWhereItBelongs) {
    // A red square in the upper right of a wide transparent frame (a character's eye on the canvas
    // of the whole character).
    std::ofstream(dir.path() / "assets/T/corner.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
           "<rect x=\"40\" y=\"8\" width=\"16\" height=\"16\" fill=\"#ff0000\"/></svg>";
    GameObject& o = canvasObject("Eye");
    Sprite& s = o.addSprite();
    s.image = "T/corner";
    s.size = {400, 400};  // the square: 100 canvas px, its centre 100 right of and 100 above the middle
    struct Case {
        const char* what;
        bool flipX, flipY;
        float rotation;
        Vec2 red;  // where the square's centre lands
    };
    for (const Case& k : {Case{"upright", false, false, 0, {100, 100}}, Case{"flipped across", true, false, 0, {-100, 100}},
                          Case{"flipped upside down", false, true, 0, {100, -100}},
                          Case{"turned a quarter", false, false, 90, {-100, 100}}}) {
        SCOPED_TRACE(k.what);
        s.flipX = k.flipX;
        s.flipY = k.flipY;
        o.localRotation = k.rotation;
        drawFrame();
        expectColour(atCanvas(k.red.x, k.red.y), 255, 0, 0);
        expectColour(atCanvas(k.red.x + 40, k.red.y - 40), 255, 0, 0);
        expectColour(atCanvas(k.red.x + 60, k.red.y), 0, 0, 0);
        expectColour(atCanvas(-k.red.x, -k.red.y), 0, 0, 0);
        expectColour(atCanvas(0, 0), 0, 0, 0);
    }
    o.localRotation = 0;
    s.flipX = s.flipY = false;
    const TextureCache::Image* tex = renderer->textures().get("T/corner", 200, 200, true, true);
    ASSERT_NE(tex, nullptr);
    EXPECT_NEAR(tex->part.u0, 40.0 / 64, 0.02);
    EXPECT_NEAR(tex->part.v1, 24.0 / 64, 0.02);
    EXPECT_LT(renderer->textures().bytes(), 200u * 200 * 4 / 8);  // the ink and a pixel around it
}

TEST_F(SceneRendererTest, WhatAnOpaquePictureOverTheWholeCanvasHidesIsNeitherDrawnNorRasterised) {
    const auto assets = dir.path() / "assets";
    // White above, nothing below: not opaque, whatever its size.
    std::ofstream(assets / "T/half.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
                                            "<rect width=\"64\" height=\"32\" fill=\"#ffffff\"/></svg>";
    GameObject& under = canvasObject("Under");
    Sprite& u = under.addSprite();
    u.image = "T/red";
    u.size = {1080, 1920};
    GameObject& cover = canvasObject("Cover");  // later in the walk: drawn over it
    Sprite& c = cover.addSprite();
    c.image = "T/white";
    c.size = {1400, 2400};
    drawFrame();
    TextureCache& textures = renderer->textures();
    expectColour(atCanvas(0, -500), 255, 255, 255);
    EXPECT_EQ(textures.rasterisations(), 1);  // the red one is not needed

    struct Case {
        const char* what;
        std::string image;
        float alpha;
        Pixel below;  // canvas (0, -500), in the lower half
    };
    for (const Case& k : {Case{"translucent", "T/white", 0.5f, {255, 128, 128}}, Case{"with a hole", "T/half", 1, {255, 0, 0}},
                          Case{"a plain colour", "", 1, {255, 255, 255}}}) {
        SCOPED_TRACE(k.what);
        c.image = k.image;
        c.color = {1, 1, 1, k.alpha};
        drawFrame();
        expectColour(atCanvas(0, -500), k.below.r, k.below.g, k.below.b, 6);
    }
    expectColour(atCanvas(0, 500), 255, 255, 255);

    // A cover cut down by a mask hides only what it still covers.
    GameObject& frame = canvasObject("Frame");
    frame.mask = std::make_unique<Mask>();
    frame.mask->size = {400, 400};
    cover.setParent(&frame);
    drawFrame();
    expectColour(atCanvas(0, 0), 255, 255, 255);
    expectColour(atCanvas(0, -500), 255, 0, 0);
}

}  // namespace
}  // namespace cc
