#include "platform/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteMesh.h"

namespace cc {

namespace {

// Output pixels per local unit along the object's x and y axes.
float densityX(const Affine& m) { return std::hypot(m.a, m.b); }
float densityY(const Affine& m) { return std::hypot(m.c, m.d); }
float density(const Affine& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

Affine translation(float x, float y) {
    Affine t;
    t.tx = x;
    t.ty = y;
    return t;
}

Affine rotationScale(float degrees, float scale) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    Affine m;
    m.a = std::cos(r) * scale;
    m.b = std::sin(r) * scale;
    m.c = -m.b;
    m.d = m.a;
    return m;
}

ClipRect boundsOf(const Affine& m, float halfW, float halfH) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            const Vec3 p = m.apply({sx * halfW, sy * halfH, 0});
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    return {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), static_cast<int>(std::ceil(x1)),
            static_cast<int>(std::ceil(y1))};
}

// Whether the sprite's rectangle placed by `m` reaches into `clip` (with a pixel of slack for the
// snapping to whole pixels). A sprite wholly outside is neither drawn nor asked of the texture
// cache, so the map's grounds above and below the view are not rasterised until scrolled to.
bool reaches(const ClipRect& clip, const Affine& m, const LocalRect& r) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (float x : {r.x0, r.x1})
        for (float y : {r.y0, r.y1}) {
            const Vec3 p = m.apply({x, y, 0});
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    return x1 + 2 >= static_cast<float>(clip.x0) && x0 - 2 <= static_cast<float>(clip.x1) &&
           y1 + 2 >= static_cast<float>(clip.y0) && y0 - 2 <= static_cast<float>(clip.y1);
}

