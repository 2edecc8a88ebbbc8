// Private files: whole-file round trips, atomic replacement that leaves no temporary files,
// appends in place, failures told to the caller (not logged once per failure), and names that
// would leave the data folder refused.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/DesktopFileStore.h"
#include "platform/local/JsonLineFile.h"
#include "platform/null/CapturedLog.h"
#include "platform/TempFolder.h"

namespace cc {
namespace {

using test::TempFolder;

class DesktopFileStoreTest : public ::testing::Test {
protected:
    TempFolder dir;
    CapturedLog log;
    std::filesystem::path folder() const { return dir / "data"; }
};

TEST_F(DesktopFileStoreTest, WritesReadsRenamesAndRemovesWholeFiles) {
    DesktopFileStore files(folder(), log);  // makes the folder
    static constexpr char raw[] = "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF binary\x0B";
    const std::string bytes(raw, sizeof raw - 1);
    EXPECT_FALSE(files.exists("cookie.dat"));
    EXPECT_FALSE(files.read("cookie.dat").has_value());
    ASSERT_TRUE(files.write("cookie.dat", bytes));
    EXPECT_TRUE(files.exists("cookie.dat"));
    EXPECT_EQ(files.read("cookie.dat"), bytes);
    ASSERT_TRUE(files.write("cookie.dat", "second"));
    EXPECT_EQ(files.read("cookie.dat"), "second");
    ASSERT_TRUE(files.write("empty", ""));
    EXPECT_EQ(files.read("empty"), "");
    EXPECT_EQ(files.list(), (std::vector<std::string>{"cookie.dat", "empty"}));  // no temporary files

    ASSERT_TRUE(files.rename("cookie.dat", "cookie.dat.damaged"));
    EXPECT_FALSE(files.exists("cookie.dat"));
    EXPECT_EQ(files.read("cookie.dat.damaged"), "second");
    EXPECT_FALSE(files.rename("cookie.dat", "x"));
    EXPECT_TRUE(files.remove("empty"));
    EXPECT_FALSE(files.remove("empty"));
    EXPECT_EQ(files.list(), (std::vector<std::string>{"cookie.dat.damaged"}));
    EXPECT_TRUE(log.lines().empty());

    DesktopFileStore reopened(folder(), log);
    EXPECT_EQ(reopened.read("cookie.dat.damaged"), "second");
}

TEST_F(DesktopFileStoreTest, FailedWritesKeepWhatWasThereLeaveNoTemporaryFileAndTellOnlyTheCaller) {
    DesktopFileStore files(folder(), log);
    std::filesystem::create_directory(folder() / "cookie.dat");  // something the new file cannot replace
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(files.write("cookie.dat", "new bytes"));
    EXPECT_EQ(files.lastError(), "Is a directory");
    EXPECT_FALSE(files.rename("missing", "other"));
    EXPECT_EQ(files.lastError(), "no such file");
    EXPECT_TRUE(log.lines().empty());  // the caller says once what a run of failures means
    EXPECT_TRUE(std::filesystem::is_directory(folder() / "cookie.dat"));
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder())) ++entries;
    EXPECT_EQ(entries, 1u);
    EXPECT_TRUE(files.write("other.dat", "fine"));
}

TEST_F(DesktopFileStoreTest, TemporaryFilesOfACrashedRunAreClearedAndNeverListed) {
    std::filesystem::create_directories(folder());
    test::writeFile(folder() / "cookie.dat", "old and whole");
    test::writeFile(folder() / ".cookie.dat.tmp-4242-1", "half writ");
    DesktopFileStore files(folder(), log);
    EXPECT_FALSE(std::filesystem::exists(folder() / ".cookie.dat.tmp-4242-1"));
    EXPECT_EQ(files.read("cookie.dat"), "old and whole");
    EXPECT_EQ(files.list(), std::vector<std::string>{"cookie.dat"});
}

