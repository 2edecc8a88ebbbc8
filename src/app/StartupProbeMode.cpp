/*
 * Drives the real game through simulated pointer presses and takes CPU, memory and clock readings
 * at fixed points on the way. StartupProbeMode::run opens the host and gives it to a Probe, which
 * counts the frames it draws; waits and playing time are measured in those frames, not in real
 * seconds. The readings build on one another: after opening, at the interactive map, and after the
 * optional play. The JSON is written only at the end, so a run that fails on the way prints a
 * message and no figures.
 */
#include "app/StartupProbeMode.h"

#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <ostream>
#include <vector>

#include "app/GameHost.h"
#include "app/HeadlessRunner.h"
#include "board/Board.h"
#include "board/runner/SwapFinder.h"
#include "map/Help.h"
#include "presentation/flow/SceneFlow.h"

namespace cc::app {

namespace {

// Scene paths the probe looks up by name. If such an object is renamed or moved in its scene, the
// step that needs it fails and the run ends with 1.
constexpr const char* kPlayButton = "Canvas/TouchStart";
constexpr const char* kLevelOne = "Map/Grounds/Ground 1/Levels/Slot 1/1";
constexpr const char* kLevelPopupPlay = "Canvas/PopUps/LevelPopup(Clone)/Play";

struct Usage {
    double cpuMs = 0, peakRssMb = 0;
};

Usage usageNow() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // Seconds and microseconds become milliseconds: 1 s and 250000 us give 1250. User and system
    // time are then added together.
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    return {ms(u.ru_utime) + ms(u.ru_stime), static_cast<double>(u.ru_maxrss) / 1024.0};  // ru_maxrss is in KiB
}

// CLOCK_MONOTONIC, the clock the bench script reads before it starts the program.
long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Runs the game frame by frame as the window does (every frame drawn and presented) but without
// waiting for the display, and drives it through the pointer.
class Probe {
public:
    explicit Probe(GameHost& host) : host_(host), game_(host.game()) {}

    std::uint64_t frames = 0;
    std::vector<double> frameMs;  // CPU time of each frame up to the interactive map

    // One full turn of the game loop, with input read before the step and the picture saved before
    // it is presented. The reading at the top makes the recorded cost cover drawing and presenting
    // too, and also the PNG when one is saved.
    void frame() {
        const double before = usageNow().cpuMs;
        host_.pollEvents();
        host_.frame(kHeadlessFrame, true);
        // The counter goes up only after the save, so the first picture is number 0.
        if (recording && !shots.empty())  // for looking at, not for measuring
            host_.window().saveScreenshot(shots + "-" + std::to_string(frames) + ".png");
        host_.window().present();
        ++frames;
        if (recording) frameMs.push_back(usageNow().cpuMs - before);
    }
    bool recording = true;
    std::string shots;  // with --screenshot: each frame to the map as <path>-<frame>.png
    // Asks `done` before each frame, so a condition that already holds costs no frame, and once
    // more after the last one. `seconds` is game time in steps of kHeadlessFrame, so a slow
    // machine does not run out of time sooner.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        for (double t = 0; t <= seconds; t += kHeadlessFrame) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    GameObject* find(const char* path) { return game_.world.find(path); }
    bool shown(const char* path) {
        GameObject* o = find(path);
        return o && o->activeInHierarchy();
    }
    bool inScene(const char* scene) { return game_.scenes.current() == scene && !game_.sceneFlow().loading(); }
    // Canvas objects already have canvas coordinates; world objects, such as the map's level
    // buttons, must go through the camera first.
    Vec2 canvasOf(const GameObject& o) {
        const Vec3 at = o.transformPoint({0, 0, 0});
        return o.space() == Space::Canvas ? at.xy() : game_.camera.worldToCanvas(at);
    }
    // Down, move and up each get a frame of their own, so the game meets them as separate steps. A
    // tap therefore takes two frames and a drag three.
    void press(Vec2 from, Vec2 to) {
        game_.input.pointerDown(from);
        frame();
        if (to.x != from.x || to.y != from.y) {
            game_.input.pointerMove(to);
            frame();
        }
        game_.input.pointerUp(to);
        frame();
    }
    // True means only that the object was found and pressed, not that it reacted; callers wait for
    // the effect with runUntil.
    bool tap(const char* path) {
        GameObject* o = find(path);
        if (!o) return false;
        const Vec2 at = canvasOf(*o);
        press(at, at);
        return true;
    }

    // One move of a simple player: the tutorial's next button when a step is up, else a standing
    // swap (a different one each turn, so the board is not played the same way every time).
    void turn(int n) {
        // When no step is up, or it has no "Next" object, control falls through to an ordinary
        // swap.
        if (Help* help = findHelp(game_); help && help->stepOnScreen())
            if (GameObject* step = help->current.get())
                if (GameObject* next = step->findInChildren("Next")) {
                    const Vec2 at = canvasOf(*next);
                    press(at, at);
                    return;
                }
        Board* b = game_.board();
        if (!b) return;
        std::vector<SwapMove> moves;
        findStandingSwaps(*b, moves);
        if (moves.empty()) {
            // A frame must pass even without a swap: the play loop measures time in frames and
            // would otherwise never end.
            frame();
            return;
        }
        // The turn number wraps round the list: with 5 moves, turn 7 takes index 2.
        const SwapMove& m = moves[static_cast<std::size_t>(n) % moves.size()];
        // BOTTOM raises the row and RIGHT the column, so a RIGHT move at row 3, column 4 drags to
        // row 3, column 5.
        const int di = m.direction == SWAP_DIRECTION::BOTTOM ? 1 : m.direction == SWAP_DIRECTION::TOP ? -1 : 0;
        const int dj = m.direction == SWAP_DIRECTION::RIGHT ? 1 : m.direction == SWAP_DIRECTION::LEFT ? -1 : 0;
        // The pointer works in canvas coordinates, so a cell's place goes from board space to
        // world space and then through the camera.
        auto cell = [&](int i, int j) { return game_.camera.worldToCanvas(b->root().transformPoint(b->NodeLocalPosition(i, j))); };
        press(cell(m.row, m.column), cell(m.row + di, m.column + dj));
    }

private:
    GameHost& host_;
    Game& game_;
};

}  // namespace

