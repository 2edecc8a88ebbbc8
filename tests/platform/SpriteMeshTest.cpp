// Pictures as triangles: fills cover exactly their share, radial fills start and turn as asked,
// nine-slice corners keep their size, and canvas placement flips y into output pixels.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Letterbox.h"
#include "engine/SpriteMesh.h"

namespace cc {
namespace {

float area(const DrawList& list) {
    const auto& v = list.vertices();
    const auto& idx = list.indices();
    float sum = 0;
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const DrawVertex &a = v[static_cast<std::size_t>(idx[i])], &b = v[static_cast<std::size_t>(idx[i + 1])],
                         &c = v[static_cast<std::size_t>(idx[i + 2])];
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
}

Sprite square(FillMethod fill, float amount, int origin = 0, bool clockwise = true) {
    Sprite s;
    s.size = {200, 100};
    s.fill = fill;
    s.fillAmount = amount;
    s.fillOrigin = origin;
    s.fillClockwise = clockwise;
    return s;
}

TEST(SpriteMeshTest, FillsCoverTheirShare) {
    struct Row {
        FillMethod fill;
        float amount;
    } rows[] = {
        {FillMethod::None, 0.3f},       {FillMethod::Horizontal, 0.3f}, {FillMethod::Vertical, 0.75f},
        {FillMethod::Radial360, 0.125f}, {FillMethod::Radial360, 0.25f}, {FillMethod::Radial360, 0.5f},
        {FillMethod::Radial360, 0.625f}, {FillMethod::Radial360, 0.875f}, {FillMethod::Radial360, 1.0f},
        {FillMethod::Horizontal, 0.0f},  {FillMethod::Radial360, 0.0f},   {FillMethod::Vertical, 1.5f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(r.fill)) + " " + std::to_string(r.amount));
        DrawList list;
        appendSprite(list, square(r.fill, r.amount), Affine{}, {}, Color::white());
        const float share = r.fill == FillMethod::None ? 1.0f : std::clamp(r.amount, 0.0f, 1.0f);
        EXPECT_NEAR(area(list), 200 * 100 * share, 0.5f);
    }
}

// Output pixels have y down; in the object's own units y is up. The identity transform keeps
// local units, so "top" below means local y > 0.
TEST(SpriteMeshTest, FillsStartAtTheirOriginAndTurnTheAskedWay) {
    struct Row {
        FillMethod fill;
        int origin;
        bool clockwise;
        bool (*inside)(float x, float y);
    } rows[] = {
        {FillMethod::Horizontal, 0, true, [](float x, float) { return x <= 0.01f; }},   // left half
        {FillMethod::Horizontal, 1, true, [](float x, float) { return x >= -0.01f; }},  // right half
        {FillMethod::Vertical, 0, true, [](float, float y) { return y <= 0.01f; }},     // bottom half
        {FillMethod::Vertical, 1, true, [](float, float y) { return y >= -0.01f; }},    // top half
        {FillMethod::Radial360, 0, true, [](float x, float) { return x >= -0.01f; }},   // top, clockwise: right
        {FillMethod::Radial360, 0, false, [](float x, float) { return x <= 0.01f; }},   // top, counter: left
        {FillMethod::Radial360, 1, true, [](float, float y) { return y <= 0.01f; }},    // right, clockwise: bottom
        {FillMethod::Radial360, 2, true, [](float x, float) { return x <= 0.01f; }},    // bottom, clockwise: left
        {FillMethod::Radial360, 3, true, [](float, float y) { return y >= -0.01f; }},   // left, clockwise: top
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(static_cast<int>(r.fill)) + " origin " + std::to_string(r.origin));
        DrawList list;
        appendSprite(list, square(r.fill, 0.5f, r.origin, r.clockwise), Affine{}, {}, Color::white());
        ASSERT_FALSE(list.vertices().empty());
        for (const DrawVertex& v : list.vertices()) EXPECT_TRUE(r.inside(v.x, v.y)) << v.x << "," << v.y;
    }
}

