#pragma once
// Tile: the floor of one cell (a hole, a pass-through cell or a playable square), with the
// border pieces drawn where a square meets something that is not a square.

#include "board/BoardEnums.h"
#include "engine/ObjectId.h"

namespace cc {

class Node;

class Tile {
public:
    TILE_TYPE type = TILE_TYPE::NONE;
    Node* node = nullptr;
    float borderPosition = 0.55f;  // distance of the border pieces from the cell centre
    ObjectId view;                 // the floor's visual object ("Tile")

    // No square is drawn: a hole or a pass-through cell.
    bool NoTile() const { return type == TILE_TYPE::NONE || type == TILE_TYPE::PASS_THROUGH; }
    // `check` exists and is a playable square (it does not look at this tile).
    static bool TileNode(const Node* check);
    // Creates the border pieces of this tile (only a playable square has any).
    void SetBorder();

private:
    void SetBorderTop();
    void SetBorderBottom();
    void SetBorderLeft();
    void SetBorderRight();
};

}  // namespace cc
