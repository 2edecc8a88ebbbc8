/*
 * Opens the window and its renderer, reports their sizes, and saves or presents the drawn frame.
 * The constructor may leave either pointer null, and the methods check for that before using SDL.
 * Drawing falls back to software when no accelerated renderer can be made. saveScreenshot reads
 * back the letterboxed canvas area, so it has to run before present.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace cc {

namespace {

// A portrait window as tall as most of the screen allows.
void fitToScreen(int& w, int& h) {
    // These values remain if both display queries fail.
    SDL_Rect usable{0, 0, 1080, 1920};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    // Takes 90% of the usable height, at most 1920, and derives the width from the canvas shape.
    // With a 1080 x 1920 canvas, a usable height of 1000 gives h = 900 and w = 506.
    const float height = std::min(static_cast<float>(usable.h) * 0.9f, 1920.0f);
    h = std::max(320, static_cast<int>(height));
    w = std::max(180, static_cast<int>(std::lround(h * Camera::canvasWidth / Camera::canvasHeight)));
}

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& o, Log& log) : log_(log) {
    int w = o.width, h = o.height;
    if (o.headless) {
        // One missing dimension replaces both, so a lone width or height is ignored.
        if (w <= 0 || h <= 0) {
            w = static_cast<int>(Camera::canvasWidth);
            h = static_cast<int>(Camera::canvasHeight);
        }
    } else if (w <= 0 || h <= 0) {
        fitToScreen(w, h);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Replaces the flags instead of adding to them: a hidden window is neither resizable nor
    // high-density.
    if (o.headless) flags = SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        log_.write(std::string("Window: cannot open (") + SDL_GetError() + ")");
        return;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    if (!o.headless) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
        if (!renderer_) log_.write(std::string("Window: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    }
    // Reached with no renderer when headless or when the accelerated one failed.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        log_.write(std::string("Window: cannot draw (") + SDL_GetError() + ")");
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlWindow::~SdlWindow() {
    // The renderer belongs to the window, so it goes first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void SdlWindow::setTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

bool SdlWindow::setIcon(const std::filesystem::path& picture, int size) {
    if (!window_) return false;
    SDL_RWops* rw = SDL_RWFromFile(picture.c_str(), "rb");
    SDL_Surface* icon = nullptr;
    // The 0 tells SDL_image not to close the stream, and the SVG loader does not either, so it is
    // closed once below for both.
    if (rw) icon = picture.extension() == ".svg" ? IMG_LoadSizedSVG_RW(rw, size, size) : IMG_Load_RW(rw, 0);
    if (rw) SDL_RWclose(rw);
    if (!icon) {
        log_.write("Window: no icon from " + picture.string() + " (" + IMG_GetError() + ")");
        return false;
    }
    SDL_SetWindowIcon(window_, icon);  // SDL keeps its own copy
    SDL_FreeSurface(icon);
    return true;
}

Vec2 SdlWindow::outputSize() const {
    int w = 0, h = 0;
    // Without a renderer the size stays 0 x 0.
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 SdlWindow::windowSize() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

bool SdlWindow::saveScreenshot(const std::filesystem::path& file) {
    if (!renderer_) return false;
    const Letterbox lb = letterbox();
    const Vec2 out = outputSize();
    SDL_Rect r;
    // Rounding could push an edge past the drawable, so the rectangle is clamped to it. In a
    // drawable 1000 wide, a left edge of 218.75 becomes 219, which leaves at most 781 for the
    // width.
    r.x = std::clamp(static_cast<int>(std::lround(lb.left)), 0, static_cast<int>(out.x));
    r.y = std::clamp(static_cast<int>(std::lround(lb.top)), 0, static_cast<int>(out.y));
    r.w = std::clamp(static_cast<int>(std::lround(lb.width)), 1, static_cast<int>(out.x) - r.x);
    r.h = std::clamp(static_cast<int>(std::lround(lb.height)), 1, static_cast<int>(out.y) - r.y);
    // Four bytes per pixel with no padding between rows, which is why the pitch is r.w * 4 below.
    std::vector<Uint8> pixels(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h) * 4);
    // Read without a clip, whatever the last batch set.
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_RGBA32, pixels.data(), r.w * 4) != 0) {
        log_.write(std::string("Screenshot: cannot read the frame (") + SDL_GetError() + ")");
        return false;
    }
    // The frame is opaque; some framebuffers leave their alpha byte at 0.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    // The surface borrows the pixels, so the vector must outlive it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), r.w, r.h, 32, r.w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    std::error_code ec;
    // An error here is not reported by itself; if the folder is missing, writing the PNG fails and
    // that is logged.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) log_.write("Screenshot: cannot write " + file.string() + " (" + IMG_GetError() + ")");
    SDL_FreeSurface(s);
    return ok;
}

void SdlWindow::present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

}  // namespace cc
