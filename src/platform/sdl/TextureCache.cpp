#include "platform/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Resources.h"
#include "platform/Log.h"

namespace cc {

namespace {

constexpr float kMaxSide = 4096;

SDL_Texture* toTexture(SDL_Renderer* r, SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

// Whether every pixel of a 32-bit surface is fully opaque. Only large pictures are looked at:
// the renderer asks it of pictures that might cover the whole canvas.
bool fullyOpaque(const SDL_Surface* s) {
    if (s->w < 128 || s->h < 128 || s->format->BytesPerPixel != 4 || s->format->Amask == 0) return false;
    const Uint32 mask = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        Uint32 all = mask;
        for (int x = 0; x < s->w; ++x) all &= row[x];
        if (all != mask) return false;
    }
    return true;
}

// The smallest rectangle holding every pixel with any alpha, grown by a pixel on each side (what
// filtering at its edges may read) within the surface; empty when the surface has no ink.
SDL_Rect inkBounds(const SDL_Surface* s) {
    const Uint32 mask = s->format->Amask;
    auto row = [&](int y) { return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch); };
    auto inked = [&](int y) {
        const Uint32* r = row(y);
        for (int x = 0; x < s->w; ++x)
            if (r[x] & mask) return true;
        return false;
    };
    int top = 0, bottom = s->h - 1;
    while (top < s->h && !inked(top)) ++top;
    if (top == s->h) return {0, 0, 0, 0};
    while (bottom > top && !inked(bottom)) --bottom;
    int left = s->w, right = -1;
    for (int y = top; y <= bottom; ++y) {  // each row is read only as far as it can move an edge
        const Uint32* r = row(y);
        for (int x = 0; x < left; ++x)
            if (r[x] & mask) {
                left = x;
                break;
            }
        for (int x = s->w - 1; x > right; --x)
            if (r[x] & mask) {
                right = x;
                break;
            }
    }
    const int x0 = std::max(left - 1, 0), y0 = std::max(top - 1, 0);
    const int x1 = std::min(right + 2, s->w), y1 = std::min(bottom + 2, s->h);
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Surface* rasteriseSvg(const std::string& bytes, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return s;
}

// The size an SVG declares on its root element (plain numbers or px, as all of ours are), read
// without rasterising it: rasterising every picture once at its own size only to learn that size
// was half of the start-up's rasterising and the map's largest rasters. Empty when the file says
// it some other way; then the picture is rasterised to find out.
std::optional<Vec2> declaredSvgSize(const std::string& text) {
    const std::size_t open = text.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    const std::size_t close = text.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    const std::string_view tag(text.data() + open, close - open);
    auto number = [&](std::string_view name) -> std::optional<float> {
        for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
            const char before = tag[at - 1];
            if (before != ' ' && before != '\t' && before != '\n' && before != '\r') continue;
            std::size_t v = at + name.size();
            if (tag.substr(v, 2) != "=\"") continue;
            v += 2;
            const std::size_t end = tag.find('"', v);
            if (end == std::string_view::npos) return std::nullopt;
            std::string value(tag.substr(v, end - v));
            if (value.size() > 2 && value.compare(value.size() - 2, 2, "px") == 0) value.resize(value.size() - 2);
            char* stop = nullptr;
            const float f = std::strtof(value.c_str(), &stop);
            if (value.empty() || *stop != '\0' || !(f > 0)) return std::nullopt;
            return f;
        }
        return std::nullopt;
    };
    const auto w = number("width"), h = number("height");
    if (!w || !h) return std::nullopt;
    return Vec2{std::ceil(*w), std::ceil(*h)};  // SDL_image's own rounding of a natural size
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, Resources& resources, Log& log, std::size_t budgetBytes)
    : renderer_(renderer), resources_(resources), log_(log), budget_(budgetBytes) {}

TextureCache::~TextureCache() {
    for (auto& [path, s] : sources_)
        for (Raster& r : s.rasters) SDL_DestroyTexture(r.image.texture);
    if (dot_.texture) SDL_DestroyTexture(dot_.texture);
}

TextureCache::Source* TextureCache::source(std::string_view path) {
    auto it = sources_.find(path);
    if (it == sources_.end()) it = sources_.emplace(std::string(path), Source{}).first;
    Source& s = it->second;
    if (s.loaded) return s.missing ? nullptr : &s;
    s.loaded = true;
    const auto file = resources_.image(path);  // logs a missing picture once
    if (!file) {
        s.missing = true;
        return nullptr;
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    s.bytes = text.str();
    s.svg = file->extension() == ".svg";
    SDL_Surface* surface = nullptr;
    if (s.svg) {
        if (const auto size = declaredSvgSize(s.bytes)) {
            s.natural = *size;  // rasterised when first drawn, at the size it is drawn
            return &s;
        }
        surface = rasteriseSvg(s.bytes, 0, 0);
    } else {
        SDL_RWops* rw = SDL_RWFromConstMem(s.bytes.data(), static_cast<int>(s.bytes.size()));
        surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
        s.bytes.clear();
    }
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        log_.write("Cannot read image " + std::string(path) + " (" + IMG_GetError() + ")");
        if (surface) SDL_FreeSurface(surface);
        s.missing = true;
        return nullptr;
    }
    s.natural = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    if (!s.svg) {
        // A PNG is drawn from its own pixels at every size.
        Raster r;
        r.image = {toTexture(renderer_, surface), surface->w, surface->h, fullyOpaque(surface), {}};
        if (r.image.texture) {
            r.bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
            bytes_ += r.bytes;
            s.rasters.push_back(r);
        }
    }
    SDL_FreeSurface(surface);
    return &s;
}

std::optional<Vec2> TextureCache::naturalSize(std::string_view path) {
    const Source* s = source(path);
    if (!s) return std::nullopt;
    return s->natural;
}

bool TextureCache::addRaster(Source& s, const std::string& path, bool trim, int width, int cropW, int cropH) {
    SDL_Surface* surface = rasteriseSvg(s.bytes, width, 0);
    ++rasterisations_;
    if (!surface) {
        log_.write("Cannot draw image " + path + " at " + std::to_string(width) + " pixels wide");
        return false;
    }
    // SDL_image rounds both sides up, so a raster can come out a pixel wider or taller than the
    // whole pixels it is drawn at; that last row or column holds at most a sliver of the picture.
    SDL_Surface* used = surface;
    SDL_Surface* view = nullptr;
    if (cropW > 0 && cropH > 0 && surface->w >= cropW && surface->h >= cropH && surface->w <= cropW + 1 &&
        surface->h <= cropH + 1 && (surface->w != cropW || surface->h != cropH)) {
        view = SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, cropW, cropH, 32, surface->pitch, surface->format->format);
        if (view) used = view;
    }
    Raster r;
    r.image = {nullptr, used->w, used->h, fullyOpaque(used), {}};
    r.trimmed = trim;
    SDL_Surface* ink = nullptr;
    if (trim && !r.image.opaque) {
        const SDL_Rect b = inkBounds(used);
        // Worth a texture of its own only when it spares a good part of the pixels.
        if (b.w > 0 && b.h > 0 && static_cast<double>(b.w) * b.h < 0.7 * used->w * used->h) {
            auto* first = static_cast<Uint8*>(used->pixels) + b.y * used->pitch + b.x * 4;
            ink = SDL_CreateRGBSurfaceWithFormatFrom(first, b.w, b.h, 32, used->pitch, used->format->format);
            if (ink) {
                const auto w = static_cast<float>(used->w), h = static_cast<float>(used->h);
                r.image.part = {static_cast<float>(b.x) / w, static_cast<float>(b.y) / h,
                                static_cast<float>(b.x + b.w) / w, static_cast<float>(b.y + b.h) / h};
            }
        }
    }
    SDL_Surface* kept = ink ? ink : used;
    r.image.texture = toTexture(renderer_, kept);
    r.bytes = static_cast<std::size_t>(kept->w) * static_cast<std::size_t>(kept->h) * 4;
    r.lastUsed = frame_;
    if (ink) SDL_FreeSurface(ink);
    if (view) SDL_FreeSurface(view);
    SDL_FreeSurface(surface);
    if (!r.image.texture) return false;
    bytes_ += r.bytes;
    s.rasters.push_back(r);
    return true;
}

