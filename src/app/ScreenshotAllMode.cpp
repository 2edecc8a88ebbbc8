/*
 * Runs the tour once from the command line. Conflicting options are refused first, then the output
 * folder is made, a host is opened on a headless copy of the options and handed to the tour.
 * Problems go to the error stream and the picture count to the output; a single problem makes the
 * exit code 1.
 */
#include "app/ScreenshotAllMode.h"

#include <unistd.h>

#include <ostream>
#include <system_error>

#include "app/GameHost.h"
#include "app/ScreenshotAll.h"

namespace cc::app {

namespace fs = std::filesystem;

void ScreenshotAllMode::addOptions(CommandLine& c) {
    c.addOption("screenshot-all", "DIR", "write a PNG of every screen and popup into DIR (runs headless)", false,
                "Art review");
}

int ScreenshotAllMode::run(const AppContext& context) {
    if (!context.args.positionals().empty()) return context.usageError("unexpected argument " + context.args.positionals().front());
    if (context.options.frames || context.options.seconds || !context.options.screenshot.empty())
        return context.usageError("--screenshot-all chooses its own frames: leave out --frames, --seconds and --screenshot");
    const fs::path folder = *context.args.value("screenshot-all");
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Checked separately because create_directories also returns false for a folder that already
    // exists.
    if (!fs::is_directory(folder, ec)) {
        context.err << "cookie-cascade: cannot make the folder " << folder.string() << "\n";
        return 1;
    }
    AppOptions options = context.options;
    options.headless = true;
    const bool ownData = options.dataDir.empty();
    if (ownData) options.dataDir = fs::temp_directory_path() / ("cookie-cascade-screenshots-" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id would bring its old progress into the
    // pictures.
    if (ownData) fs::remove_all(options.dataDir, ec);

    ScreenshotTour tour;
    {
        // The host lives only in this block, so it is gone before its data folder is deleted.
        auto host = GameHost::open(options, context.err);
        if (!host) return 1;
        tour = takeScreenshotTour(*host, folder);
    }
    if (ownData) fs::remove_all(options.dataDir, ec);
    for (const std::string& p : tour.problems) context.err << "screenshot-all: " << p << "\n";
    context.out << "wrote " << tour.written.size() << " pictures into " << folder.string() << "\n";
    return tour.problems.empty() ? 0 : 1;
}

}  // namespace cc::app
