// The progress file's text: the normal save, the reset write, and reading it back. Member order
// and the compact form are part of the file format, hence the order-keeping JSON type.

#include <charconv>
#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

#include "game/Game.h"
#include "progress/Configure.h"
#include "progress/GameData.h"
#include "progress/ProgressFile.h"

namespace cc {

namespace {

using Json = nlohmann::ordered_json;

// Reset amounts are fixed here and do not follow the configured starting values used on a first
// start.
constexpr int kResetCoins = 50;
constexpr int kResetBoosterStock = 2;

// Assigning to a new key appends it, so the order of the put calls is the order of members in the
// file.
void put(Json& j, std::string_view key, int value) { j[std::string(key)] = value; }

// An empty list gives [] rather than null, which matters because the loader insists on an array.
Json records(const std::vector<LevelRecord>& list) {
    Json out = Json::array();
    for (const auto& r : list) {
        Json o = Json::object();
        for (const auto& [k, v] : r.entries()) o[k] = v;
        out.push_back(std::move(o));
    }
    return out;
}

std::optional<int> parseInt32(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    // from_chars accepts a minus but no plus, so one plus is dropped if a digit follows. "+12"
    // gives 12, while "+-5" keeps its plus and is refused.
    if (s.size() > 1 && s.front() == '+' && s[1] >= '0' && s[1] <= '9') s.remove_prefix(1);
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Parsing must use up the whole text: "12x" stops at the x and is refused, and "3000000000"
    // fails with a range error.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// A stored number is read as its text parsed as a 32-bit integer: 7, "7" and 7.0 are all 7;
// 7.5, true, null, 3000000000 and "seven" are not integers.
std::optional<int> toInt32(const Json& v) {
    // Tested first because is_number_integer is also true for unsigned values. Read as signed,
    // 18446744073709551615 would turn into -1 and pass the range check.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        return u <= INT_MAX ? std::optional<int>(static_cast<int>(u)) : std::nullopt;
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        return i >= INT_MIN && i <= INT_MAX ? std::optional<int>(static_cast<int>(i)) : std::nullopt;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The range is checked before the cast, since converting a double outside the range of int
        // is undefined. NaN and infinities are refused too.
        if (!std::isfinite(d) || d != std::trunc(d) || d < INT_MIN || d > INT_MAX) return std::nullopt;
        return static_cast<int>(d);
    }
    if (v.is_string()) return parseInt32(v.get_ref<const std::string&>());
    return std::nullopt;
}

std::string quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

}  // namespace

// Serialises the fields as they are now, so a caller has to update them first. The records come
// before the total here.
std::string GameData::PrepareGameData() {
    if (openedLevel == 0) openedLevel = 1;
    Json j = Json::object();
    put(j, Configure::player_coin, playerCoin);
    put(j, Configure::opened_level, openedLevel);
    put(j, Configure::single_breaker, singleBreaker);
    put(j, Configure::row_breaker, rowBreaker);
    put(j, Configure::column_breaker, columnBreaker);
    put(j, Configure::rainbow_breaker, rainbowBreaker);
    put(j, Configure::oven_breaker, ovenBreaker);
    put(j, Configure::begin_five_moves, beginFiveMoves);
    put(j, Configure::begin_rainbow, beginRainbow);
    put(j, Configure::begin_bomb_breaker, beginBombBreaker);
    j[std::string(Configure::level_statistics)] = records(levelStatistics);
    put(j, Configure::total_level_score, totalLevelsScore);
    return j.dump();
}

// Here the total comes before the records, the reverse of a normal save; the loader finds members
// by key, so both orders load. As the fields stay untouched, a counter saved before a reload would
// write the old coins and stock back over the reset.
std::string GameData::ResetGameDataValues() {
    if (openedLevel == 0) openedLevel = 1;
    Json j = Json::object();
    put(j, Configure::player_coin, kResetCoins);
    put(j, Configure::opened_level, openedLevel);
    for (std::string_view key : {Configure::single_breaker, Configure::row_breaker, Configure::column_breaker,
                                 Configure::rainbow_breaker, Configure::oven_breaker, Configure::begin_five_moves,
                                 Configure::begin_rainbow, Configure::begin_bomb_breaker})
        put(j, key, kResetBoosterStock);
    put(j, Configure::total_level_score, 0);
    j[std::string(Configure::level_statistics)] = records(levelStatistics);
    return j.dump();
}

void GameData::damaged(std::string reason, std::optional<std::string> bytes) {
    // Stored before the call below, which works on damage_. If keeping the file aside fails, the
    // bytes stay here for the next save to try again.
    damage_ = Damage{std::move(reason), std::move(bytes)};
    keepDamagedAside(true);
}

// Checks from the outside in: file, wrapper, JSON object, counters, total, records. Each damage
// report ends the loading on the spot, because it moves the bytes away; the returned text may
// therefore belong to a file that was applied in part or not at all.
std::optional<std::string> GameData::LoadGameData() {
    FileStore& files = game_.files();
    if (!files.exists(Configure::game_data)) return std::nullopt;
    std::optional<std::string> bytes = files.read(Configure::game_data);
    if (!bytes) {
        damaged("it could not be read", std::nullopt);
        return std::nullopt;
    }
    std::optional<std::string> text = progressfile::unwrap(*bytes);
    if (!text) {
        damaged("not in the progress file's binary wrapper", std::move(bytes));
        return std::nullopt;
    }
    // The false argument turns off exceptions, so a syntax error comes back as a discarded value,
    // tested below.
    const Json doc = Json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        damaged("not a JSON object", std::move(bytes));
        return text;
    }

