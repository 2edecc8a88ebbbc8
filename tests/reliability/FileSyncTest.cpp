// What the desktop stores flush to the disk, seen by standing in for fsync and fdatasync in this
// test program: a save is durable only when the new file's bytes and then the folder's entry for
// it are synced, a data folder made on the first run only when the folder holding it is, and a
// stored setting only when the settings' log is synced after it is written. A kill cannot show a
// missing flush (the page cache survives it; a power cut does not), so this is checked by
// watching the calls.

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "platform/desktop/DesktopFileStore.h"
#include "platform/desktop/SqliteSettingsStore.h"
#include "platform/null/CapturedLog.h"

namespace {

// The files and folders synced so far, by path. The one piece of process-wide state here: the
// stand-ins below are called by the stores (and SQLite) in place of the C library's.
struct Synced {
    std::mutex mutex;
    std::vector<std::string> paths;
};

Synced& synced() {
    static Synced s;
    return s;
}

}  // namespace

namespace {

void note(int fd) {
    char target[4096];
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target - 1);
    std::lock_guard lock(synced().mutex);
    synced().paths.emplace_back(target, n > 0 ? static_cast<std::size_t>(n) : 0);
}

}  // namespace

extern "C" int fsync(int fd) {
    note(fd);
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int fdatasync(int fd) {
    note(fd);
    return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

namespace cc {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> takeSynced() {
    std::lock_guard lock(synced().mutex);
    return std::exchange(synced().paths, {});
}

bool has(const std::vector<std::string>& paths, const fs::path& p) {
    return std::find(paths.begin(), paths.end(), fs::canonical(p).string()) != paths.end();
}

TEST(FileSync, AFolderMadeOnTheFirstRunIsSyncedIntoEachFolderAboveIt) {
    test::TempFolder temp;
    CapturedLog log;
    takeSynced();
    DesktopFileStore store(temp / "new" / "Cookie Cascade" / "data", log);
    const auto paths = takeSynced();
    EXPECT_TRUE(has(paths, temp / "new" / "Cookie Cascade")) << "the folder holding the data folder";
    EXPECT_TRUE(has(paths, temp / "new"));
    EXPECT_TRUE(has(paths, temp.path())) << "the folder that was there before";

    DesktopFileStore again(temp / "new" / "Cookie Cascade" / "data", log);
    EXPECT_TRUE(takeSynced().empty()) << "a folder that is there already needs no sync";
}

TEST(FileSync, ASaveSyncsTheNewBytesBeforeTheFolderThatNamesThem) {
    test::TempFolder temp;
    CapturedLog log;
    DesktopFileStore store(temp.path(), log);
    takeSynced();
    ASSERT_TRUE(store.write("cookie.dat", "progress"));
    const auto paths = takeSynced();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_NE(fs::path(paths[0]).filename().string().find(".cookie.dat.tmp-"), std::string::npos)
        << "first the temporary file, before it is renamed: " << paths[0];
    EXPECT_EQ(paths[1], fs::canonical(temp.path()).string()) << "then the folder, after the rename";
}

TEST(FileSync, AStoredSettingIsOnDiskWhenItsSetReturns) {
    test::TempFolder temp;
    CapturedLog log;
    takeSynced();
    SqliteSettingsStore store(temp / "settings.db", log);
    // A new database's first page says its commits are in the log; SQLite throws the log of an
    // empty file away, so that page is on disk before any commit counts.
    EXPECT_TRUE(has(takeSynced(), temp / "settings.db"));
    store.setInt("music_on", 1);
    // The first commit of a run makes the log file: the folder that names it is synced too.
    auto paths = takeSynced();
    EXPECT_TRUE(has(paths, temp / "settings.db-wal"));
    EXPECT_TRUE(has(paths, temp.path()));
    store.setInt("music_on", 0);
    // Then a commit is the log's new end, on disk once the log is synced after it.
    paths = takeSynced();
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.back(), fs::canonical(temp / "settings.db-wal").string());
}

}  // namespace
}  // namespace cc
