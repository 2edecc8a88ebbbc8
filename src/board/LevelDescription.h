#pragma once
// LevelDescription: the flat description of one level read from its level file: the board size,
// the four layers of per-cell codes in board order, the colours and weights new pieces are drawn
// from, the move limit, up to four targets, the star scores and the blocker and collectible
// settings.

#include <string>
#include <vector>

#include "board/BoardEnums.h"
#include "board/ItemType.h"
#include "board/TargetType.h"

namespace cc {

struct LevelDescription {
    int column = 0;  // "width"
    int row = 0;     // "height"
    int moves = 0;
    std::vector<TILE_TYPE> tileLayerData;
    std::vector<WAFFLE_TYPE> waffleLayerData;
    std::vector<ITEM_TYPE> itemLayerData;
    std::vector<CAGE_TYPE> cageLayerData;
    std::vector<ITEM_TYPE> usingCookies;
    std::vector<int> usingColors;  // reordered in place by the colour hint search during play
    std::vector<int> cookieWeight;
    std::vector<ITEM_TYPE> usingGingerbreads;
    std::vector<int> gingerbreadWeight;
    std::vector<int> gingerbreadMarkers;
    int maxGingerbread = 0;
    TARGET_TYPE target1Type = TARGET_TYPE::NONE, target2Type = TARGET_TYPE::NONE;
    TARGET_TYPE target3Type = TARGET_TYPE::NONE, target4Type = TARGET_TYPE::NONE;
    int target1Amount = 0, target2Amount = 0, target3Amount = 0, target4Amount = 0;
    int target1Color = 0, target2Color = 0, target3Color = 0, target4Color = 0;
    int score1Star = 0, score2Star = 0, score3Star = 0;
    std::string targetText;
    std::vector<int> collectibleCollectColumnMarkers;
    std::vector<int> collectibleCollectNodeMarkers;
    std::vector<int> collectibleGenerateMarkers;
    int collectibleMaxOnBoard = 0;
    int marshmallowMoreThanTarget = 0;
    int cake = 0;

    // Target slot `slot` (1 to 4).
    TARGET_TYPE& targetType(int slot);
    int& targetAmount(int slot);
    int& targetColor(int slot);
    TARGET_TYPE targetType(int slot) const { return const_cast<LevelDescription*>(this)->targetType(slot); }
    int targetAmount(int slot) const { return const_cast<LevelDescription*>(this)->targetAmount(slot); }
    int targetColor(int slot) const { return const_cast<LevelDescription*>(this)->targetColor(slot); }

    bool operator==(const LevelDescription&) const = default;
};

}  // namespace cc
