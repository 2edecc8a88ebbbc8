/*
 * Checks the given level files one after another against a single set of headless games and prints
 * the verdicts to the output stream.
 */
#include "app/ValidateLevelMode.h"

#include <ostream>

#include "app/BoardTools.h"
#include "board/runner/LevelValidator.h"

namespace cc::app {

void ValidateLevelMode::addOptions(CommandLine& c) {
    c.addFlag("validate-level", "check the level files given after it (PATH...): readable, buildable, completable",
              "Level design");
}

int ValidateLevelMode::run(const AppContext& context) {
    const auto& paths = context.args.positionals();
    if (paths.empty()) return context.usageError("--validate-level needs one or more level files");
    const GameFactory games = headlessGames();
    bool anyError = false;
    for (const std::string& path : paths) {
        const auto text = readTextFile(path);
        if (!text) {
            context.out << path << ": cannot read the file\n";
            // An unreadable file fails the run but does not stop it, so one call still reports on
            // the files after it.
            anyError = true;
            continue;
        }
        const auto errors = validateLevelText(*text, path, games);
        if (errors.empty()) context.out << "OK " << path << "\n";
        for (const std::string& e : errors) context.out << e << "\n";
        // Once set, the flag stays set: a good file later in the list cannot clear an earlier
        // error.
        anyError = anyError || !errors.empty();
    }
    return anyError ? 1 : 0;
}

}  // namespace cc::app
