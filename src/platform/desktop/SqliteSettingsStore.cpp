#include "platform/desktop/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>

namespace cc {

namespace {

enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };

bool isDamage(int rc) {
    const int primary = rc & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string stamp() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

}  // namespace

struct SqliteSettingsStore::Db {
    sqlite3* handle = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* clear = nullptr;
    int lastError = SQLITE_OK;
    std::string lastMessage;
    bool writeAheadLog = false;  // commits go to settings.db-wal (else the rollback journal)
    // Closing copies the log into the file and removes it. Only a database in use is closed so:
    // a damaged or unusable one keeps its log beside it, untouched, to be moved aside with it.
    bool checkpointOnClose = false;

    ~Db() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(erase);
        sqlite3_finalize(clear);
        if (!handle) return;
        if (!checkpointOnClose) sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close_v2(handle);
    }
    void fail(int rc) {
        lastError = rc;
        lastMessage = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
    }
    bool exec(const char* sql) {
        const int rc = sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) fail(rc);
        return rc == SQLITE_OK;
    }
    bool prepare(const char* sql, sqlite3_stmt*& out) {
        const int rc = sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &out, nullptr);
        if (rc != SQLITE_OK) fail(rc);
        return rc == SQLITE_OK;
    }
    // Runs a prepared statement that returns no rows, then resets it.
    bool run(sqlite3_stmt* st) {
        const int rc = sqlite3_step(st);
        const bool ok = rc == SQLITE_DONE;
        if (!ok) fail(sqlite3_extended_errcode(handle));
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        return ok;
    }
    // Asks for a journal mode ("wal", "delete") and gives the one the database is in afterwards,
    // empty on an error (a file system without the shared memory the log needs stays with the
    // rollback journal).
    std::string journalMode(const char* mode) {
        sqlite3_stmt* st = nullptr;
        if (!prepare((std::string("PRAGMA journal_mode=") + mode).c_str(), st)) return {};
        const int rc = sqlite3_step(st);
        const unsigned char* now = rc == SQLITE_ROW ? sqlite3_column_text(st, 0) : nullptr;
        std::string result = now ? reinterpret_cast<const char*>(now) : "";
        if (rc != SQLITE_ROW) fail(sqlite3_extended_errcode(handle));
        sqlite3_finalize(st);
        return result;
    }
    // Syncs the database file itself through SQLite's own handle of it.
    bool syncFile() {
        sqlite3_file* f = nullptr;
        int rc = sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &f);
        if (rc == SQLITE_OK && (!f || !f->pMethods)) rc = SQLITE_IOERR_FSYNC;
        if (rc == SQLITE_OK) rc = f->pMethods->xSync(f, SQLITE_SYNC_NORMAL);
        if (rc != SQLITE_OK) fail(rc);
        return rc == SQLITE_OK;
    }
    // With a write-ahead log the file is read again only for pages the cache lacks, so a file
    // overwritten under the running game would go unseen until a checkpoint wrote the log's pages
    // over it (and the next start found it broken, the values with it). Before each write its
    // header is read back (no sync): one that is no longer a database's is damage found now,
    // while every value is still held and can be written to a fresh file.
    bool fileStillADatabase() {
        if (!writeAheadLog) return true;  // the rollback journal reads the header at each write
        sqlite3_file* f = nullptr;
        char header[16] = {};
        int rc = sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &f);
        if (rc == SQLITE_OK && f && f->pMethods) rc = f->pMethods->xRead(f, header, sizeof header, 0);
        if (rc == SQLITE_OK && std::memcmp(header, "SQLite format 3", sizeof header) == 0) return true;
        lastError = SQLITE_NOTADB;
        lastMessage = "the file is no longer a database";
        return false;
    }
};

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path file, Log& log) : file_(std::move(file)), log_(log) {
    open();
}

SqliteSettingsStore::~SqliteSettingsStore() {
    if (db_ && batchPending_) commitPending();  // a batch left open: its writes are still wanted
}

bool SqliteSettingsStore::persistent() const { return db_ != nullptr; }

void SqliteSettingsStore::open() {
    std::string why;
    bool damaged = false;
    if (tryOpen(why, damaged)) return;
    if (damaged) {
        moveAside(why);
        if (!movedAside_.empty() && tryOpen(why, damaged)) return;
    }
    log_.write("Settings: cannot use " + file_.string() + " (" + why +
               "); settings are kept in memory for this run");
}

