#pragma once
// A frame's drawing as plain triangles: vertices in output pixels (origin top left, y down) with
// texture coordinates and a colour, grouped into batches that share a texture and a clip
// rectangle. The scene renderer fills it from the object tree; a backend (SDL) submits it. It
// knows nothing of any graphics library: textures are opaque handles.

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace cc {

using TextureHandle = const void*;  // nullptr: untextured (solid colour)

// Layout matches SDL_Vertex-style strided submission: position, 8-bit RGBA, texture coordinate.
struct DrawVertex {
    float x = 0, y = 0;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

// An axis-aligned clip rectangle in output pixels; x1/y1 are exclusive.
struct ClipRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    friend bool operator==(const ClipRect&, const ClipRect&) = default;
    ClipRect intersect(const ClipRect& o) const;
};

struct DrawBatch {
    TextureHandle texture = nullptr;
    ClipRect clip;
    std::uint32_t firstIndex = 0, indexCount = 0;
};

// Converts a straight-alpha colour to 8-bit channels (clamped).
void toBytes(Color c, DrawVertex& v);

class DrawList {
public:
    void clear();
    // Later triangles use this texture and clip; a change starts a new batch.
    void setTexture(TextureHandle texture) { texture_ = texture; }
    void setClip(const ClipRect& clip) { clip_ = clip; }
    const ClipRect& clip() const { return clip_; }

    // Appends a vertex and returns its index.
    std::uint32_t vertex(Vec2 position, Vec2 uv, Color color);
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // A quad p0 p1 p2 p3 in order around its edge.
    void quad(std::uint32_t p0, std::uint32_t p1, std::uint32_t p2, std::uint32_t p3) {
        triangle(p0, p1, p2);
        triangle(p0, p2, p3);
    }

    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    std::size_t triangleCount() const { return indices_.size() / 3; }

private:
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;  // int: what SDL_RenderGeometry takes
    std::vector<DrawBatch> batches_;
    TextureHandle texture_ = nullptr;
    ClipRect clip_;
};

}  // namespace cc
