#pragma once
// Files in the app's private data folder, by plain file name ("cookie.dat"). A write goes to a
// temporary file in the same folder, is flushed to the disk, renamed over the old file and the
// folder is synced, so after a crash the file holds the old bytes or the new ones, never a mix.
// Names with a path separator or ".." are refused: the game only ever names files in its folder.
// A failed write or rename logs nothing here: it returns false and lastError() says why, and the
// caller decides what to tell (the progress store writes one line for a run of failures).
//
// An append is the exception to the syncing: it adds its bytes at the end in place (one write,
// O_APPEND) and syncs nothing. It serves logs that grow a line at a time (analytics, usage,
// attribution), where a sync per line cost more than the line is worth; a kill loses nothing (the
// page cache keeps it), a power cut may lose the newest lines or leave the last one torn, which
// their reader skips (JsonLineFile::completeLines).

#include <filesystem>

#include "platform/FileStore.h"
#include "platform/Log.h"

namespace cc {

class DesktopFileStore : public FileStore {
public:
    // Makes the folder when missing. Temporary files left by a crash in an earlier run are removed.
    DesktopFileStore(std::filesystem::path folder, Log& log);

    bool exists(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name) const override;
    bool write(std::string_view name, std::string_view bytes) override;
    bool append(std::string_view name, std::string_view bytes) override;
    bool remove(std::string_view name) override;
    bool rename(std::string_view from, std::string_view to) override;
    std::vector<std::string> list() const override;
    std::string lastError() const override { return lastError_; }

    const std::filesystem::path& folder() const { return folder_; }
    // True for a plain file name this store accepts.
    static bool validName(std::string_view name);

private:
    bool syncFolder() const;
    bool failed(std::string why);
    void syncAfterWrite(std::string_view name);
    std::filesystem::path pathOf(std::string_view name) const { return folder_ / std::string(name); }

    std::filesystem::path folder_;
    Log& log_;
    unsigned counter_ = 0;
    std::string lastError_;
    bool syncFailing_ = false;  // a failing folder sync is logged once, not at every write
};

}  // namespace cc
