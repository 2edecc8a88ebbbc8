// The headless runner: the documented JSON object, replays that end in the same state, and the
// runs that stop (a broken level, a swap off the board, a board that never settles).

#include <set>
#include <string_view>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BoardTestKit.h"
#include "board/runner/LevelRun.h"
#include "progress/Configure.h"

namespace cc::test {
namespace {

GameFactory games(float destroyTime = 0) {
    auto store = boardResources();
    return [store, destroyTime](std::uint64_t seed) {
        EngineOptions o;
        o.seed = seed;
        o.resources = store;
        auto game = std::make_unique<Game>(makeNullPlatform(), std::move(o));
        if (destroyTime > 0) game->configure().destroyTime = destroyTime;
        return game;
    };
}

RunRequest smallPlay(std::vector<SwapMove> swaps, std::uint64_t seed = 1) {
    RunRequest r;
    r.levelText = fixtureText("small_play.json");
    r.levelSource = "small_play.json";
    r.seed = seed;
    r.swaps = std::move(swaps);
    return r;
}

TEST(LevelRun, PrintsTheDocumentedObject) {
    const RunResult r = runLevel(smallPlay({{4, 2, SWAP_DIRECTION::RIGHT}}), games());
    ASSERT_EQ(r.status, RunStatus::Ok) << r.message;
    const auto doc = nlohmann::ordered_json::parse(r.json);
    std::vector<std::string> keys;
    for (auto it = doc.begin(); it != doc.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"level", "seed", "state", "moveLeft", "score", "star", "targets", "rows",
                                              "columns", "board"}));
    EXPECT_EQ(doc["level"], 1000);
    EXPECT_EQ(doc["state"], "WAITING_USER_SWAP");
    EXPECT_EQ(doc["moveLeft"], 11);
    EXPECT_GE(doc["score"].get<int>(), 30);
    ASSERT_EQ(doc["targets"].size(), 4u);
    EXPECT_EQ(doc["targets"][0], (nlohmann::ordered_json{{"type", 2}, {"color", 5}, {"amount", 6}, {"left", doc["targets"][0]["left"]}}));
    EXPECT_LE(doc["targets"][0]["left"].get<int>(), 3);  // the three red cookies counted
    EXPECT_EQ(doc["targets"][2]["type"], 0);
    ASSERT_EQ(doc["board"].size(), 5u);
    for (const auto& row : doc["board"]) {
        ASSERT_EQ(row.size(), 5u);
        for (const auto& cell : row) {
            EXPECT_TRUE(cell["tile"] == 2 || cell["tile"] == 3);
            EXPECT_EQ(cell["waffle"], 0);
            EXPECT_EQ(cell["cage"], 0);
            EXPECT_TRUE(cell["item"].is_string());
        }
    }
    EXPECT_NE(r.text.find("WAITING_USER_SWAP, 11 moves left"), std::string::npos) << r.text;
}

// A recorded run and its replay end in the same JSON; the replay steps every frame while the
// run skipped the quiet ones, so this also holds the board to the engine's fast-forward rules.
TEST(LevelRun, AReplayEndsInTheSameState) {
    for (std::uint64_t seed : {1u, 2u, 9u}) {
        RunRequest request;
        LevelSpec spec;
        spec.items.assign(9, "? ? ? ? ? ? ? ? ?");
        spec.moves = 30;
        request.levelText = levelJson(spec);
        request.seed = seed;
        // Any swaps: some stand, some go back, some press toward the board's edge.
        for (int k = 0; k < 8; ++k)
            request.swaps.push_back({(k * 5 + static_cast<int>(seed)) % 9, (k * 7) % 9,
                                     static_cast<SWAP_DIRECTION>(1 + (k + static_cast<int>(seed)) % 4)});
        const RunResult run = runLevel(request, games());
        ASSERT_EQ(run.status, RunStatus::Ok) << run.message;
        EXPECT_EQ(run.replay.inputs.size(), 3 * request.swaps.size());

        Replay back;
        std::string error;
        ASSERT_TRUE(replayFromText(replayToText(run.replay), back, error)) << error;
        EXPECT_EQ(back.inputs, run.replay.inputs);
        const RunResult replay = replayLevel(back, games());
        ASSERT_EQ(replay.status, RunStatus::Ok) << replay.message;
        EXPECT_EQ(replay.json, run.json) << "seed " << seed;
        EXPECT_TRUE(replay.notes.empty()) << replay.notes.front();
    }
}

