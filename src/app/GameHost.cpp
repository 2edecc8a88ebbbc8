#include "app/GameHost.h"

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <ostream>
#include <random>
#include <utility>

#include "app/DemoScene.h"
#include "app/PhoneServices.h"
#include "platform/desktop/CurlWebRequests.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopFileStore.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/SqliteSettingsStore.h"
#include "platform/desktop/SystemCalendar.h"
#include "platform/SettingsBatch.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/InGameDialogs.h"
#include "platform/sdl/SdlUrl.h"
#include "presentation/flow/SceneFlow.h"

namespace cc::app {

namespace {

// The Game's log is the host's, which outlives it (SDL and the window log too).
class SharedLog : public Log {
public:
    explicit SharedLog(Log& to) : to_(to) {}
    void write(std::string_view line) override { to_.write(line); }

private:
    Log& to_;
};

std::filesystem::path defaultDataDir() {
    char* pref = SDL_GetPrefPath("", "CookieCascade");
    if (!pref) return {};
    std::filesystem::path p = pref;
    SDL_free(pref);
    return p;
}

// The loading screen's share of a frame in a window: at 60 Hz the rest is left for drawing.
constexpr std::int64_t kLoadingBudgetNs = 10'000'000;

constexpr std::string_view kWindowIcon = "Sprites/Pieces/Cookies/rainbow";  // the chocolate cookie

}  // namespace

std::unique_ptr<GameHost> GameHost::open(const AppOptions& options, std::ostream& err) {
    std::unique_ptr<GameHost> host(new GameHost(options));
    if (!host->start(err)) return nullptr;
    return host;
}

GameHost::~GameHost() {
    if (game_) game_->drawHook = nullptr;
    input_.reset();
    renderer_.reset();  // textures go before the renderer that made them
    game_.reset();
    window_.reset();
    sdl_.reset();
}

bool GameHost::start(std::ostream& err) {
    dataDir_ = options_.dataDir.empty() ? defaultDataDir() : options_.dataDir;
    if (dataDir_.empty()) {
        err << "cookie-cascade: no folder for the player's data (" << SDL_GetError() << "); use --data-dir DIR\n";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    if (!std::filesystem::is_directory(dataDir_, ec)) {
        err << "cookie-cascade: cannot use " << dataDir_.string() << " as the data folder\n";
        return false;
    }
    log_ = std::make_unique<ConsoleLog>(dataDir_ / "last-run.log");

    sdl_ = std::make_unique<SdlSystem>(options_.headless, *log_);
    if (!sdl_->ok()) {
        err << "cookie-cascade: " << sdl_->error() << "\n";
        return false;
    }
    WindowOptions w;
    w.headless = options_.headless;
    w.width = options_.windowWidth;
    w.height = options_.windowHeight;
    window_ = std::make_unique<SdlWindow>(w, *log_);
    if (!window_->ok()) {
        err << "cookie-cascade: cannot open a window (" << SDL_GetError() << ")\n";
        return false;
    }

    Platform p = startingPlatform();
    p.log = std::make_unique<SharedLog>(*log_);
    p.settings = std::make_unique<SqliteSettingsStore>(dataDir_ / "settings.db", *log_);
    p.files = std::make_unique<DesktopFileStore>(dataDir_, *log_);
    p.calendar = std::make_unique<SystemCalendar>();
    p.audio = std::make_unique<SdlAudio>(*log_);
    // In a window the game draws its own popups (native message boxes would hold the frame loop,
    // and for ever on a virtual display); headless they take their scripted answers.
    auto dialogs = std::make_unique<InGameDialogs>(
        options_.headless ? InGameDialogs::Mode::Headless : InGameDialogs::Mode::Window, *log_, options_.dialogs);
    dialogs_ = dialogs.get();
    p.engineAttach.push_back([d = dialogs_](Engine& engine) { d->attach(engine); });
    p.dialogs = std::move(dialogs);
    DeviceConfig device{!options_.offline, options_.serviceHost, options_.servicePort};
    Log& log = *log_;
    DesktopDevice::UrlOpener opener;
    if (!options_.headless) opener = [&log](const std::string& url) { openUrlWithSdl(url, log); };
    p.device = std::make_unique<DesktopDevice>(device, *log_, std::move(opener));
    p.web = std::make_unique<CurlWebRequests>("CookieCascade/" + p.device->appVersion());
    p.notifications = std::make_unique<DesktopNotifications>(*log_);
    wirePhoneServices(p, options_);

    if (options_.seed) {
        seed_ = *options_.seed;
    } else if (!options_.headless) {
        seed_ = (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
        log_->write("Seed " + std::to_string(seed_) + " (play the same again with --seed " + std::to_string(seed_) + ")");
    }
    EngineOptions eo;
    eo.seed = seed_;
    // The values the Game sets up as it is made and in its first frame (the defaults of a first
    // start) are committed together, at the end of that frame (see frame()). Not a SettingsBatch:
    // the Game takes the store with it, and one that threw would destroy it before the scope
    // ended; a host that never runs a frame leaves the writes to the store's own end.
    p.settings->beginBatch();
    openingBatch_ = true;
    game_ = std::make_unique<Game>(std::move(p), eo);
    registerDemoScene(*game_);
    if (!options_.headless) useTimedLoading();
    startFirstScene(*game_);

    // The title bar shows the app's name as the device reports it; the icon is the game's own
    // chocolate cookie, drawn small from its picture.
    window_->setTitle(game_->device().appName());
    if (!options_.headless)
        if (const auto icon = game_->resources.image(kWindowIcon)) window_->setIcon(*icon);

    renderer_ = std::make_unique<SceneRenderer>(window_->renderer(), *game_);
    input_ = std::make_unique<SdlInput>(*game_);
    input_->onPause = [this](bool paused) {
        SettingsBatch batch(game_->settings());
        game_->applicationPause(paused);
    };
    input_->onBack = [this] { return dialogs_->cancelShown(); };  // a popup on screen takes the back key
    return true;
}

void GameHost::useTimedLoading() {
    auto now = [] {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    game_->sceneFlow().loadingPace = std::make_unique<TimedLoadingPace>(now, kLoadingBudgetNs);
}

void GameHost::pollEvents() {
    PointerSpace space{window_->windowSize(), window_->outputSize()};
    SDL_Event e;
    while (SDL_PollEvent(&e)) input_->handle(e, space);
}

void GameHost::frame(double dt, bool draw, bool animateEffects) {
    drawNow_ = draw;
    animate_ = animateEffects;
    drawn_ = false;
    if (draw || animateEffects) {
        if (!game_->drawHook)
            game_->drawHook = [this] {
                if (animate_ || drawNow_) renderer_->simulate();
                if (drawNow_) {
                    renderer_->draw(window_->letterbox());
                    drawn_ = true;
                }
            };
    } else {
        game_->drawHook = nullptr;  // nothing to draw: the engine may skip quiet frames
    }
    const Vec2 out = window_->outputSize();
    if (out.y > 0) game_->camera.screenAspect = out.x / out.y;
    {
        // The values a frame sets are committed once, at its end.
        SettingsBatch batch(game_->settings());
        game_->frame(dt);
    }
    if (std::exchange(openingBatch_, false)) game_->settings().endBatch();
}

}  // namespace cc::app
