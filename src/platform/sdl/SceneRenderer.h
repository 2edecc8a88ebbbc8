#pragma once
// Draws a game's object tree with SDL: every active object in draw order (engine/DrawOrder.h),
// world objects through the camera and canvas objects in canvas pixels, all letterboxed into the
// window's pixels. Per object: its picture (tinted, rotated, scaled, flipped, filled or
// nine-sliced), its text (packaged font, outline or shadow, vertical gradient, wrapped and
// shrunk to its box), and its particles. Children of an object with a Mask are clipped to the
// mask's rectangle; a button held down is drawn squashed by its pressedScale.
//
// Text placement: the block of lines is centred vertically on the object. With a box, lines are
// aligned within the box's width; without one, a centred line is centred on the object, a left
// aligned line starts at it and a right aligned line ends at it.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/DrawList.h"
#include "engine/DrawOrder.h"
#include "engine/Letterbox.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/TextureCache.h"

struct SDL_Renderer;

namespace cc {

class Engine;

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, Engine& engine);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Steps every particle emitter by the frame's delta time (drawing-side only). Call once per
    // frame whether or not the frame is drawn.
    void simulate();
    // Draws the current tree into the renderer's target; the caller presents it. Called right
    // after simulate() in the same frame (as the engine's drawing step does) it reuses that walk
    // of the tree, so nothing may change the tree in between.
    void draw(const Letterbox& letterbox);

    Color barColor{0.06f, 0.03f, 0.07f, 1};    // around the canvas
    Color canvasColor{0.16f, 0.09f, 0.16f, 1};  // behind everything on the canvas

    struct Stats {
        std::size_t objects = 0, triangles = 0, batches = 0;
    };
    const Stats& stats() const { return stats_; }
    TextureCache& textures() { return textures_; }
    FontCache& fonts() { return fonts_; }

private:
    void drawSprite(const Sprite& sprite, const Affine& toPixels);
    // A whole picture whose texture holds only its ink (TextureCache::Image::part).
    void drawInk(const Sprite& sprite, const Affine& toPixels, const TextureCache::Image& texture);
    void drawText(const Text& text, const Affine& toPixels);
    void drawParticles(ParticleEmitter& emitter, const Affine& toPixels, const Affine& spaceToPixels);
    void appendGlyphs(FontFace& face, const TextBlock& block, const Affine& toPixels, float unitsPerPixel,
                      Vec2 origin, Vec2 offset, const Text& text, bool effectPass, float blockHeight);
    ClipRect clipFor(const GameObject& object) const;
    // Whether the object, placed by `m`, hides the whole canvas: an upright picture or colour,
    // wholly opaque and unclipped, over every pixel of it.
    bool hidesCanvas(const OrderedObject& object, const Affine& m);
    void submit();

    SDL_Renderer* renderer_;
    Engine& engine_;
    TextureCache textures_;
    FontCache fonts_;
    DrawList list_;
    std::vector<OrderedObject> order_;
    std::uint64_t orderFrame_ = 0;  // the frame order_ was collected in (simulate, then draw)
    std::unordered_map<ObjectId, ClipRect> masks_;
    ClipRect canvasClip_;
    bool covered_ = false;  // this frame something hides the whole canvas
    Stats stats_;
};

}  // namespace cc
