#include "app/BoardRunnerMode.h"

#include <ostream>
#include <sstream>

#include "app/BoardTools.h"
#include "board/runner/LevelRun.h"

namespace cc::app {

namespace {
constexpr int kExitTimeout = 3;

// "R,C,DIR" with DIR one of TOP, RIGHT, BOTTOM, LEFT.
bool parseSwap(const std::string& text, SwapMove& out) {
    std::istringstream in(text);
    std::string row, column, direction;
    if (!std::getline(in, row, ',') || !std::getline(in, column, ',') || !std::getline(in, direction) ||
        direction.find(',') != std::string::npos)
        return false;
    long long r = 0, c = 0;
    if (!parseInteger(row, 0, 63, r) || !parseInteger(column, 0, 63, c)) return false;
    std::string upper;
    for (char ch : direction) upper += static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
    out = {static_cast<int>(r), static_cast<int>(c), swapDirectionFromName(upper)};
    return out.direction != SWAP_DIRECTION::NONE;
}

}  // namespace

void BoardRunnerMode::addOptions(CommandLine& c) {
    const std::string group = "Board runner (with --headless)";
    c.addOption("level", "N", "play level N of the game's data (or the number a --level-file is played under; default 1000)",
                false, group);
    c.addOption("level-file", "PATH", "play the level file at PATH", false, group);
    c.addOption("swap", "R,C,DIR", "press the piece at row R, column C and drag it TOP, RIGHT, BOTTOM or LEFT", true, group);
    c.addFlag("json", "print the board at the end as one JSON object", group);
    c.addOption("record", "FILE", "write the run as a replay", false, group);
    c.addOption("replay", "FILE", "play a replay back (instead of --level, --level-file and --swap)", false, group);
}

bool BoardRunnerMode::wanted(const CommandLine::Args& args) const {
    for (const char* name : {"level", "level-file", "swap", "json", "record", "replay"})
        if (args.has(name)) return true;
    return false;
}

int BoardRunnerMode::run(const AppContext& context) {
    const auto& args = context.args;
    if (!context.options.headless) return context.usageError("the board runner runs without a window: add --headless");
    if (!args.positionals().empty()) return context.usageError("unexpected argument " + args.positionals().front());
    const bool replaying = args.has("replay");
    if (replaying && (args.has("level") || args.has("level-file") || args.has("swap") || context.options.seed))
        return context.usageError("--replay plays the level, seed and swaps it recorded: give none of them");
    if (!replaying && !args.has("level") && !args.has("level-file"))
        return context.usageError("give --level N or --level-file PATH (or --replay FILE)");

    RunResult result;
    const GameFactory games = headlessGames();
    if (replaying) {
        const std::string path = *args.value("replay");
        const auto text = readTextFile(path);
        if (!text) return context.usageError("cannot read the replay " + path);
        Replay replay;
        std::string error;
        if (!replayFromText(*text, replay, error)) return context.usageError(path + ": " + error);
        result = replayLevel(replay, games);
    } else {
        RunRequest request;
        if (auto level = args.value("level")) {
            long long n = 0;
            if (!parseInteger(*level, 1, 1000000, n)) return context.usageError("--level " + *level + ": not a level number");
            request.level = static_cast<int>(n);
        }
        if (auto file = args.value("level-file")) {
            const auto text = readTextFile(*file);
            if (!text) {
                context.err << *file << ": cannot read the level file\n";
                return kExitUsage;
            }
            request.levelText = *text;
            request.levelSource = *file;
        }
        request.seed = context.options.seed.value_or(1);
        for (const std::string& s : args.values("swap")) {
            SwapMove m;
            if (!parseSwap(s, m)) return context.usageError("--swap " + s + ": expected ROW,COLUMN,TOP|RIGHT|BOTTOM|LEFT");
            request.swaps.push_back(m);
        }
        result = runLevel(request, games);
    }

    switch (result.status) {
        case RunStatus::BadLevel:
            context.err << result.message << "\n";
            return kExitUsage;
        case RunStatus::BadSwap: return context.usageError(result.message);
        case RunStatus::Timeout:
            context.err << result.message << "\n";
            return kExitTimeout;
        case RunStatus::Ok: break;
    }
    for (const std::string& note : result.notes) context.err << note << "\n";
    if (auto record = args.value("record")) {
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
