#pragma once
// The names of the border pieces drawn around playable squares. A side of a square whose
// neighbour is not a square gets a piece named by three segments: the side, then how the edge
// starts (a bevel where the board turns inward, a straight piece where the edge goes on, a corner
// where it ends) and how it ends; for example "top_left_corner_right_bevel" or "left_left_left".
// The one place these names are made; the art check walks allTileBorderPaths().

#include <string>
#include <vector>

#include "engine/Math.h"

namespace cc {

enum class BorderSide { Top, Bottom, Left, Right };

// Which of the eight cells around a square are squares themselves.
struct SquaresAround {
    bool topLeft = false, top = false, topRight = false;
    bool left = false, right = false;
    bool bottomLeft = false, bottom = false, bottomRight = false;
};

// The piece's name for `side` (whatever the neighbour on that side is; the caller asks only for
// sides whose neighbour is not a square).
std::string tileBorderName(BorderSide side, const SquaresAround& around);
// A side's pieces come in nine shapes; the shape of that piece is its name's place in
// allTileBorderNames(side).
inline constexpr int kTileBorderShapes = 9;
int tileBorderShape(BorderSide side, const SquaresAround& around);
// The catalogue folder of a side's pieces ("Prefabs/PlayScene/TileLayer/Top/" ...).
std::string tileBorderFolder(BorderSide side);
// Where a side's piece sits relative to the cell centre, for a border distance `d`.
Vec3 tileBorderOffset(BorderSide side, float d);
// Every name tileBorderName can give for one side (nine), and every piece's full path (36).
std::vector<std::string> allTileBorderNames(BorderSide side);
std::vector<std::string> allTileBorderPaths();

}  // namespace cc
