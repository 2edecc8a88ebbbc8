#include "platform/sdl/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/Resources.h"
#include "platform/Log.h"

namespace cc {

FontFace::FontFace(SDL_Renderer* renderer, TTF_Font* font, int outline, std::shared_ptr<const std::string> file)
    : renderer_(renderer), file_(std::move(file)), font_(font), outline_(outline), lineSkip_(TTF_FontLineSkip(font)) {
    TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
    if (outline_ > 0) TTF_SetFontOutline(font_, outline_);
    // Pages about eight glyphs high: a 1024 x 1024 page is 4 MB, and most faces draw a few
    // digits or one word, so small faces with full-size pages were most of the memory in play.
    const int glyph = TTF_FontHeight(font_) + 2 * outline_;
    page_ = kMinPage;
    while (page_ < kMaxPage && page_ < glyph * 8) page_ *= 2;
    firstPage_ = kMinPage;
    while (firstPage_ < page_ && firstPage_ < glyph * 3) firstPage_ *= 2;
}

FontFace::~FontFace() {
    for (SDL_Texture* p : pages_) SDL_DestroyTexture(p);
    TTF_CloseFont(font_);
}

char32_t FontFace::shown(char32_t c) const {
    if (c == U'\t') return U' ';
    if (TTF_GlyphIsProvided32(font_, c)) return c;
    return TTF_GlyphIsProvided32(font_, U'\uFFFD') ? U'\uFFFD' : U'?';
}

float FontFace::advance(char32_t c) const {
    auto it = advances_.find(c);
    if (it != advances_.end()) return it->second;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    // The outline widens the bitmaps, not the spacing: measure as plain text.
    const int outline = TTF_GetFontOutline(font_);
    if (outline) TTF_SetFontOutline(font_, 0);
    TTF_GlyphMetrics32(font_, shown(c), &minx, &maxx, &miny, &maxy, &adv);
    if (outline) TTF_SetFontOutline(font_, outline);
    return advances_[c] = static_cast<float>(adv);
}

float FontFace::kerning(char32_t a, char32_t b) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_, shown(a), shown(b)));
}

bool FontFace::place(int w, int h, int& x, int& y) {
    if (w > page_ || h > page_) return false;
    if (pages_.empty() || shelfX_ + w > current_) {
        shelfX_ = 0;
        shelfY_ += shelfH_ + 1;
        shelfH_ = 0;
    }
    if (pages_.empty() || shelfY_ + h > current_ || w > current_) {
        const int side = pages_.empty() && w <= firstPage_ && h <= firstPage_ ? firstPage_ : page_;
        // Not cleared: only a glyph and the ring of pixels around it are ever read, and each
        // glyph writes its ring (clearing a 1024 x 1024 page cost 8 MB of writes).
        SDL_Texture* page = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
        if (!page) return false;
        current_ = side;
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
        pages_.push_back(page);
        shelfX_ = shelfY_ = shelfH_ = 0;
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;  // a pixel apart, so filtering never bleeds a neighbour in
    shelfH_ = std::max(shelfH_, h);
    return true;
}

const FontFace::Glyph* FontFace::glyph(char32_t c) {
    if (auto it = glyphs_.find(c); it != glyphs_.end()) return &it->second;
    if (empty_.count(c)) return nullptr;
    const char32_t g = shown(c);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    TTF_GlyphMetrics32(font_, g, &minx, &maxx, &miny, &maxy, &adv);
    SDL_Surface* s = (maxx > minx || g != U' ') ? TTF_RenderGlyph32_Blended(font_, g, SDL_Color{255, 255, 255, 255}) : nullptr;
    SDL_Surface* argb = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (s) SDL_FreeSurface(s);
    Glyph out;
    if (!argb || argb->w <= 0 || argb->h <= 0 || !place(argb->w, argb->h, out.x, out.y)) {
        if (argb) SDL_FreeSurface(argb);
        empty_[c] = true;
        return nullptr;
    }
    out.page = pages_.back();
    out.pageSize = current_;
    out.w = argb->w;
    out.h = argb->h;
    // A single glyph's bitmap starts at its left bearing when that is negative, and an outline
    // grows it by the outline width on every side.
    out.left = std::min(0, minx) - outline_;
    out.top = -outline_;
    // The glyph with a ring of transparent white around it (clipped to the page), so filtering
    // at its edges blends towards its own colour, not towards black.
    const int bw = out.w + 2, bh = out.h + 2;
    std::vector<Uint32> boxed(static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh), 0x00FFFFFFu);
    for (int row = 0; row < out.h; ++row) {
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + row * argb->pitch);
        std::copy(from, from + out.w, boxed.begin() + static_cast<std::ptrdiff_t>((row + 1) * bw + 1));
    }
    SDL_FreeSurface(argb);
    const int x0 = std::max(out.x - 1, 0), y0 = std::max(out.y - 1, 0);
    const int x1 = std::min(out.x + out.w + 1, current_), y1 = std::min(out.y + out.h + 1, current_);
    const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    const Uint32* first = boxed.data() + (y0 - (out.y - 1)) * bw + (x0 - (out.x - 1));
    SDL_UpdateTexture(out.page, &r, first, bw * 4);
    return &(glyphs_[c] = out);
}

FontCache::FontCache(SDL_Renderer* renderer, Resources& resources, Log& log, std::size_t maxFaces)
    : resources_(resources), log_(log), renderer_(renderer), maxFaces_(std::max<std::size_t>(maxFaces, 2)) {}

FontCache::~FontCache() = default;

int FontCache::steppedSize(float pixels) {
    if (!(pixels > 0)) return 1;
    if (pixels <= 24) return std::max(1, static_cast<int>(std::lround(pixels)));
    // About 4% apart above 24 px: the difference does not show, the number of faces does.
    const float step = std::round(std::log(pixels / 24.0f) / std::log(1.04f));
    return std::min(512, static_cast<int>(std::lround(24.0f * std::pow(1.04f, step))));
}

FontFace* FontCache::face(std::string_view font, int pixelSize, int outline) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    outline = std::clamp(outline, 0, 64);
    const std::string key = std::string(font) + "@" + std::to_string(pixelSize) + "/" + std::to_string(outline);
    for (auto it = faces_.begin(); it != faces_.end(); ++it) {
        if (it->key != key) continue;
        if (it != faces_.begin()) faces_.splice(faces_.begin(), faces_, it);
        return faces_.front().face.get();
    }
    const std::string fontKey(font);
    if (missing_.count(fontKey)) return nullptr;
    std::shared_ptr<const std::string>& bytes = files_[fontKey];
    if (!bytes) {
        const auto file = resources_.font(font);
        std::ifstream in;
        if (file) in.open(*file, std::ios::binary);
        if (!in) {
            if (file) log_.write("Cannot open font " + fontKey + " (cannot read " + file->string() + ")");
            files_.erase(fontKey);
            missing_[fontKey] = true;
            return nullptr;
        }
        bytes = std::make_shared<const std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!f) {
        log_.write("Cannot open font " + fontKey + " (" + TTF_GetError() + ")");
        missing_[fontKey] = true;
        return nullptr;
    }
    faces_.push_front({key, std::make_unique<FontFace>(renderer_, f, outline, bytes)});
    while (faces_.size() > maxFaces_) {
        retired_.push_back(std::move(faces_.back().face));
        faces_.pop_back();
    }
    return faces_.front().face.get();
}

}  // namespace cc