TEST_F(DesktopFileStoreTest, NamesThatLeaveTheFolderAreRefused) {
    DesktopFileStore files(folder(), log);
    test::writeFile(dir / "outside", "secret");
    for (const char* name : {"", ".", "..", "../outside", "a/b", "a\\b", "/etc/passwd", ".x.tmp-1-1"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.write(name, "x"));
        EXPECT_FALSE(files.read(name).has_value());
        EXPECT_FALSE(files.exists(name));
        EXPECT_FALSE(files.remove(name));
        EXPECT_FALSE(files.rename(name, "ok"));
        EXPECT_FALSE(files.append(name, "x"));
    }
    EXPECT_EQ(test::readFile(dir / "outside"), "secret");
    EXPECT_TRUE(files.list().empty());
}

// Logs grow in place: no temporary file, the earlier bytes untouched.
TEST_F(DesktopFileStoreTest, AppendsAddAtTheEndInPlace) {
    DesktopFileStore files(folder(), log);
    ASSERT_TRUE(files.append("analytics.jsonl", "{\"a\":1}\n"));
    ASSERT_TRUE(files.append("analytics.jsonl", "{\"b\":2}\n"));
    EXPECT_EQ(files.read("analytics.jsonl"), "{\"a\":1}\n{\"b\":2}\n");
    EXPECT_EQ(files.list(), std::vector<std::string>{"analytics.jsonl"});
    std::filesystem::create_directory(folder() / "folder.jsonl");
    EXPECT_FALSE(files.append("folder.jsonl", "x\n"));
    EXPECT_EQ(files.lastError(), "Is a directory");
    EXPECT_TRUE(log.lines().empty());
}

// The disk takes only part of an append (here the file-size limit, as a full disk would): the
// part written is cut off again, so the file is as it was and the next line starts clean.
TEST_F(DesktopFileStoreTest, AnAppendTheDiskTakesOnlyPartOfLeavesTheFileAsItWas) {
    const std::string before(90, 'x');
    {
        DesktopFileStore files(folder(), log);
        ASSERT_TRUE(files.write("usage.jsonl", before));
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);  // past the limit write() then fails with EFBIG
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        CapturedLog childLog;
        DesktopFileStore files(folder(), childLog);
        const bool ok = files.append("usage.jsonl", std::string(30, 'y'));
        ::_exit(ok ? 1 : files.lastError().empty() ? 2 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: reported success, 2: no reason given";
    EXPECT_EQ(test::readFile(folder() / "usage.jsonl"), before);
}

// Appends are not synced, so a power cut can leave the last line torn: read back it is left out,
// and the log cuts it off before it adds its next line (else that line would be glued onto it).
TEST_F(DesktopFileStoreTest, ATornLastLineOfALogIsSkippedAndCutOffBeforeTheNextLine) {
    DesktopFileStore files(folder(), log);
    ASSERT_TRUE(files.write("analytics.jsonl", "{\"a\":1}\n{\"b\":"));
    EXPECT_EQ(JsonLineFile::completeLines(*files.read("analytics.jsonl")), std::vector<std::string>{"{\"a\":1}"});
    EXPECT_TRUE(JsonLineFile::completeLines("{\"b\":").empty());
    EXPECT_EQ(JsonLineFile::completeLines("\n{}\n"), (std::vector<std::string>{"", "{}"}));

    JsonLineFile logFile(files, "analytics.jsonl");
    ASSERT_TRUE(logFile.append("{\"c\":3}"));
    EXPECT_EQ(files.read("analytics.jsonl"), "{\"a\":1}\n{\"c\":3}\n");

    ASSERT_TRUE(files.write("torn-only.jsonl", "{\"half"));
    JsonLineFile tornOnly(files, "torn-only.jsonl");
    ASSERT_TRUE(tornOnly.append("{}"));
    EXPECT_EQ(files.read("torn-only.jsonl"), "{}\n");
}

}  // namespace
}  // namespace cc