bool SqliteSettingsStore::tryOpen(std::string& why, bool& damaged) {
    damaged = false;
    auto db = std::make_unique<Db>();
    int rc = sqlite3_open_v2(file_.c_str(), &db->handle,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        why = db->handle ? sqlite3_errmsg(db->handle) : sqlite3_errstr(rc);
        std::error_code ec;
        // Something that is not a database file sits where the database belongs (a folder, say).
        damaged = std::filesystem::exists(file_, ec) && !std::filesystem::is_regular_file(file_, ec);
        return false;
    }
    sqlite3_extended_result_codes(db->handle, 1);
    sqlite3_busy_timeout(db->handle, 2000);
    sqlite3_commit_hook(
        db->handle,
        [](void* count) {
            ++*static_cast<std::size_t*>(count);
            return 0;  // let it commit
        },
        &commits_);
    auto failed = [&](bool maybeDamage = true) {
        why = db->lastMessage;
        damaged = maybeDamage && isDamage(db->lastError);
        return false;
    };
    // EXTRA for what goes through a rollback journal (a change of journal, or all of it where the
    // log cannot be used): that commit is the removal of the journal, which is on disk only once
    // the folder is synced after it; without that a power cut can bring the journal back and roll
    // the last value set back.
    if (!db->exec("PRAGMA synchronous=EXTRA")) return failed();

    // Is this our database, whole?
    sqlite3_stmt* st = nullptr;
    if (!db->prepare("PRAGMA quick_check", st)) return failed();
    rc = sqlite3_step(st);
    std::string check = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) : "";
    if (rc != SQLITE_ROW) db->fail(sqlite3_extended_errcode(db->handle));
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return failed();
    if (check != "ok") {
        why = "integrity check: " + check;
        damaged = true;
        return false;
    }
    int tables = 0;
    bool ours = false;
    if (!db->prepare("SELECT name FROM sqlite_master WHERE type = 'table'", st)) return failed();
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        ++tables;
        if (std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "settings") ours = true;
    }
    sqlite3_finalize(st);
    if (tables > 0 && !ours) {
        why = "not a settings database";
        damaged = true;
        return false;
    }
    // Write-ahead log with full sync: a commit appends its pages to settings.db-wal and syncs that
    // one file (the folder too the first time in a run, the log being new), so it is on disk when
    // it returns with one sync instead of the journal's five. Checkpoints (every thousand pages,
    // and when the store closes) copy the log into the file and sync it before the log is reused;
    // a torn end of the log, from a power cut mid-commit, is left out by its checksums.
    //
    // A new file holds no value yet, so moving it to the log and making the table need none of
    // SQLite's syncs (eight on a first start): a power cut before the first commit leaves no
    // file, an empty one or one moved aside as damaged, and nothing set is lost. The file's first
    // page (which says the log is in use) is synced once, as it must be before the log counts:
    // SQLite throws away the log of a file it finds empty. Its entry in the folder is synced by
    // the first commit (the log's is), which also syncs the table's making, in the log before it.
    const bool fresh = !ours;
    if (fresh && !db->exec("PRAGMA synchronous=OFF")) return failed();
    const std::string mode = db->journalMode("wal");
    db->writeAheadLog = mode == "wal";
    if (mode.empty()) return failed();
    if (!db->writeAheadLog && db->journalMode("delete") != "delete") {
        why = "cannot set the journal (" + mode + ")";
        return false;
    }
    if (fresh && db->writeAheadLog && !db->syncFile()) return failed();
    if (fresh && !db->exec("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                           "value) WITHOUT ROWID"))
        return failed();
    if (!db->exec(db->writeAheadLog ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=EXTRA"))
        return failed();

    // Read every value; a table of another shape is not ours either.
    if (!db->prepare("SELECT key, kind, value FROM settings", st)) {
        why = db->lastMessage;
        damaged = true;
        return false;
    }
    std::map<std::string, Value, std::less<>> loaded;
    int skipped = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const int kind = sqlite3_column_int(st, 1);
        const int type = sqlite3_column_type(st, 2);
        std::string key(k, static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
        if (kind == kInt && type == SQLITE_INTEGER) {
            const sqlite3_int64 v = sqlite3_column_int64(st, 2);
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                loaded.insert_or_assign(std::move(key), Value(static_cast<int>(v)));
            else ++skipped;
        } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            loaded.insert_or_assign(std::move(key), Value(static_cast<float>(sqlite3_column_double(st, 2))));
        } else if (kind == kText && type == SQLITE_TEXT) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
            loaded.insert_or_assign(std::move(key),
                                    Value(std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(st, 2)))));
        } else {
            ++skipped;
        }
    }
    if (rc != SQLITE_DONE) db->fail(sqlite3_extended_errcode(db->handle));
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return failed();
    if (skipped > 0)
        log_.write("Settings: " + std::to_string(skipped) + " unreadable value(s) in " + file_.string() + " ignored");

    if (!db->prepare("INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                     db->upsert) ||
        !db->prepare("DELETE FROM settings WHERE key = ?1", db->erase) ||
        !db->prepare("DELETE FROM settings", db->clear))
        return failed();

    db->checkpointOnClose = true;
    db_ = std::move(db);
    // Values of this run that never reached the disk win over what the file holds.
    for (auto& [k, v] : loaded)
        if (!unsaved_.count(k) && !unsavedClear_) values_.try_emplace(k, std::move(v));
    return true;
}