TEST(SpriteMeshTest, NineSliceCornersKeepTheirSize) {
    Sprite s;
    s.size = {400, 100};
    s.sliced = true;
    s.sliceBorder = 20;
    SpriteImage image;
    image.sliceU = 0.25f;  // the border is a quarter of the texture's width and height
    image.sliceV = 0.25f;
    DrawList list;
    appendSprite(list, s, Affine{}, image, Color::white());
    ASSERT_EQ(list.vertices().size(), 16u);
    ASSERT_EQ(list.triangleCount(), 18u);
    const float xs[4] = {-200, -180, 180, 200}, us[4] = {0, 0.25f, 0.75f, 1};
    for (int col = 0; col < 4; ++col) {
        EXPECT_FLOAT_EQ(list.vertices()[static_cast<std::size_t>(col)].x, xs[col]);
        EXPECT_FLOAT_EQ(list.vertices()[static_cast<std::size_t>(col)].u, us[col]);
    }
    EXPECT_NEAR(area(list), 400 * 100, 0.5f);

    // Upright at a fractional place, the grid lines land on whole pixels (no hairline seams).
    Affine shifted;
    shifted.tx = 100.3f;
    shifted.ty = 50.6f;
    shifted.a = shifted.d = 0.77f;
    list.clear();
    appendSprite(list, s, shifted, image, Color::white());
    for (const DrawVertex& v : list.vertices()) {
        EXPECT_EQ(v.x, std::round(v.x));
        EXPECT_EQ(v.y, std::round(v.y));
    }

    // Drawn narrower than two borders, the corners shrink together and meet in the middle.
    s.size = {30, 100};
    list.clear();
    appendSprite(list, s, Affine{}, image, Color::white());
    EXPECT_FLOAT_EQ(list.vertices()[1].x, 0);
    EXPECT_FLOAT_EQ(list.vertices()[1].u, 0.25f * 15 / 20);
}

TEST(SpriteMeshTest, CanvasPlacementAndFlips) {
    Sprite s;
    s.size = {100, 50};
    s.pivot = {0, 0};  // bottom left at the object's origin
    s.flipX = true;
    DrawList list;
    const Letterbox lb = Letterbox::fit(540, 1200);  // half size, bars above and below
    appendSprite(list, s, lb.canvasTransform(), {}, Color{1, 0, 0, 0.5f});
    ASSERT_EQ(list.vertices().size(), 4u);
    const DrawVertex& topLeft = list.vertices()[0];
    EXPECT_FLOAT_EQ(topLeft.x, 270);              // canvas x 0 is the middle of 540
    EXPECT_FLOAT_EQ(topLeft.y, 600 - 25);         // 50 canvas px up is 25 output px above the middle
    EXPECT_FLOAT_EQ(topLeft.u, 1);                // flipped
    EXPECT_FLOAT_EQ(topLeft.v, 0);                // top of the picture
    EXPECT_EQ(topLeft.r, 255);
    EXPECT_EQ(topLeft.a, 128);
}

TEST(LetterboxTest, FitsTheCanvasWholeAndMapsBothWays) {
    struct Row {
        float w, h, scale, left, top;
    } rows[] = {
        {1080, 1920, 1, 0, 0},
        {540, 960, 0.5f, 0, 0},
        {1920, 1080, 0.5625f, 656.25f, 0},  // landscape: bars left and right
        {1080, 2400, 1, 0, 240},            // a tall phone: bars above and below
        {2160, 3840, 2, 0, 0},              // high density
    };
    for (const Row& r : rows) {
        const Letterbox lb = Letterbox::fit(r.w, r.h);
        EXPECT_FLOAT_EQ(lb.scale, r.scale);
        EXPECT_FLOAT_EQ(lb.left, r.left);
        EXPECT_FLOAT_EQ(lb.top, r.top);
        for (Vec2 c : {Vec2{0, 0}, Vec2{-540, 960}, Vec2{540, -960}, Vec2{123, -45}}) {
            const Vec2 back = lb.outputToCanvas(lb.canvasToOutput(c));
            EXPECT_NEAR(back.x, c.x, 1e-3);
            EXPECT_NEAR(back.y, c.y, 1e-3);
            const Vec3 viaAffine = lb.canvasTransform().apply({c.x, c.y, 0});
            EXPECT_NEAR(viaAffine.x, lb.canvasToOutput(c).x, 1e-3);
            EXPECT_NEAR(viaAffine.y, lb.canvasToOutput(c).y, 1e-3);
        }
        const Vec2 topLeft = lb.canvasToOutput({-540, 960});
        EXPECT_FLOAT_EQ(topLeft.x, r.left);
        EXPECT_FLOAT_EQ(topLeft.y, r.top);
    }
    // World units go through the camera: one unit is 120 canvas px at the default size.
    Camera cam;
    cam.position = {1, 0};
    const Vec3 p = Letterbox::fit(1080, 1920).worldTransform(cam).apply({2, 1, 0});
    EXPECT_FLOAT_EQ(p.x, 540 + 120);
    EXPECT_FLOAT_EQ(p.y, 960 - 120);
}

}  // namespace
}  // namespace cc
