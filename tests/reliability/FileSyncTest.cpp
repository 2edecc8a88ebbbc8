// What the desktop file store flushes to the disk, seen by standing in for fsync in this test
// program: a save is durable only when the new file's bytes and then the folder's entry for it
// are synced, and a data folder made on the first run only when the folder holding it is. A kill
// cannot show a missing flush (the page cache survives it; a power cut does not), so this is
// checked by watching the calls.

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
#include "platform/null/CapturedLog.h"

namespace {

// The files and folders synced so far, by path. The one piece of process-wide state here: the
// stand-in below is called by the store in place of the C library's fsync.
struct Synced {
    std::mutex mutex;
    std::vector<std::string> paths;
};

Synced& synced() {
    static Synced s;
    return s;
}

}  // namespace

extern "C" int fsync(int fd) {
    char target[4096];
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target - 1);
    {
        std::lock_guard lock(synced().mutex);
        synced().paths.emplace_back(target, n > 0 ? static_cast<std::size_t>(n) : 0);
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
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

}  // namespace
}  // namespace cc
