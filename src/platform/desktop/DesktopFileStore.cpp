/*
 * Keeps files in one folder and replaces them atomically. write() fills a temporary file, syncs
 * it, renames it over the target and then syncs the folder; this order is what makes a crash leave
 * either the old bytes or the new ones. append() instead adds in place and cuts back to the old
 * size on failure. Each call checks its name with validName() before touching the disk, and
 * temporary names are kept out of both the accepted names and list(). Failures of write, append
 * and rename go through failed() into lastError_.
 */
#include "platform/desktop/DesktopFileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace cc {

namespace {

constexpr std::string_view kTempMark = ".tmp-";

// Needs both the leading dot and the mark: ".a.dat.tmp-12-1" is temporary, "a.tmp-1" is an
// ordinary file.
bool isTemp(std::string_view name) { return name.size() > 1 && name[0] == '.' && name.find(kTempMark) != name.npos; }

std::string errnoText() { return std::strerror(errno); }

// Syncing a folder makes its entries durable, that is, which names exist and what they point to.
// An empty path stands for the working folder, as the parent of a relative name like "data" is
// empty.
bool syncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// write() may take only part of the bytes: if it takes 4 of 10, the loop goes on at the fifth with
// 6 left. A signal before anything was written is no failure, so that call is repeated.
bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool DesktopFileStore::validName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
    // The constructor deletes temporary files, so a caller must not be able to store anything
    // under such a name.
    if (isTemp(name)) return false;
    return std::none_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == '\0'; });
}

DesktopFileStore::DesktopFileStore(std::filesystem::path folder, Log& log) : folder_(std::move(folder)), log_(log) {
    std::error_code ec;
    std::filesystem::path existing = folder_;  // the nearest folder that is there already ("": the working one)
    // The parent of a root is the root itself; turning that case into an empty path ends the loop.
    while (!existing.empty() && !std::filesystem::exists(existing, ec))
        existing = existing.parent_path() != existing ? existing.parent_path() : std::filesystem::path();
    // True only when something was created. With only /a there and /a/b/c wanted, existing is /a,
    // and the loop below syncs /a/b, then /a.
    if (std::filesystem::create_directories(folder_, ec)) {
        // A folder made now is there for good only once the folder holding it is synced, up to
        // the one that was there before (else the first saves could vanish with their folder).
        for (std::filesystem::path made = folder_; made != existing && !made.empty(); made = made.parent_path())
            syncDirectory(made.parent_path());
    }
    if (ec) log_.write("Files: cannot make the data folder " + folder_.string() + " (" + ec.message() + ")");
    // With ec given, a folder that cannot be opened yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string n = entry.path().filename().string();
        if (isTemp(n)) std::filesystem::remove(entry.path(), ec);
    }
}

bool DesktopFileStore::exists(std::string_view name) const {
    std::error_code ec;
    return validName(name) && std::filesystem::is_regular_file(pathOf(name), ec);
}

