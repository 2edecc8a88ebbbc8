// The playtest bot's runs: a level file parsed once gives each game what loading the file gives a
// fresh game, the games sharing one parsed level come out the same whatever the threads and their
// order, a broken file is reported without a game, and the store's remembered files read the same.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "board/LevelLoader.h"
#include "playtest/Runner.h"
#include "progress/Configure.h"
#include "support/TestGame.h"

namespace cc::playtest {
namespace {

namespace fs = std::filesystem;

std::string levelText(int level) {
    std::ifstream in(test::sourceResources()->root() / "data" / "levels" / (std::to_string(level) + ".json"),
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PlaytestRun, ParsedLevelIsWhatLoadingTheFileGives) {
    for (int level = 1; level <= 500; level += 13) {
        const std::string text = levelText(level);
        const auto parsed = parseLevel(text, level);
        ASSERT_TRUE(parsed->error.empty()) << parsed->error;
        test::TestGame loaded, taken;
        ASSERT_TRUE(loaded->levelLoader().LoadLevelText(text, "Levels/" + std::to_string(level)));
        taken->levelLoader().useParsedLevel(parsed->description, parsed->names);
        const LevelLoader& a = loaded->levelLoader();
        const LevelLoader& b = taken->levelLoader();
        EXPECT_TRUE(static_cast<const LevelDescription&>(a) == static_cast<const LevelDescription&>(b)) << "level " << level;
        EXPECT_EQ(a.names, b.names) << "level " << level;
    }
}

void expectSameGames(const std::vector<PlayoutResult>& a, const std::vector<PlayoutResult>& b, int level) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        SCOPED_TRACE("level " + std::to_string(level) + " game " + std::to_string(k));
        EXPECT_EQ(a[k].won, b[k].won);
        EXPECT_EQ(a[k].completed, b[k].completed);
        EXPECT_EQ(a[k].movesUsed, b[k].movesUsed);
        EXPECT_EQ(a[k].score, b[k].score);
        EXPECT_EQ(a[k].stars, b[k].stars);
        EXPECT_EQ(a[k].stuck, b[k].stuck);
        EXPECT_EQ(a[k].broken, b[k].broken);
        EXPECT_EQ(a[k].frames, b[k].frames);
    }
}

// The board reorders its loader's colours during play: a game that changed the shared parsed
// level would change the games after it, so one thread (in index order) and three (in any order)
// would disagree. A gingerbread level (401) takes the bot's every-frame path.
TEST(PlaytestRun, SharedLevelsGiveTheSameGamesWhateverTheThreads) {
    auto resources = test::sourceResources();
    resources->rememberFiles();
    std::vector<LevelJob> jobs;
    for (int level : {3, 140, 401}) jobs.push_back({level, levelText(level), {}});
    jobs[1].options.moves = 6;  // shorter games keep the test quick; the path is the same
    jobs[2].options.moves = 6;
    RunSettings settings;
    settings.playouts = 4;
    settings.seed = 7;
    settings.threads = 1;
    const auto alone = runPlayouts(jobs, settings, resources);
    settings.threads = 3;
    const auto together = runPlayouts(jobs, settings, resources);
    ASSERT_EQ(alone.size(), jobs.size());
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        expectSameGames(alone[j], together[j], jobs[j].level);
        int played = 0;
        for (const PlayoutResult& r : alone[j]) played += r.frames > 0 && !r.stuck ? 1 : 0;
        EXPECT_EQ(played, settings.playouts) << "level " << jobs[j].level;
    }
    // A game played on its own gives what it gave in the run.
    const auto parsed = parseLevel(jobs[0].text, jobs[0].level);
    const PlayoutResult single = playLevel(*parsed, playoutSeed(7, jobs[0].level, 2), {}, resources);
    expectSameGames({single}, {alone[0][2]}, jobs[0].level);
}

TEST(PlaytestRun, BrokenLevelFileIsReportedStuckWithoutAGame) {
    std::string broken = levelText(3);
    broken.resize(broken.size() / 2);
    const auto parsed = parseLevel(broken, 3);
    EXPECT_NE(parsed->error.find("Levels/3"), std::string::npos) << parsed->error;
    EXPECT_EQ(parsed->description, LevelDescription{});
    RunSettings settings;
    settings.playouts = 2;
    settings.threads = 2;
    const auto results = runPlayouts({{3, broken, {}}, {1, levelText(1), {}}}, settings, test::sourceResources());
    for (const PlayoutResult& r : results[0]) {
        EXPECT_TRUE(r.stuck);
        EXPECT_EQ(r.frames, 0u);
    }
    for (const PlayoutResult& r : results[1]) EXPECT_TRUE(r.won);
}

