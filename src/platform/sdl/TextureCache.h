#pragma once
// Pictures as textures, by resource path. An SVG is rasterised when first drawn, at exactly the
// whole pixels it is drawn at when the renderer says so (an upright picture then draws 1:1, which
// SDL's software renderer blits three times faster than a scaled one, and sharper); a picture
// drawn at other sizes later gets rasters rounded up to steps about 9% apart, and a raster up to
// twice the needed size is reused, so a growing popup is rasterised a handful of times rather
// than every frame. A PNG is loaded once at its own size. Rasters not drawn for a while are
// dropped when the cache outgrows its budget.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace cc {

class Resources;
class Log;

class TextureCache {
public:
    // The part of a picture a texture holds, as fractions of the picture (v from the top).
    struct Part {
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        bool whole() const { return u0 == 0 && v0 == 0 && u1 == 1 && v1 == 1; }
    };
    struct Image {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // the whole picture's raster
        bool opaque = false;        // every pixel fully opaque (known for large pictures only)
        Part part;                  // what the texture holds of it: with `trimmed`, only its ink
    };

    TextureCache(SDL_Renderer* renderer, Resources& resources, Log& log,
                 std::size_t budgetBytes = 256u * 1024 * 1024);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture for drawing at about `width` x `height` output pixels; nullptr when missing.
    // `wholePixels`: it is drawn upright at exactly that many whole pixels, so a picture seen
    // for the first time is rasterised at that very size. `trimmed`: the caller draws only
    // Image::part, so a picture with wide transparent margins (a character's eye on the canvas of
    // the whole character) may keep just its ink and a pixel around it; the software renderer's
    // cost is per pixel drawn, transparent or not.
    const Image* get(std::string_view path, float width, float height, bool wholePixels = false, bool trimmed = false);
    // The picture's own size: an SVG's width and height, a PNG's pixels.
    std::optional<Vec2> naturalSize(std::string_view path);
    // A soft round dot for particles whose picture is missing.
    const Image& dot();

    // Frame bookkeeping: what was not drawn lately may go when over budget.
    void endFrame();
    std::size_t bytes() const { return bytes_; }
    int rasterisations() const { return rasterisations_; }

private:
    struct Raster {
        Image image;
        bool trimmed = false;
        std::size_t bytes = 0;
        std::uint64_t lastUsed = 0;
    };
    struct Source {
        bool loaded = false, missing = false, svg = false;
        std::string bytes;  // the SVG text, kept for rasterising at new sizes
        Vec2 natural{};
        std::vector<Raster> rasters;
    };
    Source* source(std::string_view path);
    // Rasterises at `width` (the height follows the proportions); a crop of at most a pixel
    // trims it to `cropW` x `cropH` when those are given.
    bool addRaster(Source& s, const std::string& path, bool trim, int width, int cropW = 0, int cropH = 0);

    SDL_Renderer* renderer_;
    Resources& resources_;
    Log& log_;
    std::size_t budget_;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, Source, NameHash, std::equal_to<>> sources_;  // looked up without copying
    Image dot_;
    std::uint64_t frame_ = 1;
    std::size_t bytes_ = 0;
    int rasterisations_ = 0;
};

}  // namespace cc
