/*
 * Surrounds a playable square with border pieces, one on each side whose neighbour is not a
 * square. SetBorder tries the four sides in turn, and placeBorder looks at all eight neighbours to
 * choose the piece for an open side. The neighbours' tile types are read during the call, so they
 * must be set before it.
 */
#include "board/Tile.h"

#include "board/Board.h"
#include "board/TileBorders.h"

namespace cc {

// A null neighbour counts as no square, so a side with no cell beyond it gets a border too.
bool Tile::TileNode(const Node* check) {
    return check && (check->tile.type == TILE_TYPE::LIGHT_TILE || check->tile.type == TILE_TYPE::DARD_TILE);
}

namespace {

SquaresAround squaresAround(const Node& n) {
    SquaresAround a;
    a.topLeft = Tile::TileNode(n.TopLeftNeighbor());
    a.top = Tile::TileNode(n.TopNeighbor());
    a.topRight = Tile::TileNode(n.TopRightNeighbor());
    a.left = Tile::TileNode(n.LeftNeighbor());
    a.right = Tile::TileNode(n.RightNeighbor());
    a.bottomLeft = Tile::TileNode(n.BottomLeftNeighbor());
    a.bottom = Tile::TileNode(n.BottomNeighbor());
    a.bottomRight = Tile::TileNode(n.BottomRightNeighbor());
    return a;
}

// Needs tile.node and that node's board to be set, as both are dereferenced unchecked.
void placeBorder(Tile& tile, BorderSide side) {
    Node& n = *tile.node;
    Board& board = *n.board;
    // The name depends on the diagonal and straight neighbours at both ends of the side, not just
    // on the side being open.
    const std::string name = tileBorderName(side, squaresAround(n));
    GameObject* tileObject = board.engine().world.get(tile.view);
    GameObject& piece = board.MakeVisual(tileBorderFolder(side) + name, tileObject, name);
    // The tile sits at its cell's centre, so the offset is the piece's place within it.
    piece.localPosition = tileBorderOffset(side, tile.borderPosition);
}

}  // namespace

void Tile::SetBorder() {
    if (type != TILE_TYPE::LIGHT_TILE && type != TILE_TYPE::DARD_TILE) return;
    SetBorderTop();
    SetBorderBottom();
    SetBorderLeft();
    SetBorderRight();
}

void Tile::SetBorderTop() {
    if (!TileNode(node->TopNeighbor())) placeBorder(*this, BorderSide::Top);
}
void Tile::SetBorderBottom() {
    if (!TileNode(node->BottomNeighbor())) placeBorder(*this, BorderSide::Bottom);
}
void Tile::SetBorderLeft() {
    if (!TileNode(node->LeftNeighbor())) placeBorder(*this, BorderSide::Left);
}
void Tile::SetBorderRight() {
    if (!TileNode(node->RightNeighbor())) placeBorder(*this, BorderSide::Right);
}

}  // namespace cc
