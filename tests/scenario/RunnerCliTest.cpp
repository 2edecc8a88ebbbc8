// The headless runner as a person types it: an in-game booster used through the bar
// (--booster), the level's end in the JSON ("result" "won" with its stars, or "lost"), and with
// --data-dir the progress file written there as the game writes it, read back by a new game.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/App.h"
#include "platform/desktop/DesktopFileStore.h"
#include "progress/GameData.h"
#include "support/TestGame.h"

namespace cc::test {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string out, err;
};

Outcome app(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = app::runApp(args, out, err);
    return {status, out.str(), err.str()};
}

// small_play.json made to end after `moves` moves, its one target `reds` red cookies (swap
// 4,2,RIGHT takes three).
std::string levelFile(const fs::path& dir, int moves, int reds) {
    std::ifstream in(fixturesDir() / "levels" / "small_play.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    s.replace(s.find("\"moves\": 12"), 11, "\"moves\": " + std::to_string(moves));
    s.replace(s.find("\"2,6,5\""), 7, "\"2," + std::to_string(reds) + ",5\"");
    const std::string second = "\"target_2\": ";
    const std::size_t at = s.find(second) + second.size();
    s.replace(at, s.find('"', at + 1) + 1 - at, "\"\"");  // the reds alone
    const fs::path path = dir / ("level-" + std::to_string(moves) + "-" + std::to_string(reds) + ".json");
    std::ofstream(path) << s;
    return path.string();
}

struct TempDir {
    fs::path path = fs::temp_directory_path() / ("cc-runner-cli-" + std::to_string(::getpid()));
    TempDir() { fs::create_directories(path); }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

TEST(RunnerCli, AFinishedLevelReportsItsResultAndWritesTheProgressFile) {
    TempDir tmp;
    const fs::path data = tmp.path / "data";
    // Won: the swap meets the target on the last move. Played as level 40 of the data folder's player.
    Outcome r = app({"--headless", "--data-dir", data.string(), "--level-file", levelFile(tmp.path, 1, 3), "--level", "40",
                     "--swap", "4,2,RIGHT", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    auto doc = nlohmann::json::parse(r.out);
    EXPECT_EQ(doc["result"], "won");
    EXPECT_EQ(doc["state"], "OPENING_POPUP");
    const int score = doc["score"];
    const int star = doc["star"];
    EXPECT_EQ(star, score >= 600 ? 3 : score >= 300 ? 2 : score >= 100 ? 1 : 0);

    // Lost: the target is out of reach when the only move is made.
    r = app({"--headless", "--level-file", levelFile(tmp.path, 1, 6), "--swap", "4,2,RIGHT", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["result"], "lost");

    // Unfinished: no result.
    r = app({"--headless", "--level-file", levelFile(tmp.path, 5, 6), "--swap", "4,2,RIGHT", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(nlohmann::json::parse(r.out).contains("result"));

    // The data folder's progress file, as a new game on it reads it: a new player (level 1
    // opened) who won level 40 has nothing opened past it, and the record of level 40 is there.
    ASSERT_TRUE(fs::exists(data / "cookie.dat"));
    NullPlatformParts parts;
    Platform platform = makeNullPlatform(&parts);
    platform.files = std::make_unique<DesktopFileStore>(data, *platform.log);
    Game reader(std::move(platform));
    EXPECT_EQ(reader.gameData().GetLevelScore(40), score);
    EXPECT_EQ(reader.gameData().GetLevelStar(40), star);
    EXPECT_EQ(reader.gameData().GetOpendedLevel(), 1);
}

TEST(RunnerCli, BoostersGoThroughTheBar) {
    TempDir tmp;
    const std::string file = levelFile(tmp.path, 5, 6);
    // The hammer on one cookie: 10 points for it, the move kept.
    Outcome r = app({"--headless", "--level-file", file, "--booster", "SINGLE_BREAKER,0,0", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    auto doc = nlohmann::json::parse(r.out);
    EXPECT_EQ(doc["moveLeft"], 5);
    EXPECT_GE(doc["score"].get<int>(), 10);

    // The oven exchanges two pieces; a replay of the run ends in the same state.
    const std::string replay = (tmp.path / "oven.replay").string();
    r = app({"--headless", "--level-file", file, "--booster", "OVEN_BREAKER,0,0,4,4", "--json", "--record", replay});
    ASSERT_EQ(r.status, 0) << r.err;
    Outcome again = app({"--headless", "--replay", replay, "--json"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, r.out);

    struct Bad {
        std::vector<std::string> args;
        const char* says;
    } const bad[] = {
        {{"--booster", "HAMMER,0,0"}, "is not an in-game booster"},
        {{"--booster", "OVEN_BREAKER,0,0"}, "expected OVEN_BREAKER,ROW,COLUMN,ROW2,COLUMN2"},
        {{"--booster", "ROW_BREAKER,9,0"}, "no such cell"},
        {{"--booster", "ROW_BREAKER,0,0", "--level", "3"}, "locked until level 12"},
    };
    for (const Bad& k : bad) {
        std::vector<std::string> args{"--headless", "--level-file", file};
        args.insert(args.end(), k.args.begin(), k.args.end());
        r = app(args);
        EXPECT_EQ(r.status, 2) << k.says;
        EXPECT_NE(r.err.find(k.says), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace cc::test
