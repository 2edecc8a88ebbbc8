#pragma once
// The whole set of level files: levels 1 to 500 and the test level 999, each from its hand
// drawing or the design table, with the tuning applied, and writing them into a folder.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "LevelSpec.h"
#include "Tuning.h"

namespace cc::levels {

// The seed the committed files are made with.
inline constexpr std::uint64_t kDefaultSeed = 20261223;

// Every level number of the set, in order.
std::vector<int> levelNumbers();
// Level `n` with its tuning (when the table has it); nothing and `error` when a hand drawing is
// broken.
std::optional<LevelSpec> makeLevel(int n, std::uint64_t seed, const TuningTable& tuning, std::string& error);
void applyTuning(LevelSpec& level, const TuningTable& tuning);
// Writes "<n>.json" for every level into `folder`; false with a reason.
bool writeLevelSet(const std::filesystem::path& folder, std::uint64_t seed, const TuningTable& tuning,
                   std::string& error);
bool writeLevelFile(const std::filesystem::path& folder, const LevelSpec& level, std::string& error);

}  // namespace cc::levels
