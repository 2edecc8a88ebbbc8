// Stored settings in SQLite: values of each kind come back after the store is reopened, every
// write is on disk before the call returns (a killed process loses nothing) or, in a batch, when
// the batch ends, what a killed run leaves in the write-ahead log is read at the next start, and
// a damaged database is moved aside with one log line while a fresh one carries on.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <variant>

#include "platform/desktop/SqliteSettingsStore.h"
#include "platform/null/CapturedLog.h"
#include "platform/TempFolder.h"

namespace cc {
namespace {

using test::TempFolder;

struct Case {
    const char* key;
    std::variant<int, float, std::string> value;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> list = {
        {"music_on", 1},
        {"string_life", -7},
        {"big", 2147483647},
        {"small", -2147483647 - 1},
        {"string_timer", 123.456f},
        {"tiny", 1.0e-30f},
        {"negative_float", -0.5f},
        {"LastRewardTimeTicks", std::string("639331920000000000")},
        {"FBUserID", std::string("")},
        {"unicode", std::string("Café ✓ 🍪")},
        {"with_nul", std::string("a\0b", 3)},
        {"a'); DROP TABLE settings;--", std::string("'quoted' \"text\"")},
    };
    return list;
}

void setCase(SettingsStore& s, const Case& c) {
    if (auto* i = std::get_if<int>(&c.value)) s.setInt(c.key, *i);
    else if (auto* f = std::get_if<float>(&c.value)) s.setFloat(c.key, *f);
    else s.setString(c.key, std::get<std::string>(c.value));
}

void expectCase(const SettingsStore& s, const Case& c) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(s.hasKey(c.key));
    if (auto* i = std::get_if<int>(&c.value)) {
        EXPECT_EQ(s.getInt(c.key, 99), *i);
        EXPECT_EQ(s.getString(c.key, "fallback"), "fallback");  // another kind gives the fallback
    } else if (auto* f = std::get_if<float>(&c.value)) {
        EXPECT_EQ(s.getFloat(c.key, 99), *f);  // exact: stored as the very same float
        EXPECT_EQ(s.getInt(c.key, 99), 99);
    } else {
        EXPECT_EQ(s.getString(c.key, "fallback"), std::get<std::string>(c.value));
        EXPECT_EQ(s.getFloat(c.key, 99), 99);
    }
}

class SqliteSettingsStoreTest : public ::testing::Test {
protected:
    TempFolder dir;
    CapturedLog log;
    std::filesystem::path file() const { return dir / "settings.db"; }

