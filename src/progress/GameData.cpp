/*
 * Keeps the player's progress in memory and turns changes to it into writes of the progress file.
 * A counter saver sets its field, serialises the whole state, writes it and then passes the number
 * to the cloud. Level results change the records alone, so they reach the file with the next write
 * of the whole state. Writes go through SaveGameData, which first asks keepDamagedAside whether a
 * damaged file still has to be preserved and refuses to write while that fails. Loading comes
 * before the score total is updated, because the total is computed from the loaded records and the
 * opened level.
 */
#include "progress/GameData.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <unordered_set>
#include <utility>

#include "game/Game.h"
#include "online/SocialController.h"
#include "progress/Configure.h"
#include "progress/ProgressFile.h"
#include "progress/Ticks.h"

namespace cc {

// Starting values go in before loading, since a file that is missing or breaks off early leaves
// the unread fields as they are.
GameData::GameData(Game& game) : game_(game) {
    const Configure& c = game.configure();
    playerCoin = c.startPlayerCoin;
    openedLevel = c.startOpenedLevel;
    for (int* stock : {&singleBreaker, &rowBreaker, &columnBreaker, &rainbowBreaker, &ovenBreaker,
                       &beginFiveMoves, &beginRainbow, &beginBombBreaker})
        *stock = c.startBoosterStock;

    // Asked before loading, because the loader may move an unreadable file away. Asking afterwards
    // would make that look like a first start and write the starting values at once.
    const bool found = game.files().exists(Configure::game_data);
    LoadGameData();
    if (!found) normalSave();  // the very first start
    Update_All_Scores();
}

// --- counters ---

void GameData::saveCounter(int& field, int value, std::string_view cloudKey) {
    // The field must change before the save, which serialises the fields. The cloud call follows
    // even when the write failed, as the result of the save is not looked at.
    field = value;
    normalSave();
    game_.social().SendUserBoostDataInGame(cloudKey, std::to_string(value));
}

void GameData::SavePlayerCoin(int coin) { saveCounter(playerCoin, coin, Configure::player_coin); }
void GameData::SaveSingleBreaker(int number) { saveCounter(singleBreaker, number, Configure::single_breaker); }
void GameData::SaveRowBreaker(int number) { saveCounter(rowBreaker, number, Configure::row_breaker); }
void GameData::SaveColumnBreaker(int number) { saveCounter(columnBreaker, number, Configure::column_breaker); }
void GameData::SaveRainbowBreaker(int number) { saveCounter(rainbowBreaker, number, Configure::rainbow_breaker); }
void GameData::SaveOvenBreaker(int number) { saveCounter(ovenBreaker, number, Configure::oven_breaker); }
void GameData::SaveBeginFiveMoves(int number) { saveCounter(beginFiveMoves, number, Configure::begin_five_moves); }
void GameData::SaveBeginRainbow(int number) { saveCounter(beginRainbow, number, Configure::begin_rainbow); }
void GameData::SaveBeginBombBreaker(int number) {
    saveCounter(beginBombBreaker, number, Configure::begin_bomb_breaker);
}

void GameData::SaveOpendedLevel(int level) {
    openedLevel = level;
    normalSave();
}

void GameData::SaveTotalScores(int number) {
    totalLevelsScore = number;
    normalSave();
}

// --- level results ---

const LevelRecord* GameData::findRecord(int level) const {
    // The first match wins, so a second record for the same level has no effect on reads or
    // updates.
    for (const auto& r : levelStatistics)
        if (r.get(Configure::level_number) == level) return &r;
    return nullptr;
}

LevelRecord* GameData::findRecord(int level) {
    // Shares the search with the const overload. This object is not const here, so removing the
    // const that as_const added is well defined.
    return const_cast<LevelRecord*>(std::as_const(*this).findRecord(level));
}

int GameData::GetLevelScore(int level) const {
    const LevelRecord* r = findRecord(level);
    return r ? r->get(Configure::level_score) : 0;
}

int GameData::GetLevelStar(int level) const {
    const LevelRecord* r = findRecord(level);
    return r ? r->get(Configure::level_star) : 0;
}

void GameData::SaveLevelStatistics(int level, int score, int star, int /*parseValue*/) {
    if (LevelRecord* r = findRecord(level)) {
        // Score and stars are compared separately: a stored 500 with 3 stars followed by a result
        // of 700 with 2 stars becomes 700 with 3 stars.
        if (score > r->get(Configure::level_score)) r->set(Configure::level_score, score);
        if (star > r->get(Configure::level_star)) r->set(Configure::level_star, star);
        return;
    }
    levelStatistics.emplace_back(std::vector<LevelRecord::Entry>{
        {std::string(Configure::level_number), level},
        {std::string(Configure::level_score), score},
        {std::string(Configure::level_star), star}});
}

void GameData::SaveLevelStatisticsRemove(int level, int score, int star, int parseValue) {
    if (LevelRecord* r = findRecord(level)) {
        r->set(Configure::level_score, score);
        r->set(Configure::level_star, star);
        // On a record without this key, set appends it last, so the key then follows the others in
        // the file as well.
        r->set(Configure::level_parseStatus, parseValue);
        return;
    }
    levelStatistics.emplace_back(std::vector<LevelRecord::Entry>{
        {std::string(Configure::level_number), level},
        {std::string(Configure::level_score), score},
        {std::string(Configure::level_star), star}});
}

void GameData::Update_All_Scores() {
    // The sum of GetLevelScore over levels 1..openedLevel, taken over the records instead of the
    // levels: the same figure, but a huge opened level read from a file cannot stall the game.
    std::int64_t sum = 0;
    // Counts the first record of a level, the one findRecord would return. With level 3 opened and
    // records 1:100, 2:200, 2:900 and 5:400, the sum is 300.
    std::unordered_set<int> counted;
    for (const auto& r : levelStatistics) {
        const int level = r.get(Configure::level_number);
        if (level < 1 || level > openedLevel || !counted.insert(level).second) continue;
        sum += r.get(Configure::level_score);
    }
    // The sum is kept in 64 bits and capped before the cast, so large scores cannot wrap round to
    // a negative total.
    sum = std::min<std::int64_t>(sum, INT_MAX);
    if (sum > totalLevelsScore) {
        totalLevelsScore = static_cast<int>(sum);
        normalSave();
    }
}

void GameData::ResetData() {
    // Levels past the last one cannot have been played; a damaged file's opened level of a
    // billion must not make a billion records.
    const int last = std::min(openedLevel, game_.configure().maxLevel);
    // A level without a record gets a zero one here, so the list may grow during a reset.
    for (int level = 1; level <= last; ++level) SaveLevelStatisticsRemove(level, 0, 0, 0);
    openedLevel = 1;
    // The text is built last because it takes in the zeroed records and the opened level of 1. A
    // normal save would write the coins and stock still in memory instead of the reset amounts.
    SaveGameData(ResetGameDataValues());
}

// --- writing the file ---

bool GameData::SaveGameData(std::string_view jsonString) {
    FileStore& files = game_.files();
    // Must come before the write, which replaces the file. If the damaged bytes could not be
    // preserved, the || below skips the write altogether.
    const bool asideOk = keepDamagedAside(false);
    if (!asideOk || !files.write(Configure::game_data, progressfile::wrap(jsonString))) {
        if (!writeFailing_) {
            // The store logs nothing itself; this one line speaks for the whole run of failures.
            const std::string why = files.lastError().empty() ? "" : ": " + files.lastError();
            // When the write itself failed, the reason is appended with its leading ": "; in the
            // other message it stands in brackets, so substr(2) drops those two characters.
            game_.log().write(asideOk ? "GameData: could not write \"cookie.dat\" (disk full or data folder not "
                                        "writable" + why + "); the last saved progress is kept and play goes on"
                                      : "GameData: the damaged \"cookie.dat\" could not be kept aside (" +
                                            (why.empty() ? std::string("unknown reason") : why.substr(2)) +
                                            "), so it is not written over; progress stays in memory and play goes on");
        }
        writeFailing_ = true;
        return false;
    }
    if (writeFailing_) game_.log().write("GameData: \"cookie.dat\" is saved again");
    // Clearing the flag lets a later failure be logged again.
    writeFailing_ = false;
    return true;
}

std::string GameData::freeDamagedName() const {
    const ticks::CivilTime t = ticks::toCivil(game_.calendar().nowTicks());
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    const std::string base = std::string(kDamagedPrefix) + stamp;
    std::string name = base;
    // Two damaged files within the same second get different names: the plain stamp first, then
    // the stamp with "-2", "-3" and so on.
    for (int n = 2; game_.files().exists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

bool GameData::keepDamagedAside(bool atLoad) {
    if (!damage_) return true;
    FileStore& files = game_.files();
    std::string kept;
    if (damage_->bytes) {
        // A copy made on an earlier start (killed before its first save) is enough.
        for (const auto& name : files.list())
            if (name.starts_with(kDamagedPrefix) && files.read(name) == damage_->bytes) kept = name;
    }
    if (kept.empty()) {
        const std::string name = freeDamagedName();
        // Readable bytes are copied and the progress file stays in place until the next save. An
        // unreadable file has no bytes to copy, so it is moved.
        const bool ok = damage_->bytes ? files.write(name, *damage_->bytes) : files.rename(Configure::game_data, name);
        if (ok) kept = name;
    }
    const std::string what =
        "GameData: \"cookie.dat\" is damaged (" + damage_->reason + ") and was loaded only up to that point";
    if (kept.empty()) {
        // Later failures are not logged here, because SaveGameData reports them once per run of
        // failures.
        if (atLoad) game_.log().write(what + "; it could not be kept aside, so it is not written over until it is");
        return false;
    }
    game_.log().write(atLoad ? what + "; the file is kept as \"" + kept + "\""
                             : "GameData: the damaged \"cookie.dat\" is now kept as \"" + kept + "\"");
    // Ends the damaged state, so later saves pass the first check at once. After a failure it
    // stays set and the next save tries again.
    damage_.reset();
    return true;
}

}  // namespace cc
