#pragma once
// The little picture language the hand-made levels are drawn in: one string per board row.
// Floors: one character per cell ('#' a hole, '~' a pass-through cell, anything else a square).
// Pieces: tokens separated by spaces: "." a random piece, "_" no piece, "b g o p r y" the plain
// cookies, a colour letter followed by '|' '-' '+' 'x' for its column, row, bomb and X breaker,
// by 'G' for its gingerbread or 'K' for its rock candy; "*" rainbow, "M" marshmallow, "G" and "K"
// of a drawn colour, "C1".."C6" chocolate, "c1".."c20" collectibles. Waffles: digits 0 to 3.
// Cages: 'x' for a cage.

#include <string>
#include <vector>

#include "LevelSpec.h"

namespace cc::levels {

// Each returns false with `error` naming the row and token when the picture does not fit the
// level's size.
bool drawFloors(LevelSpec& level, const std::vector<std::string>& rows, std::string& error);
bool drawPieces(LevelSpec& level, const std::vector<std::string>& rows, std::string& error);
bool drawWaffles(LevelSpec& level, const std::vector<std::string>& rows, std::string& error);
bool drawCages(LevelSpec& level, const std::vector<std::string>& rows, std::string& error);

// The piece of one token, NONE with `ok` false when the token means nothing.
ITEM_TYPE pieceOfToken(const std::string& token, bool& ok);

}  // namespace cc::levels
