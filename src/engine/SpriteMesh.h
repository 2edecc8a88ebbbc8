#pragma once
// Turns pictures into triangles for a DrawList: a plain quad, a partly filled picture
// (horizontal, vertical, radial) and a nine-slice whose corners keep their size when stretched.
// Geometry is made in the object's own units (y up) and placed by a transform to output pixels.
//
// Radial fill origins: 0 top, 1 right, 2 bottom, 3 left; the sweep is measured on the picture's
// rectangle squashed to a square, so a fill amount of 0.25 always covers one quarter corner to
// corner. A sliced picture ignores its fill; drawn upright, its grid lines are snapped to whole
// output pixels.

#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Visuals.h"

namespace cc {

// A rectangle in an object's own units: x0 left, x1 right, y0 bottom, y1 top.
struct LocalRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A region of a texture: (u0, v0) is the top left corner, (u1, v1) the bottom right.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// What the renderer knows about the texture behind a sprite.
struct SpriteImage {
    TextureHandle texture = nullptr;
    UvRect uv;
    // Nine-slice border as a fraction of the region's width and height.
    float sliceU = 0, sliceV = 0;
};

// The local rectangle a sprite covers, from its size and pivot.
LocalRect spriteRect(const Sprite& sprite);

// A textured quad with one colour at the top edge and one at the bottom (equal for flat colour).
void appendQuad(DrawList& list, const Affine& toPixels, const LocalRect& rect, const UvRect& uv,
                Color top, Color bottom);
inline void appendQuad(DrawList& list, const Affine& toPixels, const LocalRect& rect, const UvRect& uv,
                       Color color) {
    appendQuad(list, toPixels, rect, uv, color, color);
}

// The sprite's picture as the sprite asks: flipped, filled or sliced, tinted by `color`.
void appendSprite(DrawList& list, const Sprite& sprite, const Affine& toPixels, const SpriteImage& image,
                  Color color);

}  // namespace cc
