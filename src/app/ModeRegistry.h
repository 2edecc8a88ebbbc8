#pragma once
// The modes of the program in the order they are asked whether they are wanted, and the default.

#include <memory>
#include <vector>

#include "app/Mode.h"

namespace cc::app {

class ModeRegistry {
public:
    void add(std::unique_ptr<Mode> mode) { modes_.push_back(std::move(mode)); }
    void setDefault(std::unique_ptr<Mode> mode) { default_ = std::move(mode); }
    void addOptions(CommandLine& commandLine) const;
    // The first mode that is wanted, else the default; nullptr when neither exists.
    Mode* choose(const CommandLine::Args& args) const;

private:
    std::vector<std::unique_ptr<Mode>> modes_;
    std::unique_ptr<Mode> default_;
};

// Every mode of the program. New modes are added here, one line each.
void registerModes(ModeRegistry& registry);

}  // namespace cc::app
