/*
 * Parses the arguments, answers help or version, and otherwise checks the shared options and hands
 * control to the mode chosen from them, whose result becomes the exit status.
 */
#include "app/App.h"

#include <ostream>

#include "app/AppOptions.h"
#include "app/ModeRegistry.h"

#ifndef CC_VERSION
#define CC_VERSION "dev"
#endif

namespace cc::app {

int runApp(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err, const std::string& program) {
    CommandLine commandLine;
    addAppOptions(commandLine);
    ModeRegistry modes;
    registerModes(modes);
    modes.addOptions(commandLine);

    CommandLine::Args args;
    AppOptions options;
    std::string error;
    const AppContext context{commandLine, args, options, out, err, program};
    if (!commandLine.parse(argv, args, error)) return context.usageError(error);
    // Answered before the option values are checked, so --help still works beside --frames 0; a
    // parse error has already ended the run above.
    if (args.has("help")) {
        out << "Cookie Cascade " << CC_VERSION << ": a match-3 puzzle game.\n\n" << commandLine.usage(program);
        return 0;
    }
    if (args.has("version")) {
        out << "cookie-cascade " << CC_VERSION << "\n";
        return 0;
    }
    if (!readAppOptions(args, options, error)) return context.usageError(error);
    Mode* mode = modes.choose(args);
    if (!mode) return context.usageError("nothing to run");
    return mode->run(context);
}

}  // namespace cc::app
