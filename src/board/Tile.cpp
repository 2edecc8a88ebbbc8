#include "board/Tile.h"

#include "board/Board.h"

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

}  // namespace

void TileBorderPieces::place(const Tile& tile, BorderSide side) {
    const SquaresAround around = squaresAround(*tile.node);
    Shape& s = shapes_[static_cast<std::size_t>(static_cast<int>(side) * kTileBorderShapes + tileBorderShape(side, around))];
    if (!s.look) {
        s.name = tileBorderName(side, around);
        s.look = &board_.VisualTemplate(tileBorderFolder(side) + s.name);  // one log line if missing
    }
    GameObject& piece = board_.MakeVisual(*s.look, board_.engine().world.get(tile.view), s.name);
    // The tile sits at its cell's centre, so the offset is the piece's place within it.
    piece.localPosition = tileBorderOffset(side, tile.borderPosition);
}

void Tile::SetBorder(TileBorderPieces& pieces) {
    if (type != TILE_TYPE::LIGHT_TILE && type != TILE_TYPE::DARD_TILE) return;
    if (!TileNode(node->TopNeighbor())) pieces.place(*this, BorderSide::Top);
    if (!TileNode(node->BottomNeighbor())) pieces.place(*this, BorderSide::Bottom);
    if (!TileNode(node->LeftNeighbor())) pieces.place(*this, BorderSide::Left);
    if (!TileNode(node->RightNeighbor())) pieces.place(*this, BorderSide::Right);
}

}  // namespace cc
