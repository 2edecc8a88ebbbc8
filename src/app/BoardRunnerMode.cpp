/*
 * Runs one board level without a window and prints how it ended. run() first refuses option
 * combinations that contradict each other, then either reads a replay or builds a RunRequest from
 * the level, seed, swaps and boosters, and both ways yield the same RunResult. That result's
 * status picks the exit status; on success the notes go to the error stream, the replay is written
 * if asked for, and the board is printed last. Games come from one factory, which decides whether
 * files are kept in a data folder or in memory.
 */
#include "app/BoardRunnerMode.h"

#include <ostream>
#include <sstream>

#include "app/BoardTools.h"
#include "board/runner/LevelRun.h"
#include "economy/BoosterStock.h"

namespace cc::app {

namespace {
// Differs from the 1 returned for a replay that cannot be written, so a script can tell the two
// apart.
constexpr int kExitTimeout = 3;

// "R,C,DIR" with DIR one of TOP, RIGHT, BOTTOM, LEFT.
bool parseSwap(const std::string& text, SwapMove& out) {
    std::istringstream in(text);
    std::string row, column, direction;
    // The third read runs to the end of the line instead of to a comma, so extra fields end up in
    // `direction` and are caught by the comma search: "3,4,TOP,1" is refused.
    if (!std::getline(in, row, ',') || !std::getline(in, column, ',') || !std::getline(in, direction) ||
        direction.find(',') != std::string::npos)
        return false;
    long long r = 0, c = 0;
    if (!parseInteger(row, 0, 63, r) || !parseInteger(column, 0, 63, c)) return false;
    std::string upper;
    // Raises only ASCII letters, whatever the locale, so "3,4,left" becomes row 3, column 4, LEFT.
    for (char ch : direction) upper += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
    out = {static_cast<int>(r), static_cast<int>(c), swapDirectionFromName(upper)};
    // `out` has been written even when this returns false; callers drop it then.
    return out.direction != SWAP_DIRECTION::NONE;
}

// "TYPE,R,C" (TYPE a BOOSTER_TYPE member name of an in-game booster), or "OVEN_BREAKER,R,C,R2,C2".
bool parseBooster(const std::string& text, BoosterUse& out, std::string& error) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    if (parts.empty()) return error = "expected TYPE,ROW,COLUMN", false;
    static constexpr BOOSTER_TYPE kinds[] = {BOOSTER_TYPE::SINGLE_BREAKER, BOOSTER_TYPE::COLUMN_BREAKER,
                                             BOOSTER_TYPE::ROW_BREAKER, BOOSTER_TYPE::RAINBOW_BREAKER,
                                             BOOSTER_TYPE::OVEN_BREAKER};
    // NONE doubles as the "no match" mark for the search below, so it must be set first. Names are
    // compared as typed: unlike swap directions, lower case is not accepted.
    out.type = BOOSTER_TYPE::NONE;
    for (BOOSTER_TYPE k : kinds)
        if (parts[0] == boosterTypeName(k)) out.type = k;
    if (out.type == BOOSTER_TYPE::NONE)
        return error = "\"" + parts[0] +
                       "\" is not an in-game booster (SINGLE_BREAKER, ROW_BREAKER, COLUMN_BREAKER, RAINBOW_BREAKER, OVEN_BREAKER)",
               false;
    const bool oven = out.type == BOOSTER_TYPE::OVEN_BREAKER;
    // The oven booster takes two cells and the others one, so with the type the count is 5 or 3.
    // This check also keeps the index into the four-element array below within its bounds.
    if (parts.size() != (oven ? 5u : 3u))
        return error = oven ? "expected OVEN_BREAKER,ROW,COLUMN,ROW2,COLUMN2" : "expected " + parts[0] + ",ROW,COLUMN", false;
    // The second cell starts at -1, a value parsing cannot produce, so a one-cell booster leaves
    // row2 and column2 at -1. "OVEN_BREAKER,1,2,1,3" gives row 1, column 2, row2 1, column2 3.
    long long v[4] = {0, 0, -1, -1};
    for (std::size_t k = 1; k < parts.size(); ++k)
        if (!parseInteger(parts[k], 0, 63, v[k - 1])) return error = "\"" + parts[k] + "\" is not a row or column", false;
    out.row = static_cast<int>(v[0]);
    out.column = static_cast<int>(v[1]);
    out.row2 = static_cast<int>(v[2]);
    out.column2 = static_cast<int>(v[3]);
    return true;
}

}  // namespace

