#pragma once
// The board's headless runner as a mode of the program: one level from the game's data or a
// file, a seed, swaps made as a finger makes them, the board printed at the end (as JSON with
// --json), replays written with --record and played back with --replay.

#include "app/Mode.h"

namespace cc::app {

class BoardRunnerMode : public Mode {
public:
    std::string name() const override { return "board-runner"; }
    void addOptions(CommandLine& commandLine) override;
    bool wanted(const CommandLine::Args& args) const override;
    int run(const AppContext& context) override;
};

}  // namespace cc::app
