#pragma once
// One run of the game on the desktop: SDL, the window (or the unseen headless surface), the real
// platform services (SQLite settings and files in the data folder, the system calendar, SDL
// audio, popups drawn in the window, web requests, the desktop device), the Game, its renderer
// and its input. Modes build on this.

#include <iosfwd>
#include <memory>

#include "app/AppOptions.h"
#include "game/Game.h"
#include "platform/desktop/ConsoleLog.h"
#include "platform/sdl/InGameDialogs.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlWindow.h"

namespace cc::app {

class GameHost {
public:
    // Everything started, or nullptr after a message on `err`.
    static std::unique_ptr<GameHost> open(const AppOptions& options, std::ostream& err);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    Game& game() { return *game_; }
    SdlWindow& window() { return *window_; }
    SceneRenderer& renderer() { return *renderer_; }
    Log& log() { return *log_; }
    InGameDialogs& dialogs() { return *dialogs_; }
    bool headless() const { return options_.headless; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    std::uint64_t seed() const { return seed_; }

    // Takes the window's pending events into the game's input.
    void pollEvents();
    bool quitRequested() { return game_->device().quitRequested(); }

    // Runs one frame `dt` seconds long. With `draw` it is drawn (in the engine's drawing step);
    // with `animateEffects` particles are stepped even when it is not.
    void frame(double dt, bool draw, bool animateEffects = true);
    bool lastFrameDrawn() const { return drawn_; }

    // The loading screen loads by a time budget of each frame on the steady clock, as the window
    // does (headless runs keep the counted pace, so they change scene after the same frames).
    void useTimedLoading();

private:
    explicit GameHost(const AppOptions& options) : options_(options) {}
    bool start(std::ostream& err);

    AppOptions options_;
    std::filesystem::path dataDir_;
    std::uint64_t seed_ = 1;
    std::unique_ptr<ConsoleLog> log_;
    std::unique_ptr<SdlSystem> sdl_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<SceneRenderer> renderer_;
    std::unique_ptr<SdlInput> input_;
    InGameDialogs* dialogs_ = nullptr;  // owned by the Game's platform
    bool drawNow_ = false, animate_ = false, drawn_ = false;
    bool openingBatch_ = false;  // the settings batch of start() is still open, for the first frame
};

}  // namespace cc::app
