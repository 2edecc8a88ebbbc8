/*
 * Turns vertices and triangles into flat arrays plus batches, each batch covering a run of
 * indices. The current texture and clip are only compared when a triangle arrives, so switching
 * them without drawing opens no empty batch.
 */
#include "engine/DrawList.h"

#include <algorithm>

namespace cc {

ClipRect ClipRect::intersect(const ClipRect& o) const {
    // Rectangles that don't overlap give x1 <= x0 or y1 <= y0, which empty() reports.
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

namespace {
std::uint8_t byte(float f) {
    const float c = std::clamp(f, 0.0f, 1.0f);
    // Adding 0.5 rounds to nearest: 0.5 becomes 127.5, then 128.
    return static_cast<std::uint8_t>(c * 255.0f + 0.5f);
}
}  // namespace

void toBytes(Color c, DrawVertex& v) {
    v.r = byte(c.r);
    v.g = byte(c.g);
    v.b = byte(c.b);
    v.a = byte(c.a);
}

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    texture_ = nullptr;
    clip_ = {};
}

std::uint32_t DrawList::vertex(Vec2 position, Vec2 uv, Color color) {
    DrawVertex v;
    v.x = position.x;
    v.y = position.y;
    v.u = uv.x;
    v.v = uv.y;
    toBytes(color, v);
    vertices_.push_back(v);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void DrawList::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (batches_.empty() || batches_.back().texture != texture_ || !(batches_.back().clip == clip_)) {
        // Starts at the current index count, so it must be pushed before the indices are.
        batches_.push_back({texture_, clip_, static_cast<std::uint32_t>(indices_.size()), 0});
    }
    indices_.push_back(static_cast<int>(a));
    indices_.push_back(static_cast<int>(b));
    indices_.push_back(static_cast<int>(c));
    batches_.back().indexCount += 3;
}

}  // namespace cc