const TextureCache::Image* TextureCache::get(std::string_view path, float width, float height, bool wholePixels,
                                             bool trimmed) {
    Source* s = source(path);
    if (!s) return nullptr;
    if (!s->svg) {
        if (s->rasters.empty()) return nullptr;
        s->rasters.front().lastUsed = frame_;
        return &s->rasters.front().image;
    }
    if (wholePixels) {
        const int w = static_cast<int>(std::lround(width)), h = static_cast<int>(std::lround(height));
        for (Raster& r : s->rasters)
            if (r.image.width == w && r.image.height == h && r.trimmed == trimmed) {
                r.lastUsed = frame_;
                return &r.image;
            }
        // Only a picture's first raster is made at the exact size: one drawn at changing sizes
        // (a popup growing in) goes on with the stepped rasters below instead of one per frame.
        const bool proportional = std::fabs(s->natural.x * static_cast<float>(h) / s->natural.y - static_cast<float>(w)) <= 1.5f;
        if (s->rasters.empty() && proportional && w >= 1 && h >= 1 && w <= kMaxSide && h <= kMaxSide &&
            addRaster(*s, std::string(path), trimmed, w, w, h)) {
            Raster& made = s->rasters.back();
            if (made.image.width == w && made.image.height == h) return &made.image;
        }
    }
    // The smallest raster that covers the drawn size in both directions, keeping the picture's
    // proportions (a stretched picture is drawn from a raster that covers it, never enlarged).
    float scale = std::max({width / s->natural.x, height / s->natural.y, 1e-3f});
    scale = std::min(scale, kMaxSide / std::max(s->natural.x, s->natural.y));  // huge: drawn enlarged
    const float needW = s->natural.x * scale, needH = s->natural.y * scale;
    Raster* best = nullptr;
    for (Raster& r : s->rasters) {
        const float w = static_cast<float>(r.image.width), h = static_cast<float>(r.image.height);
        const bool covers = w >= needW * 0.99f - 1 && h >= needH * 0.99f - 1;
        const bool notTooBig = w <= needW * 2 + 2;
        if (covers && notTooBig && r.trimmed == trimmed && (!best || w < static_cast<float>(best->image.width))) best = &r;
    }
    if (!best) {
        const float stepped = std::exp2(std::ceil(std::log2(scale) * 8) / 8);
        const float longest = std::max(s->natural.x, s->natural.y) * stepped;
        const float fit = longest > kMaxSide ? kMaxSide / longest : 1.0f;
        const int w = std::clamp(static_cast<int>(std::ceil(s->natural.x * stepped * fit)), 1, static_cast<int>(kMaxSide));
        // Asking for the width alone keeps the proportions exactly.
        if (addRaster(*s, std::string(path), trimmed, w)) {
            best = &s->rasters.back();
        } else {  // drawn from what there is, if anything of the same kind
            for (Raster& r : s->rasters)
                if (r.trimmed == trimmed) best = &r;
            if (!best) return nullptr;
        }
    }
    best->lastUsed = frame_;
    return &best->image;
}

