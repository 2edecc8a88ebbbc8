#pragma once
// Stored settings in an SQLite database file (settings.db in the app's data folder). Every write
// is its own committed transaction, synced to the disk, so a value set is on disk before the call
// returns and survives a crash, a kill or a power cut. Reads come from a copy kept in memory.
// Commits go to a write-ahead log (settings.db-wal, one sync each) that checkpoints copy into the
// file; where the file system cannot hold the log, to a rollback journal (five syncs each).
//
// Inside a batch (SettingsBatch: the host makes one of each frame) the writes are kept and
// committed in one transaction when the batch ends, with the same syncs; a first start sets
// seven values over its first frames. A crash inside a batch loses only that batch's writes (as
// if it had come a frame earlier); whatever was committed before is kept. save() inside a batch
// waits for its end.
//
// A file that is not a database, is damaged, or holds some other table layout is moved aside
// (renamed "settings.damaged-<date>-<time>.db", its log beside it as it was) with one log line,
// and a fresh database is used.
// A database that is merely busy or on a failing disk is never moved: the values then live in
// memory for this run, a log line says so, and save() tries to write them again.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/Log.h"
#include "platform/SettingsStore.h"

namespace cc {

class SqliteSettingsStore : public SettingsStore {
public:
    SqliteSettingsStore(std::filesystem::path file, Log& log);
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    bool hasKey(std::string_view key) const override;
    int getInt(std::string_view key, int fallback = 0) const override;
    float getFloat(std::string_view key, float fallback = 0) const override;
    std::string getString(std::string_view key, std::string_view fallback = {}) const override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    // Writes again whatever could not be written before (every other write is already durable).
    void save() override;
    void beginBatch() override;
    void endBatch() override;

    // Transactions committed to the file so far (its creation and each write or batch).
    std::size_t commits() const { return commits_; }

    // False while values live in memory only (no usable database this run).
    bool persistent() const;
    const std::filesystem::path& file() const { return file_; }
    // Where a damaged database was moved this run; empty when none was.
    const std::filesystem::path& movedAside() const { return movedAside_; }

private:
    using Value = std::variant<int, float, std::string>;
    struct Db;

    void open();
    bool tryOpen(std::string& why, bool& damaged);
    void moveAside(const std::string& why);
    void store(std::string_view key, Value value);
    bool writeRow(const std::string& key, const Value& value);
    bool eraseRows(const std::string* key);
    // Writes every value not yet on disk in one transaction; false, and none of it written, when
    // that failed.
    bool commitPending();
    // After a failed write: a damaged file is replaced and everything held is written to the fresh
    // one (true); other trouble is logged once and the write waits for save() (false).
    bool recoverFromWriteError(const std::string& what);

    std::filesystem::path file_;
    Log& log_;
    std::unique_ptr<Db> db_;
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, bool, std::less<>> unsaved_;  // key -> true: write, false: delete
    bool unsavedClear_ = false;                          // a delete-all still to be written
    bool troubled_ = false;                              // a failed write was logged; values wait
    int batchDepth_ = 0;
    bool batchPending_ = false;    // the open batch holds writes
    bool saveAtBatchEnd_ = false;  // save() was asked for inside the batch
    std::size_t commits_ = 0;
    std::filesystem::path movedAside_;
};

}  // namespace cc