class TempDir {
public:
    TempDir() : path_(fs::temp_directory_path() / ("cc_playtest_store_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                   "_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)))) {
        fs::create_directories(path_ / "assets");
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

TEST(PlaytestRun, RememberedFilesReadAsTheFilesAndOnlyWhenAsked) {
    TempDir dir;
    write(dir.path() / "assets" / "Sounds" / "pop.wav", "RIFF");
    write(dir.path() / "assets" / "config" / "Values.json", "{\"a\": 1}");
    ResourceStore plain(dir.path()), remembering(dir.path());
    remembering.rememberFiles();
    for (int round = 0; round < 2; ++round) {  // the second round comes from memory
        EXPECT_EQ(remembering.resolve(ResourceKind::Audio, "Sounds/pop"), plain.resolve(ResourceKind::Audio, "Sounds/pop"));
        EXPECT_EQ(remembering.readText(ResourceKind::Text, "config/Values"), plain.readText(ResourceKind::Text, "config/Values"));
        EXPECT_FALSE(remembering.resolve(ResourceKind::Audio, "Sounds/late").has_value());
        EXPECT_FALSE(remembering.resolve(ResourceKind::Audio, "../escape").has_value());
    }
    // By default a file that comes later is found; an in-memory text still comes before the file.
    EXPECT_FALSE(plain.resolve(ResourceKind::Audio, "Sounds/late").has_value());
    write(dir.path() / "assets" / "Sounds" / "late.wav", "RIFF");
    EXPECT_TRUE(plain.resolve(ResourceKind::Audio, "Sounds/late").has_value());
    remembering.put(ResourceKind::Text, "config/Values", "{\"a\": 2}");
    EXPECT_EQ(remembering.readText(ResourceKind::Text, "config/Values"), std::optional<std::string>("{\"a\": 2}"));
    // A derived value is made once when remembered, every time otherwise.
    int made = 0;
    auto make = [&] { return std::make_shared<const int>(++made); };
    EXPECT_EQ(*remembering.derived<int>("int:n", make), 1);
    EXPECT_EQ(*remembering.derived<int>("int:n", make), 1);
    EXPECT_EQ(*plain.derived<int>("int:n", make), 2);
    EXPECT_EQ(*plain.derived<int>("int:n", make), 3);
    remembering.put(ResourceKind::Text, "config/Other", "{}");
    EXPECT_EQ(*remembering.derived<int>("int:n", make), 4);
}

// The designer values parsed once for the bot's games are those every game reads for itself,
// and each game still logs what is wrong in them.
TEST(PlaytestRun, GamesOfARememberingStoreTakeTheSameDesignerValues) {
    auto plain = test::sourceResources();
    auto remembering = test::sourceResources();
    remembering->rememberFiles();
    std::string odd = *plain->readText(ResourceKind::Text, "config/Configure");
    auto set = [&](const std::string& key, const std::string& value) {
        const auto at = odd.find("\"" + key + "\"");
        ASSERT_NE(at, std::string::npos) << key;
        const auto from = odd.find(':', at) + 1;
        odd.replace(from, odd.find_first_of(",}", from) - from, " " + value);
    };
    set("swapTime", "0.35");
    set("maxLife", "\"many\"");
    odd.insert(odd.find('{') + 1, "\"noSuchKey\": 1, ");
    plain->put(ResourceKind::Text, "config/Configure", odd);
    remembering->put(ResourceKind::Text, "config/Configure", odd);
    test::TestGame reference(1, plain), first(1, remembering), second(1, remembering);
    for (test::TestGame* g : {&first, &second}) {
        const Configure& c = (*g)->configure();
        const Configure& r = reference->configure();
        EXPECT_EQ(c.swapTime, r.swapTime);
        EXPECT_FLOAT_EQ(c.swapTime, 0.35f);
        EXPECT_EQ(c.maxLife, r.maxLife);
        EXPECT_EQ(c.hintDelay, r.hintDelay);
        EXPECT_EQ(c.InAppIDs, r.InAppIDs);
        EXPECT_EQ(c.productPrice, r.productPrice);
        EXPECT_EQ(g->parts.log->lines(), reference.parts.log->lines());
        EXPECT_TRUE(g->parts.log->contains("noSuchKey"));
        EXPECT_TRUE(g->parts.log->contains("maxLife"));
    }
}

}  // namespace
}  // namespace cc::playtest