    // Members in reading order; loading stops at the first one missing or not an integer, so the
    // fields before it hold the file's values and the others keep theirs.
    struct Counter {
        std::string_view key;
        int* field;
    };
    const Counter counters[] = {
        {Configure::player_coin, &playerCoin},         {Configure::opened_level, &openedLevel},
        {Configure::single_breaker, &singleBreaker},   {Configure::row_breaker, &rowBreaker},
        {Configure::column_breaker, &columnBreaker},   {Configure::rainbow_breaker, &rainbowBreaker},
        {Configure::oven_breaker, &ovenBreaker},       {Configure::begin_five_moves, &beginFiveMoves},
        {Configure::begin_rainbow, &beginRainbow},     {Configure::begin_bomb_breaker, &beginBombBreaker},
    };
    // Values are stored as they are read and not rolled back. If the row breaker entry is missing,
    // coins, opened level and single breaker come from the file, while the remaining counters, the
    // total and the records keep what they had.
    for (const auto& c : counters) {
        const auto it = doc.find(std::string(c.key));
        if (it == doc.end()) {
            damaged(quoted(c.key) + " is missing", std::move(bytes));
            return text;
        }
        const std::optional<int> v = toInt32(*it);
        if (!v) {
            damaged(quoted(c.key) + " is not an integer", std::move(bytes));
            return text;
        }
        *c.field = (c.field == &openedLevel && *v < 2) ? 1 : *v;  // an opened level is at least 1
    }

    // The total is optional (absent: the field keeps its value). A bad one does not stop the
    // loading: it is recomputed from the records, which are worth more to the player.
    std::string badTotal;
    // A bad total is only noted here, because reporting it would give up the bytes while the
    // records can still fail. If the list is bad as well, the list's reason is the one reported.
    if (const auto it = doc.find(std::string(Configure::total_level_score)); it != doc.end()) {
        if (const std::optional<int> v = toInt32(*it))
            totalLevelsScore = *v;
        else
            badTotal = quoted(Configure::total_level_score) + " is not an integer";
    }

    const auto list = doc.find(std::string(Configure::level_statistics));
    if (list == doc.end()) {
        damaged(quoted(Configure::level_statistics) + " is missing", std::move(bytes));
        return text;
    }
    const std::string badList = quoted(Configure::level_statistics) + " is not a list of records of integers";
    if (!list->is_array()) {
        damaged(badList, std::move(bytes));
        return text;
    }
    // Records are gathered in a local list and moved into place at the end, so one bad record
    // leaves the earlier list whole instead of half replaced.
    std::vector<LevelRecord> loaded;
    loaded.reserve(list->size());
    for (const auto& rec : *list) {
        if (!rec.is_object()) {
            damaged(badList, std::move(bytes));
            return text;
        }
        std::vector<LevelRecord::Entry> entries;
        // Members are taken in file order and unknown keys are kept, so the next save writes them
        // back in the same places. One value that is not an integer rejects the whole list.
        for (auto m = rec.begin(); m != rec.end(); ++m) {
            const std::optional<int> v = toInt32(m.value());
            if (!v) {
                damaged(badList, std::move(bytes));
                return text;
            }
            entries.emplace_back(m.key(), *v);
        }
        loaded.emplace_back(std::move(entries));
    }
    levelStatistics = std::move(loaded);
    // Reported after the records are in place. The constructor's score update can then raise the
    // total from them.
    if (!badTotal.empty()) damaged(badTotal, std::move(bytes));
    return text;
}

}  // namespace cc
