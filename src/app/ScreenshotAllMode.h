#pragma once
// --screenshot-all DIR: the screenshot tour (ScreenshotAll.h) as a mode of the program. It runs
// headless on a data folder of its own (a fresh one, removed afterwards, unless --data-dir names
// one), so the player's progress is never touched and every run shows the same screens.

#include "app/Mode.h"

namespace cc::app {

class ScreenshotAllMode : public Mode {
public:
    std::string name() const override { return "screenshot-all"; }
    void addOptions(CommandLine& commandLine) override;
    bool wanted(const CommandLine::Args& args) const override { return args.has("screenshot-all"); }
    int run(const AppContext& context) override;
};

}  // namespace cc::app
