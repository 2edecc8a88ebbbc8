#include "board/TileBorders.h"

#include "progress/ResourceCatalogue.h"

namespace cc {

namespace {

// The start segments carry a trailing underscore and the end segments do not, so joining first,
// start and end needs no separator.
struct SideRule {
    const char* first;
    // Start of the edge: the diagonal square gives a bevel, the straight square a straight piece.
    const char* startBevel;
    const char* startStraight;
    const char* startCorner;
    const char* endBevel;
    const char* endStraight;
    const char* endCorner;
};

// The rows are indexed by the enum's value, so they must stay in the order Top, Bottom, Left,
// Right.
const SideRule& rule(BorderSide side) {
    static constexpr SideRule rules[] = {
        {"top_", "left_bevel_", "top_", "left_corner_", "right_bevel", "top", "right_corner"},
        {"bottom_", "left_bevel_", "bottom_", "left_corner_", "right_bevel", "bottom", "right_corner"},
        {"left_", "top_bevel_", "left_", "top_corner_", "bottom_bevel", "left", "bottom_corner"},
        {"right_", "top_bevel_", "right_", "top_corner_", "bottom_bevel", "right", "bottom_corner"},
    };
    return rules[static_cast<int>(side)];
}

enum End { Bevel, Straight, Corner };

// How the edge of `side` starts and ends: the diagonal square gives a bevel, the straight square
// a straight piece, neither a corner.
void edgeEnds(BorderSide side, const SquaresAround& a, End& start, End& end) {
    // The diagonal and the straight neighbour deciding each end, per side.
    bool startDiagonal = false, startStraight = false, endDiagonal = false, endStraight = false;
    switch (side) {
        case BorderSide::Top:
            startDiagonal = a.topLeft, startStraight = a.left, endDiagonal = a.topRight, endStraight = a.right;
            break;
        case BorderSide::Bottom:
            startDiagonal = a.bottomLeft, startStraight = a.left, endDiagonal = a.bottomRight, endStraight = a.right;
            break;
        case BorderSide::Left:
            startDiagonal = a.topLeft, startStraight = a.top, endDiagonal = a.bottomLeft, endStraight = a.bottom;
            break;
        case BorderSide::Right:
            startDiagonal = a.topRight, startStraight = a.top, endDiagonal = a.bottomRight, endStraight = a.bottom;
            break;
    }
    start = startDiagonal ? Bevel : startStraight ? Straight : Corner;
    end = endDiagonal ? Bevel : endStraight ? Straight : Corner;
}

}  // namespace

std::string tileBorderName(BorderSide side, const SquaresAround& a) {
    const SideRule& r = rule(side);
    End start, end;
    edgeEnds(side, a, start, end);
    std::string name = r.first;
    name += start == Bevel ? r.startBevel : start == Straight ? r.startStraight : r.startCorner;
    name += end == Bevel ? r.endBevel : end == Straight ? r.endStraight : r.endCorner;
    return name;
}

int tileBorderShape(BorderSide side, const SquaresAround& a) {
    End start, end;
    edgeEnds(side, a, start, end);
    return start * 3 + end;  // allTileBorderNames' order: starts, then ends, bevel-straight-corner
}

std::string tileBorderFolder(BorderSide side) {
    switch (side) {
        case BorderSide::Top: return ResourceCatalogue::TileBorderTop();
        case BorderSide::Bottom: return ResourceCatalogue::TileBorderBottom();
        case BorderSide::Left: return ResourceCatalogue::TileBorderLeft();
        case BorderSide::Right: break;
    }
    return ResourceCatalogue::TileBorderRight();
}

// With d = 0.55 a Bottom piece sits at (0, -0.55, 0), since y grows upward.
Vec3 tileBorderOffset(BorderSide side, float d) {
    switch (side) {
        case BorderSide::Top: return {0, d, 0};
        case BorderSide::Bottom: return {0, -d, 0};
        case BorderSide::Left: return {-d, 0, 0};
        case BorderSide::Right: break;
    }
    return {d, 0, 0};
}

// Combines three starts with three ends, beginning with the bevel start and its three ends.
std::vector<std::string> allTileBorderNames(BorderSide side) {
    const SideRule& r = rule(side);
    std::vector<std::string> names;
    for (const char* start : {r.startBevel, r.startStraight, r.startCorner})
        for (const char* end : {r.endBevel, r.endStraight, r.endCorner}) names.push_back(std::string(r.first) + start + end);
    return names;
}

std::vector<std::string> allTileBorderPaths() {
    std::vector<std::string> paths;
    for (BorderSide side : {BorderSide::Top, BorderSide::Bottom, BorderSide::Left, BorderSide::Right})
        for (const std::string& n : allTileBorderNames(side)) paths.push_back(tileBorderFolder(side) + n);
    return paths;
}

}  // namespace cc
