#pragma once
// The game's window and its renderer. The portrait canvas is letterboxed into whatever size the
// window has; drawing happens in the window's real pixels (high-density screens get sharp
// pictures). Headless, the "window" is a 1080 x 1920 software surface that nobody sees, so a
// screenshot of it is the canvas pixel for pixel.

#include <filesystem>
#include <string>

#include "engine/Letterbox.h"
#include "engine/Math.h"
#include "platform/Log.h"

struct SDL_Window;
struct SDL_Renderer;

namespace cc {

struct WindowOptions {
    bool headless = false;
    int width = 0, height = 0;  // 0: a portrait window that fits the screen
    std::string title = "Cookie Cascade";
    bool vsync = true;
};

class SdlWindow {
public:
    SdlWindow(const WindowOptions& options, Log& log);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

    // The drawable size in pixels, the window size in screen points (what mouse events use), and
    // where the canvas sits in the drawable.
    Vec2 outputSize() const;
    Vec2 windowSize() const;
    Letterbox letterbox() const { return Letterbox::fit(outputSize().x, outputSize().y); }

    // The name in the title bar.
    void setTitle(const std::string& title);
    // The window's icon from a picture file (an SVG is drawn at `size` x `size`, a PNG is used
    // as it is); false, with a log line, when it cannot be read.
    bool setIcon(const std::filesystem::path& picture, int size = 64);

    // Saves the canvas area of the frame drawn so far as a PNG (call before present()).
    bool saveScreenshot(const std::filesystem::path& file);
    void present();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Log& log_;
};

}  // namespace cc
