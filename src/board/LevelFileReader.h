#pragma once
// Reads the text of a level file into a level description, checking all of it: the JSON itself,
// the required keys and their kinds, integers written as numbers or decimal text, the tile set,
// the four layers and their lengths, the colours in use, the targets and the markers.

#include <map>
#include <string>
#include <string_view>

#include "board/LevelDescription.h"

namespace cc {

// Largest accepted board side: no phone shows more cells than this across, so a bigger number
// is a typing mistake in the file.
inline constexpr int kMaxBoardSide = 64;

// Fills `out` and adds the file's new tile ids to `names` (an id already named keeps its name).
// Returns an empty string when the file is sound, otherwise one line: "<source>: <where>: <what>".
// On failure `out` and `names` hold partial results that the caller must throw away.
std::string readLevelFile(std::string_view text, std::string_view source,
                          std::map<std::string, std::string>& names, LevelDescription& out);

// A decimal 32-bit integer with an optional sign and surrounding blanks; false when the text is
// not one.
bool parseDecimalInt(std::string_view text, int& out);

}  // namespace cc