bool isSelfOrBelow(const GameObject* o, const GameObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

Color times(Color c, float alpha) { return c.withAlpha(c.a * alpha); }

// The whole output pixels an upright picture covers once snappedUpright has placed it; false for
// a rotated one or one thinner than a pixel (drawn as it is).
bool snappedEdges(const Affine& m, const LocalRect& r, ClipRect& out) {
    if (std::fabs(m.b) > 1e-6f || std::fabs(m.c) > 1e-6f) return false;
    if (r.x1 == r.x0 || r.y1 == r.y0) return false;
    const float x0 = std::round(m.a * r.x0 + m.tx), x1 = std::round(m.a * r.x1 + m.tx);
    const float y0 = std::round(m.d * r.y0 + m.ty), y1 = std::round(m.d * r.y1 + m.ty);
    if (x0 == x1 || y0 == y1) return false;
    out = {static_cast<int>(std::min(x0, x1)), static_cast<int>(std::min(y0, y1)), static_cast<int>(std::max(x0, x1)),
           static_cast<int>(std::max(y0, y1))};
    return true;
}

// An upright picture placed so its edges land on whole output pixels. SDL's software renderer
// draws an upright quad as a scaled blit of a rectangle with truncated edges, so neighbours that
// meet at a fractional pixel (board tiles, frame pieces) would leave a hairline gap between them;
// rounding both edges of each gives neighbours the same edge. Rotated pictures, and those
// thinner than a pixel, are left as they are.
Affine snappedUpright(const Affine& m, const LocalRect& r) {
    if (std::fabs(m.b) > 1e-6f || std::fabs(m.c) > 1e-6f) return m;
    const float w = r.x1 - r.x0, h = r.y1 - r.y0;
    if (w == 0 || h == 0) return m;
    const float x0 = std::round(m.a * r.x0 + m.tx), x1 = std::round(m.a * r.x1 + m.tx);
    const float y0 = std::round(m.d * r.y0 + m.ty), y1 = std::round(m.d * r.y1 + m.ty);
    if (x0 == x1 || y0 == y1) return m;
    Affine s = m;
    s.a = (x1 - x0) / w;
    s.tx = x0 - s.a * r.x0;
    s.d = (y1 - y0) / h;
    s.ty = y0 - s.d * r.y0;
    return s;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Engine& engine)
    : renderer_(renderer),
      engine_(engine),
      textures_(renderer, engine.resources, engine.log()),
      fonts_(renderer, engine.resources, engine.log()) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::simulate() {
    collectDrawOrder(engine_.world, order_);
    orderFrame_ = engine_.clock.frameCount();
    const auto dt = static_cast<float>(engine_.clock.deltaTime());
    for (const OrderedObject& o : order_)
        if (o.object->particles) stepParticles(*o.object->particles, dt, o.transform, o.object->id().index + 1);
}

ClipRect SceneRenderer::clipFor(const GameObject& object) const {
    ClipRect clip = canvasClip_;
    if (masks_.empty()) return clip;
    for (const GameObject* p = object.parent(); p; p = p->parent()) {
        if (!p->mask) continue;
        if (auto it = masks_.find(p->id()); it != masks_.end()) clip = clip.intersect(it->second);
    }
    return clip;
}

void SceneRenderer::draw(const Letterbox& lb) {
    // Simulating just before, in the same frame, already walked the tree.
    if (orderFrame_ != engine_.clock.frameCount() || orderFrame_ == 0) collectDrawOrder(engine_.world, order_);
    orderFrame_ = 0;
    list_.clear();
    canvasClip_ = {static_cast<int>(std::lround(lb.left)), static_cast<int>(std::lround(lb.top)),
                   static_cast<int>(std::lround(lb.left + lb.width)), static_cast<int>(std::lround(lb.top + lb.height))};
    const Affine canvasToPixels = lb.canvasTransform();
    const Affine worldToPixels = lb.worldTransform(engine_.camera);
    auto spaceOf = [&](const OrderedObject& o) -> const Affine& { return o.space == 1 ? canvasToPixels : worldToPixels; };

    // A held button squashes about its centre, with everything on it.
    const GameObject* pressed = engine_.input.held() ? engine_.pressedButton() : nullptr;
    Affine squash;
    if (pressed) {
        const auto it = std::find_if(order_.begin(), order_.end(), [&](const OrderedObject& o) { return o.object == pressed; });
        if (it == order_.end()) {
            pressed = nullptr;
        } else {
            Vec2 centre{0, 0};
            if (pressed->sprite) {
                const LocalRect r = spriteRect(*pressed->sprite);
                centre = {(r.x0 + r.x1) * 0.5f, (r.y0 + r.y1) * 0.5f};
            }
            const Vec3 c = it->transform.apply({centre.x, centre.y, 0});
            const float k = pressed->button ? pressed->button->pressedScale : 1.0f;
            squash = translation(-c.x, -c.y).then(rotationScale(0, k)).then(translation(c.x, c.y));
        }
    }
    auto placeOf = [&](const OrderedObject& o) {
        const Affine local = pressed && isSelfOrBelow(o.object, pressed) ? o.transform.then(squash) : o.transform;
        return local.then(spaceOf(o));
    };

    masks_.clear();
    for (const OrderedObject& o : order_)
        if (o.object->mask && o.object->mask->size.x > 0 && o.object->mask->size.y > 0)
            masks_[o.object->id()] = boundsOf(placeOf(o), o.object->mask->size.x * 0.5f, o.object->mask->size.y * 0.5f);

    // What lies under a picture that hides the whole canvas is not drawn: the loading screen
    // over the splash or a scene below it was most of a loading frame's drawing.
    std::size_t first = 0;
    covered_ = false;
    for (std::size_t i = order_.size(); i-- > 0;)
        if (order_[i].object->sprite && hidesCanvas(order_[i], placeOf(order_[i]))) {
            first = i;
            covered_ = true;
            break;
        }

    for (std::size_t i = first; i < order_.size(); ++i) {
        const OrderedObject& o = order_[i];
        GameObject& obj = *o.object;
        if (!obj.sprite && !obj.text && !obj.particles) continue;
        const ClipRect clip = clipFor(obj);
        if (clip.empty()) continue;
        list_.setClip(clip);
        const Affine m = placeOf(o);
        if (obj.sprite && reaches(clip, m, spriteRect(*obj.sprite))) drawSprite(*obj.sprite, m);
        if (obj.text) drawText(*obj.text, m);
        if (obj.particles) drawParticles(*obj.particles, m, spaceOf(o));
    }
    stats_ = {order_.size(), list_.triangleCount(), list_.batches().size()};
    submit();
}

bool SceneRenderer::hidesCanvas(const OrderedObject& o, const Affine& m) {
    const GameObject& obj = *o.object;
    if (!obj.sprite) return false;
    const Sprite& s = *obj.sprite;
    if (!s.visible || s.color.a < 1 || s.sliced || (s.fill != FillMethod::None && s.fillAmount < 1)) return false;
    ClipRect edges;
    if (!snappedEdges(m, spriteRect(s), edges)) return false;
    if (edges.x0 > canvasClip_.x0 || edges.y0 > canvasClip_.y0 || edges.x1 < canvasClip_.x1 || edges.y1 < canvasClip_.y1)
        return false;
    if (!(clipFor(obj) == canvasClip_)) return false;  // a mask cuts it down
    if (s.image.empty()) return true;                  // a plain colour
    // The same raster drawSprite asks for, so this makes none of its own.
    const TextureCache::Image* tex = textures_.get(s.image, static_cast<float>(edges.x1 - edges.x0),
                                                   static_cast<float>(edges.y1 - edges.y0), true, s.fill == FillMethod::None);
    return tex && tex->opaque;
}

void SceneRenderer::drawSprite(const Sprite& s, const Affine& m) {
    if (!s.visible || s.color.a <= 0.002f || s.size.x == 0 || s.size.y == 0) return;
    SpriteImage image;
    if (!s.image.empty()) {
        const TextureCache::Image* tex = nullptr;
        if (s.sliced && s.sliceBorder > 0) {
            // Corners keep their size: rasterise at the picture's own proportions, at the density
            // it is drawn with, and cut the border out of that.
            const auto natural = textures_.naturalSize(s.image);
            if (!natural) return;
            const float k = std::max(std::min(densityX(m), densityY(m)), 0.01f);
            tex = textures_.get(s.image, natural->x * k, natural->y * k);
            image.sliceU = std::min(0.5f, s.sliceBorder / natural->x);
            image.sliceV = std::min(0.5f, s.sliceBorder / natural->y);
        } else {
            const bool plain = s.fill == FillMethod::None;  // drawn whole: may come trimmed to its ink
            if (ClipRect edges; snappedEdges(m, spriteRect(s), edges))
                tex = textures_.get(s.image, static_cast<float>(edges.x1 - edges.x0),
                                    static_cast<float>(edges.y1 - edges.y0), true, plain);
            else
                tex = textures_.get(s.image, std::fabs(s.size.x) * densityX(m), std::fabs(s.size.y) * densityY(m), false,
                                    plain);
            if (tex && !tex->part.whole()) {
                drawInk(s, snappedUpright(m, spriteRect(s)), *tex);
                return;
            }
        }
        if (!tex) return;
        image.texture = tex->texture;
    }
    appendSprite(list_, s, snappedUpright(m, spriteRect(s)), image, s.color);
}

void SceneRenderer::drawInk(const Sprite& s, const Affine& m, const TextureCache::Image& tex) {
    // The part of the sprite's rectangle the ink covers: u runs left to right and v top to bottom
    // over the picture, mirrored by a flip.
    const LocalRect r = spriteRect(s);
    const TextureCache::Part& p = tex.part;
    const float u0 = s.flipX ? 1 - p.u1 : p.u0, u1 = s.flipX ? 1 - p.u0 : p.u1;
    const float v0 = s.flipY ? 1 - p.v1 : p.v0, v1 = s.flipY ? 1 - p.v0 : p.v1;
    const LocalRect ink{lerp(r.x0, r.x1, u0), lerp(r.y1, r.y0, v1), lerp(r.x0, r.x1, u1), lerp(r.y1, r.y0, v0)};
    UvRect uv;
    if (s.flipX) std::swap(uv.u0, uv.u1);
    if (s.flipY) std::swap(uv.v0, uv.v1);
    list_.setTexture(tex.texture);
    appendQuad(list_, m, ink, uv, s.color, s.color);
}

void SceneRenderer::appendGlyphs(FontFace& face, const TextBlock& block, const Affine& m, float u, Vec2 origin,
                                 Vec2 offset, const Text& t, bool effectPass, float blockHeight) {
    const float line = face.lineHeight();
    for (const PlacedGlyph& g : block.glyphs) {
        const FontFace::Glyph* gl = face.glyph(g.codepoint);
        if (!gl) continue;
        const float pageScale = 1.0f / static_cast<float>(gl->pageSize);
        LocalRect r;
        r.x0 = origin.x + offset.x + (g.x + static_cast<float>(gl->left)) * u;
        r.x1 = r.x0 + static_cast<float>(gl->w) * u;
        r.y1 = origin.y + offset.y - (static_cast<float>(g.line) * line + static_cast<float>(gl->top)) * u;
        r.y0 = r.y1 - static_cast<float>(gl->h) * u;
        const UvRect uv{static_cast<float>(gl->x) * pageScale, static_cast<float>(gl->y) * pageScale,
                        static_cast<float>(gl->x + gl->w) * pageScale, static_cast<float>(gl->y + gl->h) * pageScale};
        Color top = t.color, bottom = t.color;
        if (effectPass) {
            top = bottom = times(t.effectColor, t.color.a);
        } else if (t.gradient && blockHeight > 0) {
            const float ft = std::clamp((origin.y - r.y1) / blockHeight, 0.0f, 1.0f);
            const float fb = std::clamp((origin.y - r.y0) / blockHeight, 0.0f, 1.0f);
            top = times(lerp(t.gradientTop, t.gradientBottom, ft), t.color.a);
            bottom = times(lerp(t.gradientTop, t.gradientBottom, fb), t.color.a);
        }
        list_.setTexture(gl->page);
        appendQuad(list_, m, r, uv, top, bottom);
    }
}

void SceneRenderer::drawText(const Text& t, const Affine& m) {
    if (!t.visible || t.text.empty() || t.color.a <= 0.002f || t.size <= 0) return;
    const float k = density(m);  // output pixels per local unit
    float pixels = t.size * k;
    if (pixels < 2) return;
    const std::u32string text = decodeUtf8(t.text);
    FontFace* face = fonts_.face(t.font, FontCache::steppedSize(pixels));
    if (!face) return;
    if (t.box.y > 0) {
        const float ratio = pixels / static_cast<float>(FontCache::steppedSize(pixels));
        const float fit = fitScale(text, *face, t.box.x * k / ratio, t.box.y * k / ratio);
        if (fit < 1) {
            pixels *= fit;
            face = fonts_.face(t.font, FontCache::steppedSize(pixels));
            if (!face) return;
        }
    }
    const int size = FontCache::steppedSize(pixels);
    const float u = pixels / static_cast<float>(size) / k;  // local units per face pixel
    const TextBlock block = layoutText(text, *face, t.box.x > 0 ? t.box.x / u : 0, t.align);
    const float width = block.width * u, height = block.height * u;
    Vec2 origin{-width * 0.5f, height * 0.5f};  // the block's top left corner
    if (t.box.x <= 0 && t.align == TextAlign::Left) origin.x = 0;
    if (t.box.x <= 0 && t.align == TextAlign::Right) origin.x = -width;

    if (t.effect != TextEffect::None && t.effectColor.a > 0) {
        if (t.effect == TextEffect::Shadow) {
            appendGlyphs(*face, block, m, u, origin, {t.effectSize, -t.effectSize}, t, true, height);
        } else {
            const int outline = std::max(1, static_cast<int>(std::lround(t.effectSize / u)));
            // (a face let go by this lookup stays open until the frame is drawn)
            if (FontFace* outlined = fonts_.face(t.font, size, outline))
                appendGlyphs(*outlined, block, m, u, origin, {0, 0}, t, true, height);
        }
    }
    appendGlyphs(*face, block, m, u, origin, {0, 0}, t, false, height);
}

void SceneRenderer::drawParticles(ParticleEmitter& e, const Affine& m, const Affine& space) {
    if (e.particles.empty()) return;
    const Affine& base = e.worldSpace ? space : m;
    const float k = density(base);
    float largest = 0;
    for (const auto& p : e.particles) largest = std::max(largest, particleSize(e, p));
    const TextureCache::Image* tex = e.image.empty() ? nullptr : textures_.get(e.image, largest * k, largest * k);
    if (!tex) tex = &textures_.dot();
    list_.setTexture(tex->texture);
    for (const auto& p : e.particles) {
        const float size = particleSize(e, p);
        const Color c = particleColor(e, p);
        if (size <= 0 || c.a <= 0.002f) continue;
        const Affine place = rotationScale(p.spin, 1).then(translation(p.position.x, p.position.y)).then(base);
        const float h = size * 0.5f;
        appendQuad(list_, place, {-h, -h, h, h}, {}, c);
    }
}

void SceneRenderer::submit() {
    auto set = [&](Color c) {
        SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                               static_cast<Uint8>(c.b * 255), 255);
    };
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Both colours are opaque: filled without blending (a blended fill of the window cost more
    // than the rest of a resting map's frame), and the canvas not at all when a picture hides it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    set(barColor);
    SDL_RenderClear(renderer_);
    if (!covered_) {
        const SDL_Rect canvas{canvasClip_.x0, canvasClip_.y0, canvasClip_.x1 - canvasClip_.x0, canvasClip_.y1 - canvasClip_.y0};
        set(canvasColor);
        SDL_RenderFillRect(renderer_, &canvas);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    const auto& v = list_.vertices();
    if (!v.empty()) {
        const float* xy = &v[0].x;
        const auto* color = reinterpret_cast<const SDL_Color*>(&v[0].r);
        const float* uv = &v[0].u;
        constexpr int stride = sizeof(DrawVertex);
        ClipRect current{-1, -1, -1, -1};
        for (const DrawBatch& b : list_.batches()) {
            if (!(b.clip == current)) {
                const SDL_Rect r{b.clip.x0, b.clip.y0, b.clip.x1 - b.clip.x0, b.clip.y1 - b.clip.y0};
                SDL_RenderSetClipRect(renderer_, &r);
                current = b.clip;
            }
            auto* texture = static_cast<SDL_Texture*>(const_cast<void*>(b.texture));
            SDL_RenderGeometryRaw(renderer_, texture, xy, stride, color, stride, uv, stride, static_cast<int>(v.size()),
                                  list_.indices().data() + b.firstIndex, static_cast<int>(b.indexCount), sizeof(int));
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    textures_.endFrame();
    fonts_.endFrame();
}

}  // namespace cc
