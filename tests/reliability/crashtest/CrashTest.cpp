#include "CrashTest.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "CrashChild.h"
#include "DiskState.h"
#include "SaveSchedule.h"

namespace cc::crashtest {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Child {
    pid_t pid = -1;
    int reports = -1;  // read end of the report pipe
};

// What the child said before it died.
struct Reports {
    bool started = false;
    std::uint64_t count = 0;  // operations reported committed
    std::string pending;      // bytes of an unfinished report
    std::string error;
};

// A forked copy of this process (a fresh exec would cost more than the rest of a round): it
// builds its own game on the folder, so it shares nothing with the checker but the code. The
// checker holds no open database or thread when it forks.
Child spawnChild(const fs::path& folder, std::uint64_t resume) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return {};
    std::fflush(nullptr);
    Child c;
    c.pid = ::fork();
    if (c.pid == 0) {
        ::close(fds[0]);
        ::_exit(runChild(folder, resume, fds[1]));
    }
    ::close(fds[1]);
    if (c.pid < 0) ::close(fds[0]);
    else c.reports = fds[0];
    return c;
}

void parse(Reports& r, std::uint64_t resume) {
    while (r.pending.size() >= kReportSize && r.error.empty()) {
        const char tag = r.pending[0];
        std::uint64_t w = 0;
        for (int i = 0; i < 8; ++i) w |= std::uint64_t(static_cast<unsigned char>(r.pending[1 + i])) << (8 * i);
        r.pending.erase(0, kReportSize);
        if (tag == kStarted && !r.started && w == resume) r.started = true;
        else if (tag == kCommitted && r.started && w == resume + r.count + 1) ++r.count;
        else r.error = "out-of-order report '" + std::string(1, tag) + "' " + std::to_string(w);
    }
}

// Reads what is there (waiting up to `timeoutMs`); false at the end of the pipe.
bool readSome(int fd, Reports& r, std::uint64_t resume, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) return true;
    char buf[4096];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) return n < 0 && errno == EINTR;
    r.pending.append(buf, static_cast<std::size_t>(n));
    parse(r, resume);
    return true;
}

bool waitStarted(const Child& c, Reports& r, std::uint64_t resume, std::chrono::seconds limit) {
    const auto until = Clock::now() + limit;
    while (!r.started && r.error.empty() && Clock::now() < until)
        if (!readSome(c.reports, r, resume, 100)) return r.started;
    return r.started;
}

std::string statusText(int status) {
    if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "died of signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

// Threads of this process (0 when it cannot tell).
int threadCount() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    int n = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "Threads: %d", &n) == 1) break;
    std::fclose(f);
    return n;
}

void clearFolder(const fs::path& folder) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) fs::remove_all(e.path(), ec);
}

// What one lane saw; sent whole over a pipe to the process that started the lanes.
struct Stats {
    std::uint64_t kills = 0, earlyKills = 0, committed = 0, tempFiles = 0, hotJournals = 0, newStateFound = 0;
    double startupMicros = 20'000;  // running estimate of the child's start-up time
};