void SqliteSettingsStore::moveAside(const std::string& why) {
    if (db_) db_->checkpointOnClose = false;  // the log goes aside with the file, as it is
    db_.reset();
    const std::filesystem::path dir = file_.parent_path();
    const std::string base = file_.stem().string() + ".damaged-" + stamp();
    std::filesystem::path target;
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        target = dir / (base + (n > 1 ? "-" + std::to_string(n) : "") + ".db");
        if (!std::filesystem::exists(target, ec)) break;
    }
    std::filesystem::rename(file_, target, ec);
    if (ec) {
        log_.write("Settings: " + file_.string() + " is damaged (" + why + ") and could not be moved aside (" +
                   ec.message() + ")");
        movedAside_.clear();
        return;
    }
    // A leftover journal belongs to the damaged file, not to the fresh one.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path side = file_;
        side += suffix;
        if (std::filesystem::exists(side, ec)) {
            std::filesystem::path sideTarget = target;
            sideTarget += suffix;
            std::filesystem::rename(side, sideTarget, ec);
        }
    }
    movedAside_ = target;
    log_.write("Settings: " + file_.string() + " is damaged (" + why + "); moved aside to " + target.string() +
               " and starting with fresh settings");
}

bool SqliteSettingsStore::writeRow(const std::string& key, const Value& value) {
    sqlite3_stmt* st = db_->upsert;
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(st, 2, kInt);
        sqlite3_bind_int(st, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(st, 2, kFloat);
        if (std::isfinite(*f)) sqlite3_bind_double(st, 3, static_cast<double>(*f));
        else sqlite3_bind_double(st, 3, 0.0);  // SQLite keeps no NaN; a broken number reads as 0
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_int(st, 2, kText);
        sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    return db_->run(st);
}

bool SqliteSettingsStore::eraseRows(const std::string* key) {
    if (!key) return db_->run(db_->clear);
    sqlite3_bind_text(db_->erase, 1, key->data(), static_cast<int>(key->size()), SQLITE_TRANSIENT);
    return db_->run(db_->erase);
}

bool SqliteSettingsStore::recoverFromWriteError(const std::string& what) {
    const std::string message = db_->lastMessage;
    if (!isDamage(db_->lastError)) {
        if (!troubled_)  // one line per spell of trouble, not per write
            log_.write("Settings: could not write " + what + " (" + message + "); will retry");
        troubled_ = true;
        return false;
    }
    // Damaged under our feet: start a fresh file and write everything we hold into it.
    moveAside(message);
    std::string why;
    bool damaged = false;
    unsaved_.clear();
    unsavedClear_ = false;
    batchPending_ = false;
    if (movedAside_.empty() || !tryOpen(why, damaged)) {
        log_.write("Settings: no usable database; settings are kept in memory for this run");
        db_.reset();
        unsavedClear_ = true;
        for (const auto& [k, v] : values_) unsaved_[k] = true;
        return true;
    }
    for (const auto& [k, v] : values_)
        if (!writeRow(k, v)) unsaved_[k] = true;
    return true;
}

void SqliteSettingsStore::store(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value && !unsaved_.count(key)) return;  // already on disk
    std::string k(key);
    values_.insert_or_assign(k, value);
    if (batchDepth_ > 0) {
        unsaved_[k] = true;
        batchPending_ = true;
        return;
    }
    if (db_ && db_->fileStillADatabase() && writeRow(k, value)) {
        unsaved_.erase(k);
        if (unsaved_.empty() && !unsavedClear_) troubled_ = false;
        return;
    }
    if (db_ && recoverFromWriteError("\"" + k + "\"")) return;
    unsaved_[k] = true;
}

