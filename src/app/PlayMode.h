#pragma once
// The default mode: the game itself, in a window in real time, or headless in virtual time.

#include "app/Mode.h"

namespace cc::app {

class PlayMode : public Mode {
public:
    std::string name() const override { return "play"; }
    bool wanted(const CommandLine::Args&) const override { return false; }
    int run(const AppContext& context) override;
};

}  // namespace cc::app
