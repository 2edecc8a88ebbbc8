#pragma once
// Fonts at the sizes text is drawn, with their glyphs cached in atlas textures: each glyph is
// rendered once per font, size and outline width, packed into pages (256 to 1024 pixels square,
// about eight lines of the face high; the first about three, as most faces draw a number or a
// word and a fresh page costs its whole size to allocate), and drawn from there as a textured quad. A face also gives
// the layout its measures (GlyphMetrics). A font file is read once and its faces are opened from
// those bytes (FreeType reading a file opened per face made a seek and a read per glyph).

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace cc {

class Resources;
class Log;

class FontFace : public GlyphMetrics {
public:
    struct Glyph {
        SDL_Texture* page = nullptr;
        int pageSize = 0;                // the page's side, in pixels
        int x = 0, y = 0, w = 0, h = 0;  // where it is in the page, in pixels
        int left = 0;                    // its bitmap's left edge relative to the pen
        int top = 0;                     // its bitmap's top edge relative to the line's top
    };

    // `file`: the font's bytes the face was opened from, kept while it is open.
    FontFace(SDL_Renderer* renderer, TTF_Font* font, int outline, std::shared_ptr<const std::string> file = {});
    ~FontFace() override;
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    float advance(char32_t c) const override;
    float kerning(char32_t a, char32_t b) const override;
    float lineHeight() const override { return static_cast<float>(lineSkip_); }

    // The glyph's bitmap, rendered on first use; nullptr for a glyph with no ink (a space).
    const Glyph* glyph(char32_t c);

private:
    static constexpr int kMinPage = 256, kMaxPage = 1024;
    char32_t shown(char32_t c) const;  // what stands in for a character the font lacks
    bool place(int w, int h, int& x, int& y);

    SDL_Renderer* renderer_;
    std::shared_ptr<const std::string> file_;
    TTF_Font* font_;
    int outline_;
    int lineSkip_;
    int firstPage_ = kMinPage, page_ = kMaxPage;  // side of this face's first page and of the others
    int current_ = 0;                              // side of the page being filled
    std::vector<SDL_Texture*> pages_;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<char32_t, bool> empty_;
    mutable std::unordered_map<char32_t, float> advances_;
};

class FontCache {
public:
    FontCache(SDL_Renderer* renderer, Resources& resources, Log& log, std::size_t maxFaces = 24);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font at `pixelSize` (1..512) with glyphs outlined by `outline` pixels (0: plain);
    // nullptr when the font is missing. Faces not used lately are closed beyond `maxFaces`.
    FontFace* face(std::string_view font, int pixelSize, int outline = 0);

    // A drawing size near `pixels` from a short list, so a text that grows or shrinks in an
    // animation does not make a new face every frame.
    static int steppedSize(float pixels);

    // Closes the faces let go this frame (their pages may still be in the frame's draw list).
    void endFrame() { retired_.clear(); }
    std::size_t faceCount() const { return faces_.size(); }

private:
    struct Entry {
        std::string key;
        std::unique_ptr<FontFace> face;
    };
    Resources& resources_;
    Log& log_;
    SDL_Renderer* renderer_;
    std::size_t maxFaces_;
    std::list<Entry> faces_;  // most recently used first
    std::vector<std::unique_ptr<FontFace>> retired_;
    std::unordered_map<std::string, bool> missing_;
    std::unordered_map<std::string, std::shared_ptr<const std::string>> files_;  // by font path
};

}  // namespace cc
