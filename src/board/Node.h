#pragma once
// Node: one cell of the board at row `i` (0 is the top) and column `j` (0 is the left). It owns its
// floor, waffle layers and cage, and links the piece it holds. Cells are made once when the board
// is built and live as long as the board.

#include <vector>

#include "board/CellLayers.h"
#include "board/Item.h"
#include "board/Tile.h"
#include "engine/GameObject.h"

namespace cc {

class Board;

class Node {
public:
    Board* board = nullptr;
    Tile tile;
    Waffle waffle;        // absent when its type is NONE
    Item* item = nullptr;
    Cage cage;            // absent when its type is NONE
    ObjectRef ovenActive; // marker while the oven booster has picked this cell
    int i = 0;
    int j = 0;
    ObjectId view;        // "Node <order>"

    bool hasWaffle() const { return waffle.type != WAFFLE_TYPE::NONE; }
    bool hasCage() const { return cage.type != CAGE_TYPE::NONE; }

    // Neighbours through the board: none outside the grid.
    Node* TopNeighbor() const;
    Node* BottomNeighbor() const;
    Node* LeftNeighbor() const;
    Node* RightNeighbor() const;
    Node* TopLeftNeighbor() const;
    Node* TopRightNeighbor() const;
    Node* BottomLeftNeighbor() const;
    Node* BottomRightNeighbor() const;
    int OrderOnBoard() const;
    // A playable square: it can hold a piece.
    bool CanStoreItem() const { return tile.type == TILE_TYPE::LIGHT_TILE || tile.type == TILE_TYPE::DARD_TILE; }
    // Not a hole: pieces can pass.
    bool CanGoThrough() const { return tile.type != TILE_TYPE::NONE; }
    // The cell's position in board space.
    Vec3 position() const;
    // The oven booster's marker on this cell (BoardBoosters.cpp).
    void AddOvenBoosterActive();
    void RemoveOvenBoosterActive();

    // --- making pieces ---
    // Creates a piece of `type` in this cell (placeholders drawn from the level's weights); the
    // new piece, or nullptr for NONE. The cell's previous piece is not touched.
    Item* GenerateItem(ITEM_TYPE type);

    // --- matching ---
    // The run through this cell: the row run when it has `matches` pieces, else the column run;
    // an empty list when neither; false (no list) when the cell holds no matchable piece.
    bool FindMatches(FIND_DIRECTION direction, int matches, std::vector<Item*>& out) const;

    // --- refilling ---
    bool CanGenerateNewItem() const;
    Node* GetSourceNode() const;
    // The points of a diagonal fall into this cell, from this cell up to below the source.
    void GetMovePath(std::vector<Vec3>& out) const;

private:
    Item* InstantiateItem(ITEM_TYPE type);
    Item* GenerateRandomCookie();
    Item* GenerateRandomGingerbread();
    Item* GenerateRandomRockCandy();
    void FindMoreMatches(int color, std::vector<Item*>& counted, FIND_DIRECTION direction) const;
};

}  // namespace cc