    // Runs `writes` on a store in a child process that then dies by SIGKILL: no destructor, no
    // save(), only what the store had put on disk by then survives.
    template <class Writes>
    void writeAndDie(Writes writes) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CapturedLog childLog;
            auto* s = new SqliteSettingsStore(file(), childLog);  // never destroyed, on purpose
            writes(*s);
            raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
};

TEST_F(SqliteSettingsStoreTest, EveryKindRoundTripsAcrossReopen) {
    {
        SqliteSettingsStore s(file(), log);
        ASSERT_TRUE(s.persistent());
        for (const Case& c : cases()) setCase(s, c);
        for (const Case& c : cases()) expectCase(s, c);
        EXPECT_FALSE(s.hasKey("missing"));
        EXPECT_EQ(s.getInt("missing", 5), 5);
    }
    SqliteSettingsStore again(file(), log);
    for (const Case& c : cases()) expectCase(again, c);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SqliteSettingsStoreTest, ANewKindReplacesTheOldOneAndDeletesAreKept) {
    {
        SqliteSettingsStore s(file(), log);
        s.setInt("sound_on", 1);
        s.setString("sound_on", "yes");
        s.setInt("keep", 3);
        s.setInt("gone", 4);
        s.deleteKey("gone");
        s.deleteKey("never there");
    }
    {
        SqliteSettingsStore s(file(), log);
        EXPECT_EQ(s.getInt("sound_on", -1), -1);
        EXPECT_EQ(s.getString("sound_on"), "yes");
        EXPECT_EQ(s.getInt("keep"), 3);
        EXPECT_FALSE(s.hasKey("gone"));
        s.deleteAll();
        EXPECT_FALSE(s.hasKey("keep"));
        s.setInt("after", 1);  // the store goes on working after a delete-all
    }
    SqliteSettingsStore s(file(), log);
    EXPECT_FALSE(s.hasKey("keep"));
    EXPECT_FALSE(s.hasKey("sound_on"));
    EXPECT_EQ(s.getInt("after"), 1);
}

// The process dies right after the calls return.
TEST_F(SqliteSettingsStoreTest, AWriteIsOnDiskWhenTheCallReturns) {
    writeAndDie([](SqliteSettingsStore& s) {
        s.setInt("string_life", 4);
        s.setFloat("string_timer", 17.25f);
        s.setString("string_exit_date_time", "12/18/2026 12:00:00");
        s.deleteKey("string_life");
        s.setInt("string_life", 5);
    });
    if (HasFatalFailure()) return;
    SqliteSettingsStore s(file(), log);
    EXPECT_EQ(s.getInt("string_life"), 5);
    EXPECT_EQ(s.getFloat("string_timer"), 17.25f);
    EXPECT_EQ(s.getString("string_exit_date_time"), "12/18/2026 12:00:00");
    EXPECT_TRUE(log.lines().empty());
}

// A batch (a frame of the game) keeps its writes and commits them once when the outermost batch
// ends; reads see them at once, a save() inside waits for the end, and a batch that wrote
// nothing commits nothing.
TEST_F(SqliteSettingsStoreTest, ABatchCommitsItsWritesOnceAtItsEnd) {
    {
        SqliteSettingsStore s(file(), log);
        s.setInt("gone", 1);
        s.setInt("sound_on", 1);
        const std::size_t before = s.commits();
        s.beginBatch();
        s.beginBatch();
        for (const Case& c : cases()) setCase(s, c);
        s.deleteKey("gone");
        s.setInt("sound_on", 1);  // unchanged: nothing to write
        s.save();
        s.endBatch();
        EXPECT_EQ(s.commits(), before) << "an inner batch's end commits nothing";
        for (const Case& c : cases()) expectCase(s, c);
        EXPECT_FALSE(s.hasKey("gone"));
        s.endBatch();
        EXPECT_EQ(s.commits(), before + 1);

        s.beginBatch();
        s.setInt("sound_on", 1);
        s.endBatch();
        EXPECT_EQ(s.commits(), before + 1) << "a batch with nothing new commits nothing";

        s.beginBatch();
        s.deleteAll();
        s.setInt("after", 2);
        s.endBatch();
        EXPECT_EQ(s.commits(), before + 2);
    }
    SqliteSettingsStore s(file(), log);
    EXPECT_EQ(s.getInt("after"), 2);
    for (const Case& c : cases()) EXPECT_FALSE(s.hasKey(c.key)) << c.key;
    EXPECT_FALSE(s.hasKey("sound_on"));
    EXPECT_TRUE(log.lines().empty());
}

// Killed inside a batch: the batch's writes are lost whole, what was committed before it is kept.
TEST_F(SqliteSettingsStoreTest, AKillInsideABatchKeepsWhatWasCommittedBeforeIt) {
    writeAndDie([](SqliteSettingsStore& s) {
        s.setInt("string_life", 4);
        s.beginBatch();
        s.setString("FBUserID", "1234");
        s.endBatch();
        s.beginBatch();
        s.setInt("string_life", 1);
        s.setInt("music_on", 0);
    });
    if (HasFatalFailure()) return;
    SqliteSettingsStore s(file(), log);
    EXPECT_EQ(s.getInt("string_life"), 4);
    EXPECT_EQ(s.getString("FBUserID"), "1234");
    EXPECT_FALSE(s.hasKey("music_on"));
    EXPECT_TRUE(log.lines().empty());
}

// The file is ruined during a batch: its commit moves it aside and writes every value held into
// a fresh one, as a single write does.
TEST_F(SqliteSettingsStoreTest, DamageFoundByABatchLosesNoValue) {
    {
        SqliteSettingsStore s(file(), log);
        s.setInt("music_on", 1);
        test::writeFile(file(), std::string(8192, '\x5A'));
        s.beginBatch();
        s.setInt("sound_on", 0);
        s.setString("FBUserID", "1234");
        s.endBatch();
        EXPECT_TRUE(log.contains("moved aside"));
        EXPECT_TRUE(s.persistent());
    }
    SqliteSettingsStore s(file(), log);
    EXPECT_EQ(s.getInt("music_on"), 1);
    EXPECT_EQ(s.getInt("sound_on", 1), 0);
    EXPECT_EQ(s.getString("FBUserID"), "1234");
}

// A settings file of an earlier version, committed through a rollback journal: its values are
// read, it moves to the log, and values set then survive a kill.
TEST_F(SqliteSettingsStoreTest, AnEarlierVersionsFileKeepsItsValuesAndMovesToTheLog) {
    sqlite3* old = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &old), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(old,
                           "PRAGMA journal_mode=DELETE;"
                           "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
                           "WITHOUT ROWID;"
                           "INSERT INTO settings VALUES ('music_on', 0, 0), ('string_timer', 1, 17.25), "
                           "('FBUserID', 2, '1234');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(old);
    writeAndDie([](SqliteSettingsStore& s) { s.setInt("sound_on", 0); });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(std::filesystem::exists(dir / "settings.db-wal"));
    SqliteSettingsStore s(file(), log);
    EXPECT_EQ(s.getInt("music_on", 1), 0);
    EXPECT_EQ(s.getFloat("string_timer"), 17.25f);
    EXPECT_EQ(s.getString("FBUserID"), "1234");
    EXPECT_EQ(s.getInt("sound_on", 1), 0);
    EXPECT_TRUE(log.lines().empty());
}

// What a killed run can leave of the write-ahead log, or beside it, for the next start.
enum class LogLeft { Whole, TornLastCommit, Garbage, Missing, FileRuined };

std::string logLeftName(const ::testing::TestParamInfo<LogLeft>& info) {
    switch (info.param) {
        case LogLeft::Whole: return "Whole";
        case LogLeft::TornLastCommit: return "TornLastCommit";
        case LogLeft::Garbage: return "Garbage";
        case LogLeft::Missing: return "Missing";
        case LogLeft::FileRuined: return "FileRuined";
    }
    return "Unknown";
}

class KilledRunLogTest : public SqliteSettingsStoreTest, public ::testing::WithParamInterface<LogLeft> {
protected:
    std::filesystem::path wal() const { return dir / "settings.db-wal"; }
};

// Killed after two commits, neither copied into the file yet: the next start reads them from the
// log. A torn end loses the last commit whole and nothing else; a log that is unreadable or gone
// takes its commits with it but is no damage (the file opens as it was before them). A ruined
// file whose pages are all in the log still reads whole; the first write finds it, moves it
// aside with its log (both as they were) and writes every value to a fresh one.
TEST_P(KilledRunLogTest, TheNextStartKeepsEveryWholeCommit) {
    writeAndDie([](SqliteSettingsStore& s) {
        s.setInt("string_life", 4);
        s.beginBatch();
        s.setString("FBUserID", "1234");
        s.setInt("music_on", 0);
        s.endBatch();
    });
    if (HasFatalFailure()) return;
    ASSERT_TRUE(std::filesystem::exists(wal()));
    const auto logSize = std::filesystem::file_size(wal());
    ASSERT_GT(logSize, 4096u) << "the commits are in the log";
    std::string ruined;
    switch (GetParam()) {
        case LogLeft::Whole: break;
        case LogLeft::TornLastCommit: std::filesystem::resize_file(wal(), logSize - 2000); break;
        case LogLeft::Garbage: test::writeFile(wal(), std::string(logSize, '\x5A')); break;
        case LogLeft::Missing: std::filesystem::remove(wal()); break;
        case LogLeft::FileRuined:
            ruined = std::string(std::filesystem::file_size(file()), '\x5A');
            test::writeFile(file(), ruined);
            break;
    }
    const bool ruinedFile = GetParam() == LogLeft::FileRuined;
    const bool second = GetParam() == LogLeft::Whole || ruinedFile;
    const bool first = second || GetParam() == LogLeft::TornLastCommit;
    auto expectKept = [&](const SqliteSettingsStore& s) {
        EXPECT_EQ(s.getInt("string_life"), first ? 4 : 0);
        EXPECT_EQ(s.getString("FBUserID"), second ? "1234" : "");
        EXPECT_EQ(s.getInt("music_on", 1), second ? 0 : 1) << "a commit is kept whole or not at all";
    };
    const std::string logBytes = std::filesystem::exists(wal()) ? test::readFile(wal()) : "";
    {
        SqliteSettingsStore s(file(), log);
        ASSERT_TRUE(s.persistent());
        expectKept(s);
        EXPECT_TRUE(log.lines().empty());
        s.setInt("sound_on", 0);  // the store goes on from there
        EXPECT_EQ(s.movedAside().empty(), !ruinedFile);
        if (ruinedFile && !s.movedAside().empty()) {
            EXPECT_TRUE(log.contains("moved aside"));
            EXPECT_EQ(test::readFile(s.movedAside()), ruined);
            auto asideLog = s.movedAside();
            asideLog += "-wal";
            EXPECT_EQ(test::readFile(asideLog), logBytes) << "the log goes aside with its file, untouched";
        }
    }
    SqliteSettingsStore s(file(), log);
    expectKept(s);
    EXPECT_EQ(s.getInt("sound_on", 1), 0);
}

INSTANTIATE_TEST_SUITE_P(Leftovers, KilledRunLogTest,
                         ::testing::Values(LogLeft::Whole, LogLeft::TornLastCommit, LogLeft::Garbage, LogLeft::Missing,
                                           LogLeft::FileRuined),
                         logLeftName);

// What can be found where the database should be.
enum class Damage { Garbage, BrokenPages, ForeignDatabase, Folder };

std::string damageName(const ::testing::TestParamInfo<Damage>& info) {
    switch (info.param) {
        case Damage::Garbage: return "Garbage";
        case Damage::BrokenPages: return "BrokenPages";
        case Damage::ForeignDatabase: return "ForeignDatabase";
        case Damage::Folder: return "Folder";
    }
    return "Unknown";
}

class DamagedSettingsTest : public SqliteSettingsStoreTest, public ::testing::WithParamInterface<Damage> {
protected:
    void damage() {
        switch (GetParam()) {
            case Damage::Garbage: test::writeFile(file(), "this is not a database, just a text file\n"); break;
            case Damage::BrokenPages: {
                {
                    SqliteSettingsStore s(file(), log);
                    for (int i = 0; i < 400; ++i) s.setString("key" + std::to_string(i), std::string(200, 'x'));
                }
                std::string bytes = test::readFile(file());
                ASSERT_GT(bytes.size(), 16384u);
                for (std::size_t i = 4096; i < 12288; ++i) bytes[i] = static_cast<char>(0xA5);
                test::writeFile(file(), bytes);
                break;
            }
            case Damage::ForeignDatabase: {
                {
                    SqliteSettingsStore s(file(), log);  // a database with a table of another shape
                }
                std::string bytes = test::readFile(file());
                const auto at = bytes.find("CREATE TABLE settings (key TEXT");
                ASSERT_NE(at, std::string::npos);
                bytes.replace(at, 31, "CREATE TABLE settings (kex TEXT");  // same length: a valid file
                test::writeFile(file(), bytes);
                break;
            }
            case Damage::Folder: std::filesystem::create_directory(file()); break;
        }
        original = std::filesystem::is_regular_file(file()) ? test::readFile(file()) : "";
        log.clear();
    }
    std::string original;
};

TEST_P(DamagedSettingsTest, IsMovedAsideAndAFreshStoreIsUsed) {
    damage();
    {
        SqliteSettingsStore s(file(), log);
        ASSERT_TRUE(s.persistent());
        ASSERT_FALSE(s.movedAside().empty());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("moved aside"));
        EXPECT_TRUE(std::filesystem::exists(s.movedAside()));
        if (!original.empty()) {
            EXPECT_EQ(test::readFile(s.movedAside()), original);  // kept, not overwritten
        }
        EXPECT_EQ(s.movedAside().filename().string().rfind("settings.damaged-", 0), 0u);
        s.setInt("music_on", 0);
    }
    log.clear();
    SqliteSettingsStore s(file(), log);
    EXPECT_TRUE(s.movedAside().empty());
    EXPECT_EQ(s.getInt("music_on", 1), 0);
    EXPECT_TRUE(log.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSettingsTest,
                         ::testing::Values(Damage::Garbage, Damage::BrokenPages, Damage::ForeignDatabase,
                                           Damage::Folder),
                         damageName);

// The file is ruined while the game runs: the next write moves it aside and writes every value
// the game holds into a fresh one, so nothing set this run is lost.
TEST_F(SqliteSettingsStoreTest, DamageDuringARunLosesNoValue) {
    {
        SqliteSettingsStore s(file(), log);
        s.setInt("music_on", 1);
        s.setString("FBUserID", "1234");
        test::writeFile(file(), std::string(8192, '\x5A'));
        s.setInt("sound_on", 0);
        EXPECT_TRUE(log.contains("moved aside"));
        EXPECT_TRUE(s.persistent());
    }
    SqliteSettingsStore s(file(), log);
    EXPECT_EQ(s.getInt("music_on"), 1);
    EXPECT_EQ(s.getString("FBUserID"), "1234");
    EXPECT_EQ(s.getInt("sound_on", 1), 0);
}

TEST_F(SqliteSettingsStoreTest, AnUnusableFolderKeepsValuesInMemory) {
    SqliteSettingsStore s(dir / "no" / "such" / "folder" / "settings.db", log);
    EXPECT_FALSE(s.persistent());
    EXPECT_TRUE(log.contains("kept in memory"));
    s.setInt("music_on", 0);
    s.save();
    EXPECT_EQ(s.getInt("music_on", 1), 0);
}

}  // namespace
}  // namespace cc
