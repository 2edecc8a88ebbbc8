/*
 * Turns sprites and plain quads into textured, coloured triangles in a DrawList. appendSprite()
 * works out the local rect and the flipped uv region, then picks one way of drawing: nine slices,
 * one whole or cropped quad, or a radial fan. Shapes are laid out in the unit square or the local
 * rect, with y up, and place() puts each corner through the transform last. Texture v grows
 * downwards, so the top edge takes v0.
 */
#include "engine/SpriteMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace cc {

namespace {

Vec2 place(const Affine& m, float x, float y) {
    const Vec3 p = m.apply({x, y, 0});
    return {p.x, p.y};
}

// Maps a point of the unit square [0,1]^2 (x right, y up) to the rect and to the uv region.
struct RectMap {
    LocalRect r;
    UvRect uv;
    float x(float s) const { return lerp(r.x0, r.x1, s); }
    float y(float t) const { return lerp(r.y0, r.y1, t); }
    float u(float s) const { return lerp(uv.u0, uv.u1, s); }
    float v(float t) const { return lerp(uv.v1, uv.v0, t); }  // v grows downwards
};

// Draws the part of the sprite between (s0, t0) and (s1, t1) of the unit square. Position and uv
// are cut by the same fractions, so a partial fill crops the picture instead of squeezing it.
void appendPart(DrawList& list, const Affine& m, const RectMap& map, float s0, float t0, float s1, float t1,
                Color color) {
    const auto a = list.vertex(place(m, map.x(s0), map.y(t1)), {map.u(s0), map.v(t1)}, color);
    const auto b = list.vertex(place(m, map.x(s1), map.y(t1)), {map.u(s1), map.v(t1)}, color);
    const auto c = list.vertex(place(m, map.x(s1), map.y(t0)), {map.u(s1), map.v(t0)}, color);
    const auto d = list.vertex(place(m, map.x(s0), map.y(t0)), {map.u(s0), map.v(t0)}, color);
    list.quad(a, b, c, d);
}

// A point on the edge of the square [-1,1]^2 at a math angle (degrees, counter-clockwise from +x).
Vec2 squareEdge(float degrees) {
    const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    // Dividing by the larger component pushes the circle point out to the square: 45 degrees gives
    // (1, 1) and 0 degrees gives (1, 0). The divisor is never below about 0.707.
    const float k = std::max(std::fabs(c), std::fabs(s));
    return {c / k, s / k};
}

void appendRadial(DrawList& list, const Affine& m, const RectMap& map, const Sprite& sprite, Color color) {
    static constexpr std::array<float, 4> kStart = {90, 0, -90, 180};  // top, right, bottom, left
    // The mask keeps the index within the four entries for any fillOrigin.
    const float start = kStart[static_cast<std::size_t>(sprite.fillOrigin & 3)];
    const float dir = sprite.fillClockwise ? -1.0f : 1.0f;
    const float sweep = std::clamp(sprite.fillAmount, 0.0f, 1.0f) * 360.0f;

    // Offsets along the sweep: its start, each corner it passes, its end.
    std::array<float, 6> offsets{};
    std::size_t n = 0;
    offsets[n++] = 0;
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // The distance from start to the corner, measured in the sweep direction and brought into
        // 0 to 360. Clockwise from the top (90), the corners 45, 135, 225 and 315 give 45, 315,
        // 225 and 135, which is why they need sorting.
        float off = std::fmod((corner - start) * dir, 360.0f);
        if (off < 0) off += 360.0f;
        // With half a fill the sweep is 180, so only 45 and 135 are kept. A corner exactly at the
        // end is left out, as the end point already covers it and a triangle without area would
        // follow.
        if (off > 0 && off < sweep) offsets[n++] = off;
    }
    for (std::size_t i = 2; i < n; ++i)  // at most four corners: a plain insertion sort
        for (std::size_t j = i; j > 1 && offsets[j - 1] > offsets[j]; --j) std::swap(offsets[j - 1], offsets[j]);
    offsets[n++] = sweep;

    auto at = [&](Vec2 sq) {
        const float s = (sq.x + 1) * 0.5f, t = (sq.y + 1) * 0.5f;
        return list.vertex(place(m, map.x(s), map.y(t)), {map.u(s), map.v(t)}, color);
    };
    // A fan around the centre. Between two neighbouring offsets the edge of the square is
    // straight, so each triangle fills its wedge exactly; without the corners the fan would cut
    // them off.
    const auto centre = at({0, 0});
    auto prev = at(squareEdge(start));
    for (std::size_t i = 1; i < n; ++i) {
        const auto next = at(squareEdge(start + dir * offsets[i]));
        list.triangle(centre, prev, next);
        prev = next;
    }
}