bool SqliteSettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int SqliteSettingsStore::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    const int* v = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float SqliteSettingsStore::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    const float* v = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string SqliteSettingsStore::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    const std::string* v = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

void SqliteSettingsStore::setInt(std::string_view key, int value) { store(key, Value(value)); }
void SqliteSettingsStore::setFloat(std::string_view key, float value) { store(key, Value(value)); }
void SqliteSettingsStore::setString(std::string_view key, std::string_view value) {
    store(key, Value(std::string(value)));
}

void SqliteSettingsStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end() && !unsaved_.count(key)) return;
    std::string k(key);
    if (it != values_.end()) values_.erase(it);
    if (batchDepth_ > 0) {
        unsaved_[k] = false;
        batchPending_ = true;
        return;
    }
    if (db_ && db_->fileStillADatabase() && eraseRows(&k)) {
        unsaved_.erase(k);
        if (unsaved_.empty() && !unsavedClear_) troubled_ = false;
        return;
    }
    if (db_ && recoverFromWriteError("the removal of \"" + k + "\"")) return;
    unsaved_[k] = false;
}

void SqliteSettingsStore::deleteAll() {
    values_.clear();
    unsaved_.clear();
    unsavedClear_ = false;
    if (batchDepth_ > 0) {
        unsavedClear_ = true;
        batchPending_ = true;
        return;
    }
    if (db_ && db_->fileStillADatabase() && eraseRows(nullptr)) {
        troubled_ = false;
        return;
    }
    if (db_ && recoverFromWriteError("the removal of every value")) return;
    unsavedClear_ = true;
}

void SqliteSettingsStore::save() {
    if (batchDepth_ > 0) {
        saveAtBatchEnd_ = true;
        return;
    }
    if (!db_) {
        std::string why;
        bool damaged = false;
        if (!tryOpen(why, damaged)) return;  // still unusable: the values stay in memory
        log_.write("Settings: " + file_.string() + " is usable again; writing the values kept in memory");
    }
    if (unsaved_.empty() && !unsavedClear_) return;
    if (!commitPending()) recoverFromWriteError("the values kept in memory");
}

void SqliteSettingsStore::beginBatch() { ++batchDepth_; }

void SqliteSettingsStore::endBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    if (saveAtBatchEnd_) {
        saveAtBatchEnd_ = false;
        batchPending_ = false;
        save();
        return;
    }
    if (!batchPending_) return;
    batchPending_ = false;
    if (db_ && !commitPending()) recoverFromWriteError("the values of this frame");
}

bool SqliteSettingsStore::commitPending() {
    if (!db_->fileStillADatabase() || !db_->exec("BEGIN IMMEDIATE")) return false;
    bool ok = true;
    if (unsavedClear_) {
        // Everything held replaces whatever the file has.
        ok = eraseRows(nullptr);
        for (auto it = values_.begin(); ok && it != values_.end(); ++it) ok = writeRow(it->first, it->second);
    } else {
        for (auto it = unsaved_.begin(); ok && it != unsaved_.end(); ++it) {
            if (!it->second) ok = eraseRows(&it->first);
            else if (auto v = values_.find(it->first); v != values_.end()) ok = writeRow(it->first, v->second);
        }
    }
    if (ok) ok = db_->exec("COMMIT");
    if (!ok) {
        // The error that stopped it stays the one reported; the rollback only ends the transaction.
        sqlite3_exec(db_->handle, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    unsaved_.clear();
    unsavedClear_ = false;
    troubled_ = false;
    return true;
}

}  // namespace cc