// A missing file gives nullopt without a log line, as that is normal on a first run; other errors
// are logged. An empty file gives an empty string, so callers can tell the two apart. A read that
// breaks off midway returns nothing rather than a part.
std::optional<std::string> DesktopFileStore::read(std::string_view name) const {
    if (!validName(name)) return std::nullopt;
    const int fd = ::open(pathOf(name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) log_.write("Files: cannot read " + std::string(name) + " (" + errnoText() + ")");
        return std::nullopt;
    }
    std::string out;
    char buf[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            log_.write("Files: cannot read " + std::string(name) + " (" + errnoText() + ")");
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

bool DesktopFileStore::write(std::string_view name, std::string_view bytes) {
    if (!validName(name)) {
        // A fault in the caller, not in the disk: worth a line each time.
        log_.write("Files: refused to write \"" + std::string(name) + "\": not a plain file name");
        return failed("not a plain file name");
    }
    // The process id and the counter give each write a name of its own, such as
    // ".cookie.dat.tmp-4711-1", and O_EXCL refuses to reuse an existing file. It must be in the
    // same folder, since rename() cannot cross file systems.
    const std::string tempName =
        "." + std::string(name) + std::string(kTempMark) + std::to_string(::getpid()) + "-" + std::to_string(++counter_);
    const std::filesystem::path temp = folder_ / tempName;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    std::string failure;
    if (fd < 0) {
        failure = errnoText();
    } else {
        // The bytes must be on the disk before the rename; otherwise a crash could leave the final
        // name pointing at an empty or partial file.
        if (!writeAll(fd, bytes) || ::fsync(fd) != 0) failure = errnoText();
        // Some file systems report a write error only at close, so this counts too, but it does
        // not replace an earlier reason.
        if (::close(fd) != 0 && failure.empty()) failure = errnoText();
        if (failure.empty() && ::rename(temp.c_str(), pathOf(name).c_str()) != 0) failure = errnoText();
    }
    if (!failure.empty()) {
        ::unlink(temp.c_str());
        return failed(failure);  // the old file is kept
    }
    // A failing folder sync does not fail the write: the new file is already in place and
    // readable, only its survival of a crash is in doubt.
    syncAfterWrite(name);
    return true;
}

bool DesktopFileStore::append(std::string_view name, std::string_view bytes) {
    if (!validName(name)) {
        log_.write("Files: refused to append to \"" + std::string(name) + "\": not a plain file name");
        return failed("not a plain file name");
    }
    const int fd = ::open(pathOf(name).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return failed(errnoText());
    struct stat before {};
    std::string failure;
    // The size has to be taken before writing, as it is the point to cut back to.
    if (::fstat(fd, &before) != 0) failure = errnoText();
    // A line is small: one write() puts it at the end whole. A short or failed write (a full
    // disk) is cut off again, so the file stays as it was and no half line is left to glue the
    // next one onto.
    else if (!writeAll(fd, bytes)) {
        failure = errnoText();
        if (::ftruncate(fd, before.st_size) != 0) failure += "; the file may end in a part of the new bytes";
    }
    if (::close(fd) != 0 && failure.empty()) failure = errnoText();
    if (!failure.empty()) return failed(failure);
    return true;
}

// Always false, so callers can return it directly. A success does not clear the text, so it is
// meaningful only right after a false from write, append or rename.
bool DesktopFileStore::failed(std::string why) {
    lastError_ = std::move(why);
    return false;
}

// Logs only when the state changes: two failures followed by a success give two lines, one for the
// first failure and one for the recovery.
void DesktopFileStore::syncAfterWrite(std::string_view name) {
    const bool ok = syncFolder();
    if (!ok && !syncFailing_)
        log_.write("Files: wrote " + std::string(name) + " but could not sync the folder (" + errnoText() +
                   "); a crash now may lose the newest files");
    if (ok && syncFailing_) log_.write("Files: the data folder syncs again");
    syncFailing_ = !ok;
}

// False also when there is no such file. It leaves lastError_ alone and ignores the result of the
// folder sync.
bool DesktopFileStore::remove(std::string_view name) {
    if (!validName(name)) return false;
    if (::unlink(pathOf(name).c_str()) != 0) return false;
    syncFolder();
    return true;
}

bool DesktopFileStore::rename(std::string_view from, std::string_view to) {
    if (!validName(from) || !validName(to)) return failed("not a plain file name");
    // exists() accepts regular files only, so a subfolder cannot be renamed through here. An
    // existing target is replaced.
    if (!exists(from)) return failed("no such file");
    if (::rename(pathOf(from).c_str(), pathOf(to).c_str()) != 0) return failed(errnoText());
    syncAfterWrite(to);
    return true;
}

std::vector<std::string> DesktopFileStore::list() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        std::string n = entry.path().filename().string();
        if (entry.is_regular_file(ec) && !isTemp(n)) names.push_back(std::move(n));
    }
    // The system lists entries in no particular order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool DesktopFileStore::syncFolder() const {
    // The rename itself is only durable once the folder's entry list is on disk.
    return syncDirectory(folder_);
}

}  // namespace cc
