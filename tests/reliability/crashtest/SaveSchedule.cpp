/*
 * Works out from an operation number alone what a save changes, and applies it to a plain
 * in-memory model. A caller begins with emptyFolder, calls applyStartup for each start of the
 * game, then apply(opAt(w)) for rising w, and compares the outcome with the disk through
 * sameOnDisk. No state is kept between calls, so a run can resume anywhere in the plan.
 */
#include "SaveSchedule.h"

#include <algorithm>
#include <climits>
#include <set>
#include <sstream>

namespace cc::crashtest {

namespace {

constexpr int kLevels = 60;  // level results cycle over this many levels, so records get rewritten

std::vector<std::pair<std::string, int>>* findRecord(SaveModel& m, int level) {
    for (auto& r : m.records)
        for (const auto& [k, v] : r)
            if (k == "level_number" && v == level) return &r;
    return nullptr;
}

// Appends the key with 0 when it is absent, which can end earlier references into the record.
// Records made by apply hold all three keys, so its two lookups do not append.
int& entry(std::vector<std::pair<std::string, int>>& record, const std::string& key) {
    for (auto& [k, v] : record)
        if (k == key) return v;
    return record.emplace_back(key, 0).second;
}

}  // namespace

SaveOp opAt(std::uint64_t w) {
    SaveOp op;
    // Eight operations make a round and w % 8 picks the kind: w = 13 is round 1, case 5. The
    // modulus keeps round, and round * 7 below, within int.
    const auto round = static_cast<int>((w / 8) % 1'000'000);
    switch (w % 8) {
        case 0:
            op.kind = SaveOp::Kind::Coins;
            op.value = static_cast<int>(w % 1'000'003);
            break;
        case 1:
        case 6:
            op.kind = SaveOp::Kind::LevelResult;
            // w = 9 is round 1, so the level is 1 + (7 + 1) % 60 = 9, with 2 stars; w = 14 gives
            // level 14.
            op.level = 1 + (round * 7 + static_cast<int>(w % 8)) % kLevels;
            op.value = static_cast<int>(w % 2'000'000'000);  // rises with w: a new best every time
            op.star = 1 + round % 3;
            break;
        case 2:
            op.kind = SaveOp::Kind::SettingInt;
            op.value = static_cast<int>(w % INT_MAX);
            break;
        case 3:
            op.kind = SaveOp::Kind::OpenedLevel;
            op.value = 1 + round % 120;
            break;
        case 4:
            op.kind = SaveOp::Kind::Booster;
            op.level = round % 8;
            op.value = static_cast<int>(w % 50);
            break;
        case 5:
            // w = 5, 13 and 21 write the text, 29 removes it and 37 writes it again, so both
            // setting and removing happen with and without a prior change of length.
            if (round % 4 == 3) {
                op.kind = SaveOp::Kind::SettingRemove;
            } else {
                // Lengths up to a few pages, so some writes span several database pages.
                op.kind = SaveOp::Kind::SettingText;
                op.text = "step " + std::to_string(w) + " " +
                          std::string((w * 7919) % 6000, static_cast<char>('a' + w % 26));
            }
            break;
        default:
            op.kind = SaveOp::Kind::SettingFloat;
            op.number = static_cast<float>(w % 100'000) * 0.25f;  // exact in single precision
            break;
    }
    return op;
}

SaveModel emptyFolder(int startCoins, int startOpenedLevel, int startBoosterStock) {
    SaveModel m;
    m.coins = startCoins;
    m.openedLevel = std::max(startOpenedLevel, 1);
    m.boosters.fill(startBoosterStock);
    return m;
}

// A level result keeps the better score and the better stars separately, so the two may come from
// different plays. totalScore is left alone here; applyStartup raises it.
void apply(SaveModel& m, const SaveOp& op) {
    switch (op.kind) {
        case SaveOp::Kind::Coins: m.coins = op.value; break;
        case SaveOp::Kind::OpenedLevel: m.openedLevel = op.value; break;
        case SaveOp::Kind::Booster: m.boosters[static_cast<std::size_t>(op.level)] = op.value; break;
        case SaveOp::Kind::LevelResult:
            if (auto* r = findRecord(m, op.level)) {
                int& score = entry(*r, "level_score");
                int& star = entry(*r, "level_star");
                score = std::max(score, op.value);
                star = std::max(star, op.star);
            } else {
                m.records.push_back({{"level_number", op.level}, {"level_score", op.value}, {"level_star", op.star}});
            }
            break;
        case SaveOp::Kind::SettingInt: m.step = op.value; break;
        case SaveOp::Kind::SettingFloat: m.timer = op.number; break;
        case SaveOp::Kind::SettingText: m.note = op.text; break;
        case SaveOp::Kind::SettingRemove: m.note.reset(); break;
    }
}

// Exact comparison suits the timer because the plan's values are multiples of 0.25 below 25,000.
bool sameOnDisk(const SaveModel& a, const SaveModel& b) {
    if (a.fileExists != b.fileExists || a.step != b.step || a.timer != b.timer || a.note != b.note) return false;
    return !a.fileExists || a == b;
}

// A second call in a row changes nothing more. After operation 11 of a first run, levels 2, 7 and
// 9 have scores 1, 6 and 9 but the opened level is 2, so the sum is 1 and a total of 0 becomes 1.
void applyStartup(SaveModel& m) {
    m.fileExists = true;
    long long sum = 0;
    std::set<int> counted;
    for (const auto& r : m.records) {
        int level = 0, score = 0;
        for (const auto& [k, v] : r) {
            if (k == "level_number") level = v;
            if (k == "level_score") score = v;
        }
        if (level < 1 || level > m.openedLevel || !counted.insert(level).second) continue;
        sum += score;
    }
    // Scores can come close to 2,000,000,000, so two records can already pass INT_MAX; hence the
    // wider sum and this cap.
    sum = std::min<long long>(sum, INT_MAX);
    if (sum > m.totalScore) m.totalScore = static_cast<int>(sum);
}

std::string describe(const SaveModel& m) {
    std::ostringstream out;
    if (!m.fileExists) {
        out << "  no progress file\n";
    } else {
        out << "  coins " << m.coins << ", opened level " << m.openedLevel << ", total " << m.totalScore
            << ", stock";
        for (int b : m.boosters) out << ' ' << b;
        out << "\n  " << m.records.size() << " level records:";
        for (const auto& r : m.records) {
            out << " {";
            // The address test finds the first entry, which gets no space before it. Keys are left
            // out, so a record reads like {2 1 1}.
            for (const auto& [k, v] : r) out << (&k == &r.front().first ? "" : " ") << v;
            out << '}';
        }
        out << '\n';
    }
    out << "  settings: step " << (m.step ? std::to_string(*m.step) : "-") << ", timer "
        << (m.timer ? std::to_string(*m.timer) : "-") << ", note "
        << (m.note ? std::to_string(m.note->size()) + " chars \"" + m.note->substr(0, 20) + "...\"" : "-") << '\n';
    return out.str();
}

}  // namespace cc::crashtest