void appendSliced(DrawList& list, const Affine& m, const LocalRect& r, const SpriteImage& image,
                  float border, Color color) {
    const float w = r.x1 - r.x0, h = r.y1 - r.y0;
    // Corners shrink together when the picture is drawn smaller than two borders.
    const float bx = std::min(border, std::fabs(w) * 0.5f), by = std::min(border, std::fabs(h) * 0.5f);
    // The uv border shrinks with the drawn border, so a cramped corner is cropped and not
    // squashed: border 20 on a width of 30 gives bx 15, and a sliceU of 0.2 becomes 0.15.
    const float fu = border > 0 ? image.sliceU * bx / border : 0;
    const float fv = border > 0 ? image.sliceV * by / border : 0;
    // Grid lines as fractions of the rect: width 100 with bx 20 gives 0, 0.2, 0.8 and 1. A zero
    // width or height takes fixed fractions to avoid dividing by zero.
    const float sx[4] = {0, w != 0 ? bx / w : 0, w != 0 ? 1 - bx / w : 1, 1};
    const float ty[4] = {0, h != 0 ? by / h : 0, h != 0 ? 1 - by / h : 1, 1};
    const float su[4] = {0, fu, 1 - fu, 1};
    const float tv[4] = {0, fv, 1 - fv, 1};
    const UvRect& uv = image.uv;
    // Upright, the grid lines sit on whole pixels: renderers that draw each of the nine parts as
    // its own rectangle (SDL's software one) then leave no hairline gap between them.
    const bool upright = std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f;
    // The nine parts share these 16 vertices, so neighbours meet at the very same points, rounded
    // or not.
    std::uint32_t idx[4][4];
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            const float x = lerp(r.x0, r.x1, sx[col]), y = lerp(r.y0, r.y1, ty[row]);
            const float u = lerp(uv.u0, uv.u1, su[col]), v = lerp(uv.v1, uv.v0, tv[row]);
            Vec2 at = place(m, x, y);
            if (upright) at = {std::round(at.x), std::round(at.y)};
            idx[row][col] = list.vertex(at, {u, v}, color);
        }
    // Row 0 is the bottom, so row + 1 comes first to give the same corner order as appendPart():
    // top left, top right, bottom right, bottom left.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            list.quad(idx[row + 1][col], idx[row + 1][col + 1], idx[row][col + 1], idx[row][col]);
}

}  // namespace

LocalRect spriteRect(const Sprite& sprite) {
    // The pivot is a fraction of the size and lands on the local origin: 100 by 40 with pivot
    // (0.5, 0.5) spans -50 to 50 and -20 to 20.
    const float x0 = -sprite.pivot.x * sprite.size.x, y0 = -sprite.pivot.y * sprite.size.y;
    return {x0, y0, x0 + sprite.size.x, y0 + sprite.size.y};
}

// Sets no texture itself, so the caller has to choose one on the list beforehand.
void appendQuad(DrawList& list, const Affine& m, const LocalRect& r, const UvRect& uv, Color top, Color bottom) {
    const auto a = list.vertex(place(m, r.x0, r.y1), {uv.u0, uv.v0}, top);
    const auto b = list.vertex(place(m, r.x1, r.y1), {uv.u1, uv.v0}, top);
    const auto c = list.vertex(place(m, r.x1, r.y0), {uv.u1, uv.v1}, bottom);
    const auto d = list.vertex(place(m, r.x0, r.y0), {uv.u0, uv.v1}, bottom);
    list.quad(a, b, c, d);
}

void appendSprite(DrawList& list, const Sprite& sprite, const Affine& m, const SpriteImage& image, Color color) {
    const LocalRect r = spriteRect(sprite);
    UvRect uv = image.uv;
    // Flipping swaps the uv ends and leaves the rect alone, so the pivot holds and a partial fill
    // still starts from the same side on screen.
    if (sprite.flipX) std::swap(uv.u0, uv.u1);
    if (sprite.flipY) std::swap(uv.v0, uv.v1);
    list.setTexture(image.texture);
    // Slicing is decided first, so a sliced sprite is drawn whole whatever its fill settings say.
    if (sprite.sliced && sprite.sliceBorder > 0) {
        SpriteImage flipped = image;
        flipped.uv = uv;
        appendSliced(list, m, r, flipped, sprite.sliceBorder, color);
        return;
    }
    const RectMap map{r, uv};
    const float amount = std::clamp(sprite.fillAmount, 0.0f, 1.0f);
    // A complete fill of any method, radial included, needs just one quad.
    if (sprite.fill == FillMethod::None || amount >= 1) {
        appendPart(list, m, map, 0, 0, 1, 1, color);
        return;
    }
    if (amount <= 0) return;
    switch (sprite.fill) {
        case FillMethod::Horizontal:
            // Origin 1 anchors the fill at the right: an amount of 0.25 covers 0.75 to 1, while
            // other origins cover 0 to 0.25 from the left.
            if (sprite.fillOrigin == 1) appendPart(list, m, map, 1 - amount, 0, 1, 1, color);
            else appendPart(list, m, map, 0, 0, amount, 1, color);
            break;
        case FillMethod::Vertical:
            // Here origin 1 anchors the fill at the top, and other origins let it rise from the
            // bottom.
            if (sprite.fillOrigin == 1) appendPart(list, m, map, 0, 1 - amount, 1, 1, color);
            else appendPart(list, m, map, 0, 0, 1, amount, color);
            break;
        case FillMethod::Radial360: appendRadial(list, m, map, sprite, color); break;
        case FillMethod::None: break;
    }
}

}  // namespace cc