void StartupProbeMode::addOptions(CommandLine& c) {
    c.addFlag("startup-probe",
              "measure start-up: draw every frame headless, tap the splash's play button, stop when the map takes "
              "input; print the time, CPU time and peak memory as JSON (with --screenshot PATH: each frame up to the "
              "map as PATH-<frame>.png, which slows it)",
              "Measuring");
    c.addOption("play-seconds", "T", "with --startup-probe: then play level 1 for T seconds of game time", false,
                "Measuring");
}

int StartupProbeMode::run(const AppContext& c) {
    double playSeconds = 0;
    if (auto v = c.args.value("play-seconds"))
        if (!parseNumber(*v, 0, 3600, playSeconds))
            return c.usageError("--play-seconds needs a number of seconds from 0 to 3600 (got \"" + *v + "\")");
    AppOptions options = c.options;
    options.headless = true;
    // Started before the host opens, so the in-process time includes opening it.
    const auto began = std::chrono::steady_clock::now();
    auto host = GameHost::open(options, c.err);
    if (!host) return 1;
    host->useTimedLoading();  // as the window does
    const Usage opened = usageNow();
    Probe p(*host);
    if (auto shot = c.args.value("screenshot")) {
        p.shots = *shot;
        // "out/a.png" becomes "out/a", which gives "out/a-0.png", "out/a-1.png" and so on. A bare
        // ".png" is left as it is.
        if (p.shots.size() > 4 && p.shots.compare(p.shots.size() - 4, 4, ".png") == 0) p.shots.resize(p.shots.size() - 4);
    }
    Game& game = host->game();

    // The splash takes input once it is built and its play button is up.
    if (!p.runUntil([&] { return p.inScene("Splash") && p.shown(kPlayButton); }, 30)) {
        c.err << "cookie-cascade: the splash's play button never came up\n";
        return 1;
    }
    // Taken before the tap, so the two frames of the tap count towards the way to the map.
    const std::uint64_t splashFrames = p.frames;
    p.tap(kPlayButton);
    if (!p.runUntil([&] { return p.inScene("Map"); }, 30)) {
        c.err << "cookie-cascade: the map never took input\n";
        return 1;
    }
    p.frame();  // the first frame of the map that is drawn and answers a touch
    // The clock is read first, so the readings after it add nothing to the reported time.
    const long long interactiveNs = monotonicNs();
    const double inProcessMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    const Usage atMap = usageNow();
    const std::uint64_t mapFrames = p.frames;
    // From here on frames are still counted, but no longer timed one by one or saved as pictures.
    p.recording = false;

    int swaps = 0;
    double played = 0;
    // Without play the closing figures equal those at the map, so play_cpu_ms comes out as 0.
    Usage afterPlay = atMap;
    if (playSeconds > 0) {
        if (!p.tap(kLevelOne) || !p.runUntil([&] { return p.shown(kLevelPopupPlay); }, 5)) {
            c.err << "cookie-cascade: level 1's popup did not open\n";
            return 1;
        }
        // The condition never holds, so this simply lets 0.6 s of game time pass.
        p.runUntil([] { return false; }, 0.6);  // its opening animation
        p.tap(kLevelPopupPlay);
        if (!p.runUntil([&] { return p.inScene("Play") && game.board(); }, 30)) {
            c.err << "cookie-cascade: level 1 did not start\n";
            return 1;
        }
        const std::uint64_t start = p.frames;
        auto elapsed = [&] { return static_cast<double>(p.frames - start) * kHeadlessFrame; };
        while (elapsed() < playSeconds) {
            Board* b = game.board();
            // A swap is tried only when the board takes input and is at rest; until then plain
            // frames let a cascade finish.
            const bool ready = b && b->acceptsInput() && b->countersIdle();
            if (ready) {
                p.turn(swaps++);
            } else {
                p.frame();
            }
        }
        played = elapsed();
        afterPlay = usageNow();
    }

    c.out << "{\"interactive_ns\": " << interactiveNs << ", \"interactive_in_process_ms\": " << inProcessMs
          << ", \"interactive_cpu_ms\": " << atMap.cpuMs << ", \"opened_cpu_ms\": " << opened.cpuMs
          << ", \"frame_cpu_ms\": [";
    for (std::size_t i = 0; i < p.frameMs.size(); ++i) c.out << (i ? ", " : "") << p.frameMs[i];
    // The peak is the highest value since the process began, so the figure after play is never
    // below the one at the map.
    c.out << "], \"interactive_peak_rss_mb\": " << atMap.peakRssMb
          << ", \"splash_frames\": " << splashFrames << ", \"map_frames\": " << mapFrames
          << ", \"played_seconds\": " << played << ", \"turns\": " << swaps << ", \"play_cpu_ms\": "
          << afterPlay.cpuMs - atMap.cpuMs << ", \"peak_rss_mb\": " << afterPlay.peakRssMb
          << ", \"texture_mb\": " << static_cast<double>(host->renderer().textures().bytes()) / (1024.0 * 1024.0)
          << ", \"rasterisations\": " << host->renderer().textures().rasterisations()
          << ", \"font_faces\": " << host->renderer().fonts().faceCount() << "}" << std::endl;
    return 0;
}

}  // namespace cc::app
