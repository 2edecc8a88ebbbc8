// The board's modes of the program, run in-process as a person would type them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "app/App.h"
#include "support/TestGame.h"

namespace cc::test {
namespace {

// Runs the board's command-line modes by calling runApp with string streams, so the exit status,
// the output and the error text can be checked without starting a process. app() packs the three
// into an Outcome, and level() builds the full fixture path used both in the arguments and in the
// expected output. The tests cover level validation, a recorded run played back from its replay,
// and a table of bad arguments and levels.
struct Outcome {
    int status;
    std::string out, err;
};

Outcome app(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = app::runApp(args, out, err);
    return {status, out.str(), err.str()};
}

std::string level(const std::string& name) { return (fixturesDir() / "levels" / name).string(); }

TEST(BoardModes, ValidateLevelPrintsOkOrEveryProblem) {
    Outcome r = app({"--validate-level", level("basic.json"), level("small_play.json")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "OK " + level("basic.json") + "\nOK " + level("small_play.json") + "\n");

    // A bad file does not hide the others: basic.json keeps its OK line, and the other two each
    // get a problem line on the output stream.
    r = app({"--validate-level", level("basic.json"), level("score_only.json"), level("missing.json")});
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.out.find("OK " + level("basic.json")), std::string::npos);
    EXPECT_NE(r.out.find(level("score_only.json") + ": target_1 asks for 5000 of a score target"), std::string::npos);
    EXPECT_NE(r.out.find(level("missing.json") + ": cannot read the file"), std::string::npos);

    EXPECT_EQ(app({"--validate-level"}).status, 2);
}

TEST(BoardModes, TheRunnerPrintsJsonAndRecordsAReplayThatPlaysBack) {
    // The process id in the folder name keeps test processes running at the same time apart.
    const auto dir = std::filesystem::temp_directory_path() / ("cc-board-modes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string replay = (dir / "run.replay.json").string();
    Outcome run = app({"--headless", "--level-file", level("small_play.json"), "--seed", "4", "--swap", "4,2,RIGHT",
                   "--swap", "3,1,TOP", "--json", "--record", replay});
    ASSERT_EQ(run.status, 0) << run.err;
    // Searching back from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(run.out.rfind("{\"level\":1000,\"seed\":4,\"state\":", 0), 0u) << run.out;
    Outcome back = app({"--headless", "--replay", replay, "--json"});
    ASSERT_EQ(back.status, 0) << back.err;
    // The second run is given no level, seed or swaps, so equal output means the replay supplied
    // them.
    EXPECT_EQ(back.out, run.out);
    std::filesystem::remove_all(dir);
}

TEST(BoardModes, BadArgumentsAndBrokenLevels) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"--headless", "--level-file", level("small_play.json"), "--swap", "1,2,UP"}, 2, "--swap 1,2,UP"},
        {{"--headless", "--level-file", level("small_play.json"), "--swap", "9,0,TOP"}, 2, "5 x 5 board"},
        {{"--headless", "--level", "zero"}, 2, "--level zero"},
        {{"--headless", "--json"}, 2, "give --level N or --level-file PATH"},
        {{"--level-file", level("small_play.json")}, 2, "add --headless"},
        {{"--headless", "--replay", level("basic.json")}, 2, "not a replay file"},
        {{"--headless", "--level-file", level("short_weights.json")}, 2, "\"properties.cookies_weight\" has 3 entries"},
        {{"--headless", "--level", "4321"}, 2, "Levels/4321: Can not load level data"},
    };
    for (const Case& c : cases) {
        const Outcome r = app(c.args);
        EXPECT_EQ(r.status, c.status) << c.message;
        // The message must be in the error stream.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace cc::test
