/*
 * Lets the modes declare their options before parsing, then picks one to run: added modes are
 * asked in order, so an earlier one wins over a later one.
 */
#include "app/ModeRegistry.h"

#include <ostream>

namespace cc::app {

int AppContext::usageError(const std::string& message) const {
    err << program << ": " << message << "\n\n" << commandLine.usage(program);
    return kExitUsage;
}

void ModeRegistry::addOptions(CommandLine& c) const {
    for (const auto& m : modes_) m->addOptions(c);
    if (default_) default_->addOptions(c);
}

Mode* ModeRegistry::choose(const CommandLine::Args& args) const {
    for (const auto& m : modes_)
        if (m->wanted(args)) return m.get();
    return default_.get();
}

}  // namespace cc::app