// One lane: its own folder, generator and children, `o.kills` kills in a row.
int runLane(const CrashTestOptions& o, const fs::path& base, Stats& stats) {
    fs::path folder = o.folder;
    bool removeFolder = false;
    if (folder.empty()) {
        std::string pattern = (base / "cc-crashtest-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("crashtest: mkdtemp");
            return 2;
        }
        folder = pattern;
        removeFolder = true;
    }
    fs::create_directories(folder);

    DiskState disk(base);
    std::mt19937_64 rng(o.seed);
    // A fork copies only the thread that makes it: with another thread holding a lock (of the
    // allocator, say), a child could hang for good.
    if (const int threads = threadCount(); threads > 1) {
        std::fprintf(stderr, "crashtest: the checker has %d threads; it forks its children only with one\n", threads);
        return 2;
    }
    SaveModel model;
    std::uint64_t w = 0;  // the operation after which `model` is what the disk holds
    double& startupMicros = stats.startupMicros;

    auto fail = [&](std::uint64_t kill, const std::string& what) {
        std::fprintf(stderr, "crashtest: FAILED at kill %llu of %llu (seed %llu, folder %s, resumed after operation %llu):\n%s\n",
                     static_cast<unsigned long long>(kill + 1), static_cast<unsigned long long>(o.kills),
                     static_cast<unsigned long long>(o.seed), folder.c_str(), static_cast<unsigned long long>(w),
                     what.c_str());
        return 1;
    };

    for (std::uint64_t k = 0; k < o.kills; ++k) {
        if (k % o.freshFolderEvery == 0) {
            clearFolder(folder);
            model = disk.startingState();
            w = 0;
        }
        Child child = spawnChild(folder, w);
        if (child.pid < 0) return fail(k, "could not start the child");
        Reports reports;
        const bool early = o.earlyKillOneIn > 0 && rng() % static_cast<std::uint64_t>(o.earlyKillOneIn) == 0;
        const auto spawned = Clock::now();
        if (early) {
            std::uniform_int_distribution<int> delay(0, static_cast<int>(startupMicros * 1.2));
            std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
        } else {
            if (!waitStarted(child, reports, w, std::chrono::seconds(60))) {
                ::kill(child.pid, SIGKILL);
                int st = 0;
                ::waitpid(child.pid, &st, 0);
                ::close(child.reports);
                return fail(k, "the child did not start (" + statusText(st) + ") " + reports.error);
            }
            const double took = std::chrono::duration<double, std::micro>(Clock::now() - spawned).count();
            startupMicros = 0.9 * startupMicros + 0.1 * took;
            std::uniform_int_distribution<int> delay(0, o.maxDelayMicros);
            std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
        }
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ::waitpid(child.pid, &status, 0);
        while (readSome(child.reports, reports, w, -1)) {
        }
        ::close(child.reports);
        if (!(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
            return fail(k, "the child " + statusText(status) + " before it was killed");
        if (!reports.error.empty() || !reports.pending.empty())
            return fail(k, "the child's reports are broken: " + reports.error);

        // The two states the disk may hold: just before the step in flight, or just after it.
        SaveModel afterStart = model;
        applyStartup(afterStart);
        std::vector<std::pair<std::uint64_t, SaveModel>> candidates;
        if (!reports.started) {
            candidates = {{w, model}, {w, afterStart}};
        } else {
            SaveModel cur = afterStart;
            std::uint64_t i = w;
            while (i < w + reports.count) apply(cur, opAt(++i));
            candidates.emplace_back(i, cur);
            apply(cur, opAt(i + 1));
            candidates.emplace_back(i + 1, cur);
        }

        std::string problem;
        Leftovers left;
        const std::optional<SaveModel> seen = disk.read(folder, problem, left);
        if (!seen) return fail(k, problem);
        const auto match = std::find_if(candidates.rbegin(), candidates.rend(),
                                        [&](const auto& c) { return sameOnDisk(c.second, *seen); });
        if (match == candidates.rend()) {
            std::string what = "the disk holds neither the state before the save in flight nor the one after it\n"
                               "reported: " + std::string(reports.started ? "started" : "not started") + ", " +
                               std::to_string(reports.count) + " operations committed\non disk:\n" + describe(*seen);
            for (const auto& [i, c] : candidates)
                what += "expected after operation " + std::to_string(i) + ":\n" + describe(c);
            return fail(k, what);
        }

        ++stats.kills;
        stats.earlyKills += reports.started ? 0 : 1;
        stats.committed += reports.count;
        stats.tempFiles += static_cast<std::uint64_t>(left.tempFiles);
        stats.hotJournals += left.hotJournal ? 1 : 0;
        if (match == candidates.rbegin() && !sameOnDisk(candidates.front().second, candidates.back().second))
            ++stats.newStateFound;
        if (o.verbose)
            std::printf("kill %llu: %s, %llu committed, disk after operation %llu%s%s\n",
                        static_cast<unsigned long long>(k + 1), reports.started ? "started" : "in start-up",
                        static_cast<unsigned long long>(reports.count), static_cast<unsigned long long>(match->first),
                        left.tempFiles ? ", temporary file left" : "", left.hotJournal ? ", hot journal" : "");
        model = match->second;
        w = match->first;
    }

    if (removeFolder) {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    return 0;
}

}  // namespace

int runCrashTest(const CrashTestOptions& o) {
    // A memory file system by default: a SIGKILL leaves the kernel's page cache as it is, so what
    // a kill can tear is the sequence of writes of a save, and without disk flushes in the way far
    // more kills land inside one (on a disk most land in a flush).
    const fs::path base = fs::is_directory("/dev/shm") && ::access("/dev/shm", W_OK) == 0
                              ? fs::path("/dev/shm")
                              : fs::temp_directory_path();
    const auto began = Clock::now();
    const int lanes = std::max(1, o.lanes);
    // Each lane is a process of its own, forked before any game exists, so that every process that
    // forks children has a single thread.
    std::vector<std::pair<pid_t, int>> running;
    for (int lane = 0; lane < lanes; ++lane) {
        CrashTestOptions mine = o;
        mine.seed = o.seed + static_cast<std::uint64_t>(lane);
        mine.kills = o.kills / static_cast<std::uint64_t>(lanes) +
                     (static_cast<std::uint64_t>(lane) < o.kills % static_cast<std::uint64_t>(lanes) ? 1 : 0);
        if (!o.folder.empty()) mine.folder = o.folder / ("lane-" + std::to_string(lane));
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return 2;
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            Stats stats;
            const int rc = runLane(mine, base, stats);
            if (::write(fds[1], &stats, sizeof stats) != static_cast<ssize_t>(sizeof stats)) ::_exit(2);
            ::_exit(rc);
        }
        ::close(fds[1]);
        if (pid < 0) {
            ::close(fds[0]);
            return 2;
        }
        running.emplace_back(pid, fds[0]);
    }
    Stats total;
    total.startupMicros = 0;
    int rc = 0;
    for (const auto& [pid, fd] : running) {
        Stats s;
        const bool got = ::read(fd, &s, sizeof s) == static_cast<ssize_t>(sizeof s);
        ::close(fd);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            rc = 1;
            continue;
        }
        total.kills += s.kills;
        total.earlyKills += s.earlyKills;
        total.committed += s.committed;
        total.tempFiles += s.tempFiles;
        total.hotJournals += s.hotJournals;
        total.newStateFound += s.newStateFound;
        total.startupMicros += s.startupMicros / lanes;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    if (rc != 0) {
        std::printf("crashtest: FAILED (seed %llu, %d lanes); see above\n", static_cast<unsigned long long>(o.seed),
                    lanes);
        return rc;
    }
    std::printf("crashtest: %llu kills (%llu during start-up), %llu saves committed; the kill caught a write half-done "
                "%llu times (temporary progress file) and %llu times (hot settings journal); the unreported newer state "
                "was on disk %llu times; 0 lost or corrupt saves (seed %llu, %d lanes, %.1f s, child start-up %.1f ms)\n",
                static_cast<unsigned long long>(total.kills), static_cast<unsigned long long>(total.earlyKills),
                static_cast<unsigned long long>(total.committed), static_cast<unsigned long long>(total.tempFiles),
                static_cast<unsigned long long>(total.hotJournals), static_cast<unsigned long long>(total.newStateFound),
                static_cast<unsigned long long>(o.seed), lanes, seconds, total.startupMicros / 1000);
    return 0;
}

}  // namespace cc::crashtest
