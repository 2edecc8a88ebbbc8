#pragma once
// LevelSpec: a level as the level makers build it before it becomes a level file: the board size,
// the four cell layers in board order (with the board's own codes), the colours and weights, the
// targets, moves, star scores and the blocker and collectible settings. LevelWriter turns it into
// the file's text.

#include <array>
#include <string>
#include <vector>

#include "board/BoardEnums.h"
#include "board/ItemType.h"
#include "board/TargetType.h"

namespace cc::levels {

struct TargetSpec {
    TARGET_TYPE type = TARGET_TYPE::NONE;
    int amount = 0;
    int color = 0;  // cookie colour or collectible number; 0 when the kind has none
};

struct LevelSpec {
    int number = 0;
    int width = 0, height = 0;
    std::vector<TILE_TYPE> tiles;
    std::vector<WAFFLE_TYPE> waffles;
    std::vector<ITEM_TYPE> items;
    std::vector<CAGE_TYPE> cages;
    // Position c - 1 stands for colour c: in use (flag) and draw weight.
    std::array<int, 6> cookies{}, cookieWeights{};
    std::array<int, 6> gingerbread{}, gingerbreadWeights{};
    int gingerbreadMax = 0;
    std::vector<int> gingerbreadMarkers;
    int moves = 0;
    std::array<TargetSpec, 4> targets{};
    std::array<int, 3> stars{};
    int amountPercent = 100;  // the generator's target amounts scaled by the tuning (not in the file)
    int cake = 1;
    std::string targetText;
    std::vector<int> collectColumns, collectNodes, generateColumns;
    int collectibleMax = 0;
    int marshmallowMore = 0;

    // An empty board of `w` x `h` playable squares with random pieces.
    void resize(int w, int h);
    int order(int i, int j) const { return i * width + j; }
    bool inside(int i, int j) const { return i >= 0 && j >= 0 && i < height && j < width; }
    bool playable(int i, int j) const {
        return inside(i, j) && (tiles[order(i, j)] == TILE_TYPE::LIGHT_TILE || tiles[order(i, j)] == TILE_TYPE::DARD_TILE);
    }
    // Floors drawn light and dark in a checker pattern; holes and pass-through cells kept.
    void paintChecker();
    bool hasGingerbread() const;
    int colorsInUse() const;
};

}  // namespace cc::levels