const TextureCache::Image& TextureCache::dot() {
    if (dot_.texture) return dot_;
    constexpr int n = 64;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return dot_;
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            const auto alpha = static_cast<Uint32>(std::lround(a * a * (3 - 2 * a) * 255));
            px[y * (s->pitch / 4) + x] = (alpha << 24) | 0x00FFFFFFu;
        }
    dot_ = {toTexture(renderer_, s), n, n, false, {}};
    SDL_FreeSurface(s);
    return dot_;
}

void TextureCache::endFrame() {
    if (bytes_ > budget_) {
        std::vector<std::pair<std::uint64_t, std::pair<Source*, std::size_t>>> old;
        for (auto& [path, s] : sources_)
            for (std::size_t i = 0; i < s.rasters.size(); ++i)
                if (s.rasters[i].lastUsed < frame_ && s.svg) old.push_back({s.rasters[i].lastUsed, {&s, i}});
        std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::pair<Source*, std::size_t>> drop;
        std::size_t freed = 0;
        for (const auto& [used, where] : old) {
            if (bytes_ - freed <= budget_ * 3 / 4) break;
            freed += where.first->rasters[where.second].bytes;
            drop.push_back(where);
        }
        // Remove from the back of each list so the indices stay valid.
        std::sort(drop.begin(), drop.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : a.second > b.second;
        });
        for (const auto& [src, i] : drop) {
            SDL_DestroyTexture(src->rasters[i].image.texture);
            src->rasters.erase(src->rasters.begin() + static_cast<std::ptrdiff_t>(i));
        }
        bytes_ -= freed;
    }
    ++frame_;
}

}  // namespace cc
