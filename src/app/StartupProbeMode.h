#pragma once
// A measuring run for start-up and memory: --startup-probe starts the game as the desktop does
// (drawing every frame, headless), taps the splash's play button as soon as it is up, and stops
// at the first drawn frame in which the map takes input; with --play-seconds T it then opens
// level 1 and plays standing swaps for T seconds of game time. It prints one JSON line: the time
// and CPU time to the interactive map (with the CPU time spent before the first frame and in each
// frame), and the peak resident memory to there and after playing. The loading screen loads by
// its time budget, as in the window.
// bench/startup_bench.py runs it repeatedly with fresh data folders.

#include "app/Mode.h"

namespace cc::app {

class StartupProbeMode : public Mode {
public:
    std::string name() const override { return "startup-probe"; }
    void addOptions(CommandLine& commandLine) override;
    bool wanted(const CommandLine::Args& args) const override { return args.has("startup-probe"); }
    int run(const AppContext& context) override;
};

}  // namespace cc::app