void BoardRunnerMode::addOptions(CommandLine& c) {
    const std::string group = "Board runner (with --headless)";
    c.addOption("level", "N", "play level N of the game's data (or the number a --level-file is played under; default 1000)",
                false, group);
    c.addOption("level-file", "PATH", "play the level file at PATH", false, group);
    c.addOption("swap", "R,C,DIR", "press the piece at row R, column C and drag it TOP, RIGHT, BOTTOM or LEFT", true, group);
    c.addOption("booster", "TYPE,R,C",
                "before the swaps, press the bar's booster TYPE (SINGLE_BREAKER, ROW_BREAKER, COLUMN_BREAKER, RAINBOW_BREAKER) "
                "and then the piece at row R, column C; OVEN_BREAKER,R,C,R2,C2 exchanges two pieces",
                true, group);
    c.addFlag("json", "print the board at the end as one JSON object (with \"result\": \"won\" or \"lost\" once the level has ended)",
              group);
    c.addOption("record", "FILE", "write the run as a replay", false, group);
    c.addOption("replay", "FILE", "play a replay back (instead of --level, --level-file and --swap)", false, group);
}

bool BoardRunnerMode::wanted(const CommandLine::Args& args) const {
    // These are this mode's own options. The shared --seed is left out, so a seed alone does not
    // select the board runner.
    for (const char* name : {"level", "level-file", "swap", "booster", "json", "record", "replay"})
        if (args.has(name)) return true;
    return false;
}

int BoardRunnerMode::run(const AppContext& context) {
    const auto& args = context.args;
    if (!context.options.headless) return context.usageError("the board runner runs without a window: add --headless");
    if (!args.positionals().empty()) return context.usageError("unexpected argument " + args.positionals().front());
    const bool replaying = args.has("replay");
    // --record is not in this list: a replay may be played back and recorded again in one run.
    if (replaying && (args.has("level") || args.has("level-file") || args.has("swap") || args.has("booster") ||
                      context.options.seed))
        return context.usageError("--replay plays the level, seed and swaps it recorded: give none of them");
    if (!replaying && !args.has("level") && !args.has("level-file"))
        return context.usageError("give --level N or --level-file PATH (or --replay FILE)");

    RunResult result;
    // With a data folder the run plays as that player and writes their progress file there.
    const GameFactory games = headlessGames(context.options.dataDir);
    if (replaying) {
        const std::string path = *args.value("replay");
        const auto text = readTextFile(path);
        if (!text) return context.usageError("cannot read the replay " + path);
        Replay replay;
        std::string error;
        if (!replayFromText(*text, replay, error)) return context.usageError(path + ": " + error);
        // The last argument is true when no data folder was given, the same condition that sets
        // throwawayPlayer for a fresh run below.
        result = replayLevel(replay, games, context.options.dataDir.empty());
    } else {
        RunRequest request;
        // Both this and --level-file may be given: the file then supplies the board and the number
        // is what it is played under. Without --level the request keeps its own default number.
        if (auto level = args.value("level")) {
            long long n = 0;
            if (!parseInteger(*level, 1, 1000000, n)) return context.usageError("--level " + *level + ": not a level number");
            request.level = static_cast<int>(n);
        }
        if (auto file = args.value("level-file")) {
            const auto text = readTextFile(*file);
            if (!text) {
                // Reports the path without going through usageError(), yet returns kExitUsage.
                context.err << *file << ": cannot read the level file\n";
                return kExitUsage;
            }
            request.levelText = *text;
            request.levelSource = *file;
        }
        // A run without --seed uses 1, so repeating the same command starts from the same seed.
        request.seed = context.options.seed.value_or(1);
        // values() keeps the order of the command line, so the swaps enter the request in the
        // order they were typed.
        for (const std::string& s : args.values("swap")) {
            SwapMove m;
            if (!parseSwap(s, m)) return context.usageError("--swap " + s + ": expected ROW,COLUMN,TOP|RIGHT|BOTTOM|LEFT");
            request.swaps.push_back(m);
        }
        for (const std::string& text : args.values("booster")) {
            BoosterUse use;
            std::string error;
            if (!parseBooster(text, use, error)) return context.usageError("--booster " + text + ": " + error);
            request.boosters.push_back(use);
        }
        request.throwawayPlayer = context.options.dataDir.empty();
        result = runLevel(request, games);
    }

    switch (result.status) {
        // A bad level returns kExitUsage with its message alone, while a bad swap goes through
        // usageError(), since there the command line itself is at fault.
        case RunStatus::BadLevel:
            context.err << result.message << "\n";
            return kExitUsage;
        case RunStatus::BadSwap: return context.usageError(result.message);
        case RunStatus::Timeout:
            context.err << result.message << "\n";
            return kExitTimeout;
        case RunStatus::Ok: break;
    }
    // Notes go to the error stream so that the output stream carries just the board and --json
    // stays parseable.
    for (const std::string& note : result.notes) context.err << note << "\n";
    if (auto record = args.value("record")) {
        // Written before the board is printed: if it fails, the run returns 1 and prints no board.
        if (!writeTextFile(*record, replayToText(result.replay))) {
            context.err << *record << ": cannot write the replay\n";
            return 1;
        }
    }
    if (args.has("json")) context.out << result.json << "\n";
    else context.out << result.text;
    return 0;
}

}  // namespace cc::app
