#pragma once
// The tuning of each level that bot play decides: its moves, its three star scores and, for a
// generated level the bot could not win often enough, how much of the design table's target
// amounts it asks for. Kept in a
// small text table (tools/levelgen/tuning.tsv) that the generator reads, so the committed level
// files are a function of the design table, the seed and this table alone.

#include <array>
#include <map>
#include <string>

namespace cc::levels {

struct LevelTuning {
    int moves = 0;
    std::array<int, 3> stars{};
    int amountPercent = 100;  // 10 to 100
};

using TuningTable = std::map<int, LevelTuning>;

// Lines "level<TAB>moves<TAB>star1<TAB>star2<TAB>star3[<TAB>amount%]"; '#' starts a comment.
// False with a reason for a line that is not one.
bool readTuning(const std::string& text, TuningTable& out, std::string& error);
std::string tuningText(const TuningTable& table);

}  // namespace cc::levels