// The specials through the runner: a swap that makes a breaker, a combination, blockers taking
// their hits and collectibles leaving at the exits, each from a readable fixture.
TEST(LevelRun, SpecialsBlockersAndCollectiblesFromFixtures) {
    struct Case {
        const char* fixture;
        SwapMove swap;
        std::vector<std::pair<std::pair<int, int>, const char*>> items;  // cell, piece ("" empty)
        std::vector<int> left;                                            // targets 1 to 4
        int score;
    } const cases[] = {
        {"breaker_four.json", {3, 3, SWAP_DIRECTION::LEFT}, {{{4, 2}, "blue_row_breaker"}, {{1, 2}, ""}}, {1, 50, 0, 0}, 40},
        // The cross leaves no move on this board, so the hint watch mixes its cookies anew.
        {"combination_cross.json", {3, 1, SWAP_DIRECTION::RIGHT},
         {{{3, 0}, "cookie"}, {{3, 4}, "cookie"}, {{1, 0}, ""}, {{1, 4}, ""}}, {0, 50, 0, 0}, 90},
        {"blockers.json", {2, 3, SWAP_DIRECTION::LEFT},
         {{{1, 0}, "chocolate_2"}, {{2, 1}, "red"}, {{1, 2}, ""}}, {0, 0, 0, 4}, 40},  // the chocolate layer and the marshmallow score too
        {"collectibles.json", {2, 3, SWAP_DIRECTION::LEFT},
         {{{3, 0}, "purple"}, {{3, 2}, "collectible_7"}, {{3, 4}, "yellow"}}, {0, 50, 0, 0}, 80},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.fixture);
        RunRequest request;
        request.levelText = fixtureText(k.fixture);
        request.levelSource = k.fixture;
        request.swaps = {k.swap};
        const RunResult r = runLevel(request, games());
        ASSERT_EQ(r.status, RunStatus::Ok) << r.message;
        const auto doc = nlohmann::ordered_json::parse(r.json);
        EXPECT_EQ(doc["state"], "WAITING_USER_SWAP");
        EXPECT_EQ(doc["moveLeft"], 9);
        EXPECT_EQ(doc["score"], k.score);
        for (auto [cell, name] : k.items) {
            const auto& item = doc["board"][static_cast<std::size_t>(cell.first)][static_cast<std::size_t>(cell.second)]["item"];
            static const std::set<std::string> cookies = {"blue", "green", "orange", "purple", "red", "yellow"};
            if (std::string_view(name) == "cookie")
                EXPECT_TRUE(item.is_string() && cookies.count(item.get<std::string>())) << cell.first << "," << cell.second;
            else if (*name) EXPECT_EQ(item, std::string(name)) << cell.first << "," << cell.second;
            else EXPECT_TRUE(item.is_null()) << cell.first << "," << cell.second;
        }
        for (std::size_t slot = 0; slot < 4; ++slot) EXPECT_EQ(doc["targets"][slot]["left"], k.left[slot]) << slot;
    }
    // The blockers' layers: the cage is gone, the waffle under (2,0) lost one layer, under (2,2) its last.
    RunRequest blockers;
    blockers.levelText = fixtureText("blockers.json");
    blockers.swaps = {{2, 3, SWAP_DIRECTION::LEFT}};
    const auto doc = nlohmann::ordered_json::parse(runLevel(blockers, games()).json);
    EXPECT_EQ(doc["board"][2][1]["cage"], 0);
    EXPECT_EQ(doc["board"][2][0]["waffle"], 1);
    EXPECT_EQ(doc["board"][2][2]["waffle"], 0);
}

TEST(LevelRun, RunsThatStop) {
    RunRequest broken = smallPlay({});
    broken.levelText = fixtureText("short_weights.json");
    broken.levelSource = "short_weights.json";
    RunResult r = runLevel(broken, games());
    EXPECT_EQ(r.status, RunStatus::BadLevel);
    EXPECT_EQ(r.message, "short_weights.json: \"properties.cookies_weight\" has 3 entries; \"properties.cookies\" has 4");

    RunRequest missing;
    missing.level = 4321;
    r = runLevel(missing, games());
    EXPECT_EQ(r.status, RunStatus::BadLevel);
    EXPECT_EQ(r.message, "Levels/4321: Can not load level data");

    r = runLevel(smallPlay({{5, 0, SWAP_DIRECTION::TOP}}), games());
    EXPECT_EQ(r.status, RunStatus::BadSwap);
    EXPECT_NE(r.message.find("5 x 5 board"), std::string::npos);

    // A destruction that never ends: the run reports it rather than waiting forever.
    r = runLevel(smallPlay({{4, 2, SWAP_DIRECTION::RIGHT}}), games(1e6f));
    EXPECT_EQ(r.status, RunStatus::Timeout);
    EXPECT_NE(r.message.find("timeout"), std::string::npos);
}

TEST(LevelRun, SwapsAfterTheLastMoveAreNotMade) {
    RunRequest request = smallPlay({{4, 2, SWAP_DIRECTION::RIGHT}, {0, 0, SWAP_DIRECTION::RIGHT}});
    request.levelText.replace(request.levelText.find("\"moves\": 12"), 11, "\"moves\": 1");
    const RunResult r = runLevel(request, games());
    ASSERT_EQ(r.status, RunStatus::Ok) << r.message;
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_NE(r.notes[0].find("before swap 2"), std::string::npos);
    EXPECT_NE(r.json.find("\"state\":\"OPENING_POPUP\""), std::string::npos);  // the lose screen
}

}  // namespace
}  // namespace cc::test
