#pragma once
// The options every run of cookie-cascade shares: window or headless, how long to run, a
// screenshot of the last frame, where the player's data lives, the seed, the network.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "platform/sdl/InGameDialogs.h"

namespace cc::app {

struct AppOptions {
    bool headless = false;
    std::optional<std::uint64_t> frames;   // stop after this many frames
    std::optional<double> seconds;         // stop after this much game time
    std::filesystem::path screenshot;      // PNG of the last frame
    std::filesystem::path dataDir;         // empty: the SDL pref path
    std::optional<std::uint64_t> seed;     // empty: 1 headless, a fresh one in a window
    int windowWidth = 0, windowHeight = 0; // 0: fit the screen
    bool offline = false;
    std::string serviceHost;
    int servicePort = 0;
    DialogScript dialogs;                  // headless answers to questions
};

void addAppOptions(CommandLine& commandLine);
// Reads and checks the shared options; false with a one-line reason.
bool readAppOptions(const CommandLine::Args& args, AppOptions& out, std::string& error);

}  // namespace cc::app
