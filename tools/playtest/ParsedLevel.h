#pragma once
// A level file read once for all of its playouts: the description and tile names that a fresh
// LevelLoader would hold after loading the file, or the file's error. Shared read-only by every
// thread; each game copies it into its own loader (the board reorders a loader's colours in play).

#include <map>
#include <memory>
#include <string>

#include "board/LevelDescription.h"

namespace cc::playtest {

struct ParsedLevel {
    int level = 0;
    LevelDescription description;
    std::map<std::string, std::string> names;  // tile-set id -> tile name
    std::string error;                          // empty when the file is sound
};

// Reads `text` as the file of level `level` ("Levels/<level>" in messages).
std::shared_ptr<const ParsedLevel> parseLevel(const std::string& text, int level);

}  // namespace cc::playtest
