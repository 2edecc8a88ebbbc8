// Saving onto a real data folder that fails: a full disk (a file-size limit on this process) and
// a folder that cannot be written. The last good save stays byte for byte, one line says why,
// play goes on, and the next save once the fault is gone holds everything played meanwhile.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "platform/desktop/DesktopFileStore.h"
#include "platform/null/NullPlatform.h"
#include "progress/GameData.h"
#include "progress/ProgressFile.h"
#include "support/TestGame.h"

namespace cc {
namespace {

using test::TempFolder;

struct DesktopGame {
    NullPlatformParts parts;
    std::unique_ptr<Game> game;
};

DesktopGame startOn(const std::filesystem::path& folder) {
    DesktopGame g;
    Platform p = makeNullPlatform(&g.parts);
    p.files = std::make_unique<DesktopFileStore>(folder, *g.parts.log);
    g.parts.files = nullptr;  // the memory store is gone
    EngineOptions options;
    options.resources = test::sourceResources();
    g.game = std::make_unique<Game>(std::move(p), std::move(options));
    return g;
}

int linesWith(const CapturedLog& log, std::string_view part) {
    int n = 0;
    for (const auto& l : log.lines()) n += l.find(part) != std::string::npos;
    return n;
}

// A full disk: writes past a few bytes fail (EFBIG) until the guard goes.
class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);  // fail the write instead of ending the process
        rlimit small = old_;
        small.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

// A folder nothing can be written into: read-only, and immutable as well for a user (root) whom
// permissions do not stop. Inactive when neither takes hold on this machine.
class UnwritableFolder {
public:
    explicit UnwritableFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        ::chmod(folder_.c_str(), 0555);
        if (!writable()) return;
        fd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            immutable_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~UnwritableFolder() {
        if (immutable_) {
            int flags = 0;
            ::ioctl(fd_, FS_IOC_GETFLAGS, &flags);
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        if (fd_ >= 0) ::close(fd_);
        ::chmod(folder_.c_str(), 0755);
    }
    bool active() const { return !writable(); }

private:
    bool writable() const {
        const auto probe = folder_ / "probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) return false;
        ::close(fd);
        ::unlink(probe.c_str());
        return true;
    }
    std::filesystem::path folder_;
    int fd_ = -1;
    bool immutable_ = false;
};

// A game on a real data folder with one good save made; plays through a fault and after it.
class ProgressFaultInjectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_ = startOn(folder_.path());
        g_.game->gameData().SavePlayerCoin(500);
        lastGood_ = test::readFile(folder_ / "cookie.dat");
        ASSERT_NE(progressfile::unwrap(lastGood_), std::nullopt);
    }

    // Saves of every kind while the fault lasts, and frames running on. What the folder holds is
    // noted here and checked once the fault is gone (test output may go to a file meanwhile).
    void playDuringTheFault() {
        GameData& d = g_.game->gameData();
        d.SavePlayerCoin(600);
        d.SaveRowBreaker(9);
        d.SaveLevelStatistics(1, 1000, 2, 0);
        d.SaveOpendedLevel(2);
        for (int i = 0; i < 10; ++i) g_.game->frame(test::kFrame);
        fileDuringFault_ = test::readFile(folder_ / "cookie.dat");
        for (const auto& e : std::filesystem::directory_iterator(folder_.path()))
            namesDuringFault_.push_back(e.path().filename().string());
    }

    void expectNothingLost() {
        EXPECT_EQ(fileDuringFault_, lastGood_);
        EXPECT_EQ(namesDuringFault_, std::vector<std::string>{"cookie.dat"});  // no temporary file left
        EXPECT_EQ(linesWith(*g_.parts.log, "GameData: could not write \"cookie.dat\""), 1);
        EXPECT_EQ(linesWith(*g_.parts.log, "cookie.dat"), 1);  // the store adds no line of its own
        GameData& d = g_.game->gameData();
        EXPECT_EQ(d.GetPlayerCoin(), 600);

        d.SaveBeginRainbow(4);  // the fault is gone: everything played meanwhile is saved
        EXPECT_EQ(linesWith(*g_.parts.log, "GameData: \"cookie.dat\" is saved again"), 1);
        DesktopGame next = startOn(folder_.path());
        GameData& n = next.game->gameData();
        EXPECT_EQ(n.GetPlayerCoin(), 600);
        EXPECT_EQ(n.GetRowBreaker(), 9);
        EXPECT_EQ(n.GetOpendedLevel(), 2);
        EXPECT_EQ(n.GetLevelScore(1), 1000);
        EXPECT_EQ(n.GetBeginRainbow(), 4);
    }

    TempFolder folder_;
    DesktopGame g_;
    std::string lastGood_;
    std::string fileDuringFault_;
    std::vector<std::string> namesDuringFault_;
};

TEST_F(ProgressFaultInjectionTest, AFullDiskKeepsTheLastGoodSave) {
    {
        FullDisk fault;
        playDuringTheFault();
    }
    expectNothingLost();
}

TEST_F(ProgressFaultInjectionTest, AnUnwritableFolderKeepsTheLastGoodSave) {
    {
        UnwritableFolder fault(folder_.path());
        if (!fault.active()) GTEST_SKIP() << "every folder can be written on this machine";
        playDuringTheFault();
    }
    expectNothingLost();
}

}  // namespace
}  // namespace cc
