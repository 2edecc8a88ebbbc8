// The progress file across starts: the first start, loading, damaged and partial files (kept
// aside, nothing lost), writes that fail, and the stored settings set at start.

#include <gtest/gtest.h>

#include "progress/GameData.h"
#include "progress/StoredSettingKeys.h"
#include "support/TestGame.h"
#include "progress/ProgressTestSupport.h"

namespace cc {
namespace {

using test::progressFile;
using test::startGame;
using test::StartedGame;

// Compared as whole text, so key order counts as well as values: the records come next to last and
// the total last.
const std::string kStartText =
    R"({"player_coin":100,"opened_level":1,"single_breaker":2,"row_breaker":2,"column_breaker":2,)"
    R"("rainbow_breaker":2,"oven_breaker":2,"begin_five_moves":2,"begin_rainbow":2,"begin_bomb_breaker":2,)"
    R"("level_statistics":[],"total_levels_score":0})";

// A sound file with distinct values, and its pieces for making damaged ones.
const std::string kHead = R"({"player_coin":321,"opened_level":5,"single_breaker":11,)";
// The pieces before kRecords end in a comma and kRecords does not, so any of them can be dropped
// or swapped and the closing brace still gives valid JSON. The distinct values 11 to 18 show which
// boosters were loaded and which kept their start value of 2.
const std::string kRow = R"("row_breaker":12,)";
const std::string kTail =
    R"("column_breaker":13,"rainbow_breaker":14,"oven_breaker":15,"begin_five_moves":16,"begin_rainbow":17,)"
    R"("begin_bomb_breaker":18,)";
const std::string kTotal = R"("total_levels_score":900,)";
const std::string kRecords = R"("level_statistics":[{"level_number":1,"level_score":900,"level_star":2}])";
const std::string kGood = kHead + kRow + kTail + kTotal + kRecords + "}";

const std::string kDamagedName = "cookie.dat.damaged-20261218-120000";  // the headless calendar's moment

TEST(GameDataFileTest, FirstStartWritesTheStartingValues) {
    StartedGame s = startGame();
    EXPECT_EQ(s.text(), kStartText);

    // A designer start of level 0 is written, and held, as level 1.
    auto config = std::make_shared<ResourceStore>("/nonexistent");
    // The root folder does not exist, so these two keys are all the designer values this game
    // reads; the others stay built in.
    config->put(ResourceKind::Text, "config/Configure", R"({"startOpenedLevel": 0, "startPlayerCoin": 7})");
    StartedGame zero = startGame({}, {}, config);
    EXPECT_NE(zero.text().find(R"({"player_coin":7,"opened_level":1,)"), std::string::npos) << zero.text();
    EXPECT_EQ(zero.data().GetOpendedLevel(), 1);
}

TEST(GameDataFileTest, ASoundFileLoadsWithoutAWrite) {
    const auto files = progressFile(kGood);
    StartedGame s = startGame(files);
    GameData& d = s.data();
    EXPECT_EQ(d.GetPlayerCoin(), 321);
    EXPECT_EQ(d.GetOpendedLevel(), 5);
    EXPECT_EQ(d.GetRowBreaker(), 12);
    EXPECT_EQ(d.GetBeginBombBreaker(), 18);
    EXPECT_EQ(d.GetTotalScores(), 900);
    EXPECT_EQ(d.GetLevelStar(1), 2);
    // Comparing the whole store shows that neither the progress file was rewritten nor a copy
    // added. The stored total already equals the one record's 900, so nothing has to be rebuilt.
    EXPECT_EQ(s.files(), files);
    EXPECT_TRUE(s.parts.log->lines().empty());
}

// Values below 2 all load as 1, the text "4" loads as 4 and the whole number 3.0 as 3. None of
// these forms counts as damage.
TEST(GameDataFileTest, OpenedLevelBelowTwoLoadsAsOne) {
    struct Case {
        const char* stored;
        int loaded;
    } cases[] = {{"0", 1}, {"-3", 1}, {"1", 1}, {"2", 2}, {"\"4\"", 4}, {"3.0", 3}};
    for (const auto& c : cases) {
        // kHead cannot be used because it fixes the opened level at 5. The single booster
        // therefore moves behind kTail, whose trailing comma is cut off and written again at the
        // front of the next piece.
        const std::string json = R"({"player_coin":321,"opened_level":)" + std::string(c.stored) + "," +
                                 kRow + kTail.substr(0, kTail.size() - 1) + R"(,"single_breaker":1,)" + kRecords + "}";
        StartedGame s = startGame(progressFile(json));
        EXPECT_EQ(s.data().GetOpendedLevel(), c.loaded) << c.stored;
        EXPECT_TRUE(s.damagedCopies().empty()) << c.stored;  // text and whole numbers are integers
    }
}

TEST(GameDataFileTest, AFileWithoutTheTotalLoadsAndTheNextSaveWritesItLast) {
    StartedGame s = startGame(progressFile(kHead + kRow + kTail + kRecords + "}"));
    GameData& d = s.data();
    EXPECT_EQ(d.GetPlayerCoin(), 321);
    EXPECT_EQ(d.GetTotalScores(), 900);  // kept its start value, then raised from the records
    d.SavePlayerCoin(322);
    // The first 18 characters of kHead are the opening brace and the coin entry with 321, so
    // substr(18) starts at the comma before "opened_level". The other keys keep their places and
    // the missing total is added at the end.
    EXPECT_EQ(s.text(), R"({"player_coin":322)" + kHead.substr(18) + kRow + kTail + kRecords +
                            R"(,"total_levels_score":900})");
    EXPECT_TRUE(s.damagedCopies().empty());
}

// Loading takes the keys in order and stops at the first one that is missing or wrong. With a bad
// row booster the coin 321, level 5 and single booster 11 are loaded, while the row booster,
// everything after it and the records keep their start values. A bad total is the exception, as
// the last case shows.
TEST(GameDataFileTest, DamagedFilesLoadAsFarAsTheyAreSoundAndAreKeptAside) {
    struct Expect {
        int coin, opened, single, row, column, bomb;
        std::size_t records;
        int total;
    };
    // The state when nothing could be read: coin 100, opened level 1, four boosters at 2, no
    // records and a total of 0.
    const Expect start{100, 1, 2, 2, 2, 2, 0, 0};
    struct Case {
        const char* what;
        std::string bytes;
        Expect loaded;
    } cases[] = {
        {"not wrapped", kGood, start},
        {"garbage", "\x01\x02 not a progress file", start},
        {"not JSON", progressfile::wrap(kGood.substr(0, 40)), start},
        {"JSON but not an object", progressfile::wrap("[1,2,3]"), start},
        {"opened level missing", progressfile::wrap(R"({"player_coin":321,"single_breaker":11,)" + kRow + kTail +
                                                    kRecords + "}"),
         {321, 1, 2, 2, 2, 2, 0, 0}},
        {"row booster not a number", progressfile::wrap(kHead + R"("row_breaker":"many",)" + kTail + kRecords + "}"),
         {321, 5, 11, 2, 2, 2, 0, 0}},
        {"row booster past 32 bits", progressfile::wrap(kHead + R"("row_breaker":3000000000,)" + kTail + kRecords + "}"),
         {321, 5, 11, 2, 2, 2, 0, 0}},
        {"row booster a fraction", progressfile::wrap(kHead + R"("row_breaker":1.5,)" + kTail + kRecords + "}"),
         {321, 5, 11, 2, 2, 2, 0, 0}},
        {"records missing", progressfile::wrap(kHead + kRow + kTail + R"("total_levels_score":900})"),
         {321, 5, 11, 12, 13, 18, 0, 900}},
        {"a record not of integers",
         progressfile::wrap(kHead + kRow + kTail + R"("level_statistics":[{"level_number":1,"level_score":null}]})"),
         {321, 5, 11, 12, 13, 18, 0, 0}},
        // A bad total does not stop the loading: the records are read and the total rebuilt.
        {"total not a number", progressfile::wrap(kHead + kRow + kTail + R"("total_levels_score":true,)" + kRecords + "}"),
         {321, 5, 11, 12, 13, 18, 1, 900}},
    };
    // Each case starts a new game on its own store, so copies and log lines from one case cannot
    // be counted in another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartedGame s = startGame({{"cookie.dat", c.bytes}});
        GameData& d = s.data();
        EXPECT_EQ(d.GetPlayerCoin(), c.loaded.coin);
        EXPECT_EQ(d.GetOpendedLevel(), c.loaded.opened);
        EXPECT_EQ(d.GetSingleBreaker(), c.loaded.single);
        EXPECT_EQ(d.GetRowBreaker(), c.loaded.row);
        EXPECT_EQ(d.GetColumnBreaker(), c.loaded.column);
        EXPECT_EQ(d.GetBeginBombBreaker(), c.loaded.bomb);
        EXPECT_EQ(d.levelRecords().size(), c.loaded.records);
        EXPECT_EQ(d.GetTotalScores(), c.loaded.total);

        // Kept aside byte for byte, with one line saying so; the start wrote nothing over it
        // unless the total had to be rebuilt (and then only after the copy was made).
        EXPECT_EQ(s.damagedCopies(), std::vector<std::string>{kDamagedName});
        // The copy holds the raw stored bytes, wrapper included, not the text unwrapped from them.
        EXPECT_EQ(s.parts.files->read(kDamagedName), c.bytes);
        EXPECT_EQ(s.logLinesWith("is damaged"), 1);
        EXPECT_EQ(s.logLinesWith(kDamagedName), 1);
        // Skips just the last case, where one record and a rebuilt total of 900 mean the start has
        // already saved. The "records missing" case also has a total of 900, but it read that from
        // the file and has no records, so its file must still be untouched.
        if (c.loaded.total != 900 || c.loaded.records == 0) {
            EXPECT_EQ(s.bytes(), c.bytes);
        }

        // Play goes on: the next save writes a sound file and the copy stays.
        d.SavePlayerCoin(77);
        // The coin comes first in the saved text, so finding it after the opening brace also
        // proves that the file unwraps again.
        EXPECT_NE(s.text().find(R"({"player_coin":77,)"), std::string::npos);
        EXPECT_EQ(s.parts.files->read(kDamagedName), c.bytes);
    }
}

// A copy is recognised by its content, not just its name: the same bytes are not copied twice, and
// different bytes never replace an earlier copy.
TEST(GameDataFileTest, EachDamagedFileIsKeptOnceAndNoCopyIsReplaced) {
    const std::map<std::string, std::string> damaged = {{"cookie.dat", "first damage"}};
    StartedGame first = startGame(damaged);
    ASSERT_EQ(first.damagedCopies().size(), 1u);

    // Killed before any save: the next start finds the same file and the copy it already made.
    StartedGame again = startGame(first.files());
    EXPECT_EQ(again.damagedCopies(), first.damagedCopies());
    // The second start still logs the name of the copy, though it made no new one.
    EXPECT_EQ(again.logLinesWith(kDamagedName), 1);

    // Another damaged file in the same second gets a name of its own.
    auto files = first.files();
    // The calendar stands still, so this damage would get the same name as the first; the suffix
    // "-2" keeps both.
    files["cookie.dat"] = "second damage";
    StartedGame other = startGame(files);
    EXPECT_EQ(other.damagedCopies(), (std::vector<std::string>{kDamagedName, kDamagedName + "-2"}));
    EXPECT_EQ(other.parts.files->read(kDamagedName), "first damage");
    EXPECT_EQ(other.parts.files->read(kDamagedName + "-2"), "second damage");
}

TEST(GameDataFileTest, ADamagedFileThatCannotBeKeptAsideIsNotWrittenOver) {
    // The failure is switched on in the set-up callback because the copy is attempted while the
    // game starts, before the test gets hold of it.
    StartedGame s = startGame({{"cookie.dat", "damaged"}}, [](NullPlatformParts& p) { p.files->failWrites = true; });
    GameData& d = s.data();
    EXPECT_EQ(s.logLinesWith("could not be kept aside"), 1);
    // With no copy made, the file in place is the last trace of the damaged data. Both saves must
    // therefore leave it alone and change just the values in memory.
    d.SavePlayerCoin(500);
    d.SaveRowBreaker(9);
    EXPECT_EQ(s.bytes(), "damaged");
    EXPECT_EQ(s.logLinesWith("not written over"), 2);  // the load's line and one for the saves
    EXPECT_EQ(d.GetPlayerCoin(), 500);

    s.parts.files->failWrites = false;  // the folder is writable again
    // The first save that can write makes the copy before it replaces the file. The new file also
    // carries the coin and row booster from the two saves that were held back.
    d.SaveBeginRainbow(4);
    EXPECT_EQ(s.parts.files->read(kDamagedName), "damaged");
    EXPECT_NE(s.text().find(R"({"player_coin":500,)"), std::string::npos);
    EXPECT_NE(s.text().find(R"("row_breaker":9,)"), std::string::npos);
    EXPECT_EQ(s.logLinesWith("is now kept as \"" + kDamagedName + "\""), 1);
}

// A progress file that is there but cannot be read (its permissions, a failing disk).
class UnreadableProgressFile : public MemoryFileStore {
public:
    // Refuses just the read of the progress file; the base store still holds it, so the game meets
    // a file that is there but gives no bytes.
    std::optional<std::string> read(std::string_view name) const override {
        if (name == "cookie.dat" && unreadable) return std::nullopt;
        return MemoryFileStore::read(name);
    }
    bool unreadable = true;
};

TEST(GameDataFileTest, AnUnreadableFileIsMovedAsideWholeBeforeANewOneIsWritten) {
    NullPlatformParts parts;
    Platform platform = makeNullPlatform(&parts);
    auto files = std::make_unique<UnreadableProgressFile>();
    // The reference is taken before the pointer is moved into the platform. It stays valid as long
    // as the game, which then owns the store.
    UnreadableProgressFile& store = *files;
    store.write("cookie.dat", "bytes nobody could read");
    platform.files = std::move(files);
    EngineOptions options;
    options.resources = test::sourceResources();
    Game game(std::move(platform), std::move(options));

    // Reading is allowed again so that the test itself can look at the store; the start has
    // already dealt with the file.
    store.unreadable = false;
    EXPECT_EQ(store.read(kDamagedName), "bytes nobody could read");
    // The start moved the file away and wrote no new one in its place; the first save creates it.
    EXPECT_FALSE(store.exists("cookie.dat"));
    EXPECT_TRUE(parts.log->contains("is damaged (it could not be read)"));
    game.gameData().SavePlayerCoin(42);
    EXPECT_NE(progressfile::unwrap(*store.read("cookie.dat"))->find(R"({"player_coin":42,)"), std::string::npos);
}

TEST(GameDataFileTest, AFailedWriteKeepsTheLastGoodFileAndTheValuesInMemory) {
    StartedGame s = startGame();
    GameData& d = s.data();
    d.SavePlayerCoin(500);
    // Taken after a save that worked, so it differs from the starting file and shows that the
    // latest good state survives.
    const std::string lastGood = s.bytes();

    s.parts.files->failWrites = true;  // full disk or unwritable folder
    d.SavePlayerCoin(600);
    d.SaveRowBreaker(9);
    // This call changes the record in memory without writing, so the failed writes come from the
    // savers around it.
    d.SaveLevelStatistics(1, 1000, 2, 0);
    d.SaveGameData(d.PrepareGameData());
    EXPECT_EQ(s.bytes(), lastGood);
    // Several writes fail in a row, but the log gets one line for the whole fault, not one for
    // each attempt.
    EXPECT_EQ(s.logLinesWith("could not write \"cookie.dat\""), 1);
    EXPECT_EQ(s.parts.log->lines().size(), 1u);
    EXPECT_EQ(d.GetPlayerCoin(), 600);

    s.parts.files->failWrites = false;
    d.SaveBeginRainbow(4);
    // One save brings out everything changed during the fault. The total is still 0 beside a
    // record of 1000 because recording a level does not add to it; that takes Update_All_Scores.
    EXPECT_EQ(s.text(),
              R"({"player_coin":600,"opened_level":1,"single_breaker":2,"row_breaker":9,"column_breaker":2,)"
              R"("rainbow_breaker":2,"oven_breaker":2,"begin_five_moves":2,"begin_rainbow":4,"begin_bomb_breaker":2,)"
              R"("level_statistics":[{"level_number":1,"level_score":1000,"level_star":2}],"total_levels_score":0})");
    EXPECT_EQ(s.logLinesWith("saved again"), 1);
}

// A stored 0 is the player's choice and must survive the start. Each switch is judged alone: with
// music 0 and sound missing, music stays 0 and sound becomes 1.
TEST(GameDataFileTest, StartTurnsMusicAndSoundOnOnlyWhenMissing) {
    struct Case {
        int music, sound;  // -1: missing
    } cases[] = {{-1, -1}, {0, -1}, {-1, 0}, {0, 0}, {1, 1}};
    for (const auto& c : cases) {
        StartedGame s = startGame({}, [&](NullPlatformParts& p) {
            if (c.music >= 0) p.settings->setInt(keys::music_on, c.music);
            if (c.sound >= 0) p.settings->setInt(keys::sound_on, c.sound);
        });
        // The fallback -9 matches no expected value, so a key that is still missing fails the
        // check.
        EXPECT_EQ(s.parts.settings->getInt(keys::music_on, -9), c.music < 0 ? 1 : c.music);
        EXPECT_EQ(s.parts.settings->getInt(keys::sound_on, -9), c.sound < 0 ? 1 : c.sound);
    }
}

}  // namespace
}  // namespace cc
