#pragma once
// What the board's modes share: headless games on the stand-in platform (memory settings, no
// network, nothing of the player's touched) over the packaged resources, and reading a file.

#include <filesystem>
#include <optional>
#include <string>

#include "board/runner/GameFactory.h"

namespace cc::app {

// With `dataDir` the progress and other files live in that folder, as the game writes them
// (settings stay in memory); empty: everything in memory.
GameFactory headlessGames(const std::filesystem::path& dataDir = {});
std::optional<std::string> readTextFile(const std::filesystem::path& path);
bool writeTextFile(const std::filesystem::path& path, const std::string& text);

}  // namespace cc::app
