/*
 * Draws a running game through an SDL window and saves each picture as a numbered PNG.
 * Construction empties the series folder and builds the scene renderer only if both SDL and the
 * window came up; without it ok() is false and shot() returns an empty path.
 */
#include "WindowCamera.h"

#include <cstdio>

#include "platform/null/CapturedLog.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlWindow.h"

#ifndef CC_SCREENSHOT_DIR
#define CC_SCREENSHOT_DIR "screenshots"
#endif

namespace cc::test {

// Member order matters: system and window take the log declared above them, and destruction runs
// backwards, so the renderer goes before the window it draws into.
struct WindowCamera::Parts {
    CapturedLog log{true};
    SdlSystem system{true, log};
    SdlWindow window{WindowOptions{true, 1080, 1920, "Cookie Cascade", false}, log};
    std::unique_ptr<SceneRenderer> renderer;
};

WindowCamera::WindowCamera(Game& game, const std::string& series)
    : parts_(std::make_unique<Parts>()), game_(game), folder_(std::filesystem::path(CC_SCREENSHOT_DIR) / series) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    if (parts_->system.ok() && parts_->window.ok())
        parts_->renderer = std::make_unique<SceneRenderer>(parts_->window.renderer(), game);
}

WindowCamera::~WindowCamera() = default;

bool WindowCamera::ok() const { return parts_->renderer != nullptr; }

std::filesystem::path WindowCamera::shot(const std::string& name) {
    if (!ok()) return {};
    char prefix[8];
    // The first shot gets "01_"; a failed save still uses up its number.
    std::snprintf(prefix, sizeof prefix, "%02d_", ++index_);
    const auto file = folder_ / (prefix + name + ".png");
    parts_->renderer->draw(parts_->window.letterbox());
    const bool saved = parts_->window.saveScreenshot(file);
    parts_->window.present();
    return saved ? file : std::filesystem::path();
}

}  // namespace cc::test
