/*
 * Builds levels by number and writes each as its own JSON file. writeLevelSet runs through
 * levelNumbers; makeLevel draws or generates a level and then lays the tuning over it, and
 * writeLevelFile saves the text. The first failure ends the run, and files already written stay.
 */
#include "LevelSet.h"

#include <fstream>

#include "DesignTable.h"
#include "HandLevels.h"
#include "LevelWriter.h"

namespace cc::levels {

std::vector<int> levelNumbers() {
    std::vector<int> n;
    for (int k = 1; k <= kLastLevel; ++k) n.push_back(k);
    n.push_back(kTestLevel);
    return n;
}

void applyTuning(LevelSpec& level, const TuningTable& tuning) {
    auto it = tuning.find(level.number);
    if (it == tuning.end()) return;
    level.moves = it->second.moves;
    level.stars = it->second.stars;
}

std::optional<LevelSpec> makeLevel(int n, std::uint64_t seed, const TuningTable& tuning, std::string& error) {
    std::optional<LevelSpec> level;
    if (n <= 6 || n == kTestLevel) {
        level = handLevel(n, error);
        // The test level keeps the moves and stars it was drawn with, unless the tuning has an
        // entry for it.
        if (level && n != kTestLevel) {
            level->moves = 25;
            level->stars = {500, 1500, 3000};
        }
    } else {
        // The percentage must be known before generation, because applyTuning afterwards sets only
        // moves and stars.
        auto it = tuning.find(n);
        level = generateLevel(n, seed, it == tuning.end() ? 100 : it->second.amountPercent);
    }
    if (level) applyTuning(*level, tuning);
    return level;
}

bool writeLevelFile(const std::filesystem::path& folder, const LevelSpec& level, std::string& error) {
    const auto path = folder / (std::to_string(level.number) + ".json");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << levelFileText(level);
    // Text can wait in the stream's buffer, so a full disk may show only at the flush; the test
    // has to follow it.
    out.flush();
    if (!out) {
        error = path.string() + ": cannot write the file";
        return false;
    }
    return true;
}

bool writeLevelSet(const std::filesystem::path& folder, std::uint64_t seed, const TuningTable& tuning, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (int n : levelNumbers()) {
        auto level = makeLevel(n, seed, tuning, error);
        if (!level || !writeLevelFile(folder, *level, error)) return false;
    }
    return true;
}

}  // namespace cc::levels
