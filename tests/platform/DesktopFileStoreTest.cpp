// Private files: whole-file round trips, atomic replacement that leaves no temporary files,
// failures told to the caller (not logged once per failure), and names that would leave the data
// folder refused.

#include <gtest/gtest.h>

#include "platform/desktop/DesktopFileStore.h"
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
    }
    EXPECT_EQ(test::readFile(dir / "outside"), "secret");
    EXPECT_TRUE(files.list().empty());
}

}  // namespace
}  // namespace cc
