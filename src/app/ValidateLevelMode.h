#pragma once
// The level designers' check as a mode of the program: --validate-level PATH... prints "OK <path>"
// or one line per problem of each file and exits non-zero when any file has one.

#include "app/Mode.h"

namespace cc::app {

class ValidateLevelMode : public Mode {
public:
    std::string name() const override { return "validate-level"; }
    void addOptions(CommandLine& commandLine) override;
    bool wanted(const CommandLine::Args& args) const override { return args.has("validate-level"); }
    int run(const AppContext& context) override;
};

}  // namespace cc::app
