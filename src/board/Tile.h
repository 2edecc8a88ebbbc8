#pragma once
// Tile: the floor of one cell (a hole, a pass-through cell or a playable square), with the
// border pieces drawn where a square meets something that is not a square.

#include <array>
#include <memory>
#include <string>

#include "board/BoardEnums.h"
#include "board/TileBorders.h"
#include "engine/ObjectId.h"

namespace cc {

class Board;
class Node;
class Template;
class TileBorderPieces;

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
    // Creates the border pieces of this tile (only a playable square has any): top, bottom,
    // left, right.
    void SetBorder(TileBorderPieces& pieces);
};

// The border pieces of one board's set-up. A board has dozens of them in a few of the 36 shapes,
// so each shape's name and template are worked out at its first piece and kept for the others.
class TileBorderPieces {
public:
    explicit TileBorderPieces(Board& board) : board_(board) {}
    // Makes the piece on `side` of `tile` under the tile's object.
    void place(const Tile& tile, BorderSide side);

private:
    struct Shape {
        std::string name;
        const std::shared_ptr<const Template>* look = nullptr;  // the board's entry; null until first used
    };
    Board& board_;
    std::array<Shape, 4 * kTileBorderShapes> shapes_;
};

}  // namespace cc
