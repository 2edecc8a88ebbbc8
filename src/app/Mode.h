#pragma once
// A mode of the cookie-cascade program: playing (the default), and those later added for people
// who make the game (running one level headless, validating level files, screenshots of every
// screen...). Each mode declares its own options; the first mode whose options appear on the
// command line runs, else the default one.

#include <iosfwd>
#include <string>

#include "app/AppOptions.h"
#include "app/CommandLine.h"

namespace cc::app {

struct AppContext {
    const CommandLine& commandLine;
    const CommandLine::Args& args;
    const AppOptions& options;
    std::ostream& out;
    std::ostream& err;
    std::string program;  // for usage lines

    // Prints a bad-usage message and the usage; the exit status for bad arguments.
    int usageError(const std::string& message) const;
};

class Mode {
public:
    virtual ~Mode() = default;
    virtual std::string name() const = 0;
    // Declares the options only this mode reads.
    virtual void addOptions(CommandLine& commandLine) { (void)commandLine; }
    // True when the command line asks for this mode (the default mode is never asked for).
    virtual bool wanted(const CommandLine::Args& args) const = 0;
    // Runs the mode; the program's exit status.
    virtual int run(const AppContext& context) = 0;
};

constexpr int kExitUsage = 2;

}  // namespace cc::app
