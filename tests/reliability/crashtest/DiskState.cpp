/*
 * Turns the files a killed run left behind into a SaveModel to compare with the expected one, or
 * into a problem text when they do not load cleanly. read() first judges the folder by its file
 * names, then loads the progress bytes through a probe game, then opens a copy of the database in
 * a scratch directory. The probe and the scratch directory serve one read after another, so each
 * read clears the previous one's files before loading.
 */
#include "DiskState.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>

#include "game/Game.h"
#include "platform/desktop/SqliteSettingsStore.h"
#include "progress/Configure.h"
#include "progress/GameData.h"

namespace cc::crashtest {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kProgress = "cookie.dat";
constexpr std::string_view kTempPrefix = ".cookie.dat.tmp-";  // DesktopFileStore's temporary names
constexpr std::string_view kDatabase = "settings.db";

// An existing but empty file gives an empty string, which still has to pass the loader; a file
// that cannot be opened gives nullopt and counts as absent.
std::optional<std::string> slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

DiskState::DiskState(const fs::path& scratchBase) {
    probe_ = std::make_unique<Game>(makeNullPlatform(&parts_));
    std::string pattern = (scratchBase / "cc-crashtest-read-XXXXXX").string();
    if (::mkdtemp(pattern.data())) scratch_ = pattern;
}

DiskState::~DiskState() {
    std::error_code ec;
    if (!scratch_.empty()) fs::remove_all(scratch_, ec);
}

SaveModel DiskState::startingState() const {
    const Configure& c = probe_->configure();
    return emptyFolder(c.startPlayerCoin, c.startOpenedLevel, c.startBoosterStock);
}

std::optional<SaveModel> DiskState::read(const fs::path& folder, std::string& problem, Leftovers& left) {
    left = {};
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (name.starts_with(kTempPrefix)) ++left.tempFiles;
        if (name == std::string(kDatabase) + "-journal") left.hotJournal = true;
        // Such a file fails the read even if the current files load well, since it means an
        // earlier start found damage.
        if (name.starts_with(GameData::kDamagedPrefix) || name.starts_with("settings.damaged-")) {
            problem = "a damaged file was kept aside: " + name;
            return std::nullopt;
        }
    }
    if (ec) {
        problem = "cannot list " + folder.string() + ": " + ec.message();
        return std::nullopt;
    }
    // Each start removes the temporary files of earlier kills, so at most the one of the write
    // in flight may be there.
    if (left.tempFiles > 1) {
        problem = std::to_string(left.tempFiles) + " temporary progress files left behind";
        return std::nullopt;
    }

    SaveModel m;
    // Without the file, fileExists stays false and the progress fields keep their defaults, which
    // sameOnDisk then ignores.
    if (const auto bytes = slurp(folder / std::string(kProgress))) {
        m.fileExists = true;
        if (!readProgress(*bytes, m, problem)) return std::nullopt;
    }
    if (!readSettings(folder, m, problem)) return std::nullopt;
    return m;
}

// Makes the bytes the only file in the probe's memory store and runs the game's own loader on
// them. Success needs a loaded result, an empty log and still exactly one file: a loader that adds
// or drops a file did not take the bytes as they were. Records are appended, so m must arrive
// without any.
bool DiskState::readProgress(const std::string& bytes, SaveModel& m, std::string& problem) {
    MemoryFileStore& files = *parts_.files;
    for (const auto& n : files.list()) files.remove(n);
    parts_.log->clear();
    files.write(kProgress, bytes);
    GameData& data = probe_->gameData();
    const bool loaded = data.LoadGameData().has_value();
    const auto lines = parts_.log->lines();
    const auto names = files.list();
    for (const auto& n : names) files.remove(n);
    if (!loaded || !lines.empty() || names.size() != 1) {
        problem = "cookie.dat (" + std::to_string(bytes.size()) + " bytes) does not load cleanly: " +
                  (lines.empty() ? std::string("no text in its wrapper") : lines.front());
        return false;
    }
    m.coins = data.GetPlayerCoin();
    m.openedLevel = data.GetOpendedLevel();
    m.totalScore = data.GetTotalScores();
    m.boosters = {data.GetSingleBreaker(),  data.GetRowBreaker(),     data.GetColumnBreaker(),
                  data.GetRainbowBreaker(), data.GetOvenBreaker(),    data.GetBeginFiveMoves(),
                  data.GetBeginRainbow(),   data.GetBeginBombBreaker()};
    for (const auto& r : data.levelRecords()) m.records.push_back(r.entries());
    return true;
}

bool DiskState::readSettings(const fs::path& folder, SaveModel& m, std::string& problem) {
    std::error_code ec;
    const fs::path db = scratch_ / std::string(kDatabase);
    // Old copies go even when the folder has no such file now: a journal from an earlier kill,
    // left beside a newer database, could be rolled back into it. The names are kept because
    // SQLite finds a journal by its database's name.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const std::string name = std::string(kDatabase) + suffix;
        fs::remove(scratch_ / name, ec);
        if (fs::exists(folder / name, ec)) fs::copy_file(folder / name, scratch_ / name, ec);
        if (ec) {
            problem = "cannot copy " + name + ": " + ec.message();
            return false;
        }
    }
    CapturedLog log;
    {
        SqliteSettingsStore s(db, log);
        if (!s.persistent() || !s.movedAside().empty() || !log.lines().empty()) {
            problem = "the settings database does not open cleanly: " +
                      (log.lines().empty() ? std::string("not persistent") : log.lines().front());
            return false;
        }
        // A missing key leaves the optional empty, so a removed setting differs from a stored one.
        // The fallbacks here and below are values opAt never produces (its integers run from 0 to
        // INT_MAX - 1), so getting one back is taken as a value of the wrong kind.
        if (s.hasKey(kStepKey)) {
            const int v = s.getInt(kStepKey, INT_MIN);
            if (v == INT_MIN) problem = std::string(kStepKey) + " is not an integer";
            m.step = v;
        }
        if (s.hasKey(kTimerKey)) {
            const float v = s.getFloat(kTimerKey, std::numeric_limits<float>::quiet_NaN());
            if (std::isnan(v)) problem = std::string(kTimerKey) + " is not a number";
            m.timer = v;
        }
        if (s.hasKey(kNoteKey)) {
            const std::string wrongKind = "\x01 not a text";
            m.note = s.getString(kNoteKey, wrongKind);
            if (*m.note == wrongKind) problem = std::string(kNoteKey) + " is not a text";
        }
    }
    return problem.empty();
}

}  // namespace cc::crashtest
