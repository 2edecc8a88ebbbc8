#pragma once
// Item: one piece on the board (a cookie, a breaker, a rainbow piece, a blocker or a collectible).
// The Board owns it (pooled: a piece that leaves the board is released and its slot reused); its
// cell owns the link to it. `board` and `node` are back references; `view` is the piece's visual
// object. The model changes first (cell links at once when a move is decided) and the animation
// of the view follows.

#include <cstdint>
#include <vector>

#include "board/BoardEnums.h"
#include "board/ItemRef.h"
#include "board/ItemType.h"
#include "engine/Math.h"
#include "engine/ObjectId.h"

namespace cc {

class Board;
class Node;
class GameObject;

class Item {
public:
    Board* board = nullptr;
    Node* node = nullptr;  // the cell that holds the piece; rewritten whenever it moves
    int color = 0;
    ITEM_TYPE type = ITEM_TYPE::NONE;
    ITEM_TYPE next = ITEM_TYPE::NONE;  // placed in the cell when the destruction completes
    BREAKER_EFFECT effect = BREAKER_EFFECT::NORMAL;
    bool drag = false;
    bool nextSound = true;
    bool destroying = false;
    bool dropping = false;
    bool changing = false;
    Vec3 mousePostion{};
    Vec3 deltaPosition{};
    Vec3 swapDirection{};
    Node* neighborNode = nullptr;
    ItemRef swapItem;
    std::vector<Vec3> dropPath;

    // The piece's visual object ("Item"), a child of the board's root.
    ObjectId view;
    GameObject* gameObject() const;
    ItemRef ref() const { return {poolIndex_, generation_}; }
    bool live() const { return live_; }

    // --- what the piece is and can do ---
    bool Movable() const;
    bool Matchable() const;
    bool Destroyable() const { return !IsCollectibleType(type); }
    bool IsCookie() const { return IsCookieType(type); }
    bool IsCollectible() const { return IsCollectibleType(type); }
    bool IsGingerbread() const { return IsGingerbreadType(type); }
    bool IsMarshmallow() const { return type == ITEM_TYPE::MARSHMALLOW; }
    bool IsChocolate() const { return IsChocolateType(type); }
    bool IsRockCandy() const { return IsRockCandyType(type); }
    // The type the level's item layer gives for the piece's cell, whatever the piece is now.
    ITEM_TYPE OriginCookieType() const;

    // --- construction and conversions ---
    // Recolours the piece avoiding its top, left and right neighbours' colours and `except`.
    void GenerateColor(int except);
    // For colours 1 to 6: the plain cookie of that colour with its look; otherwise nothing.
    void ChangeSpriteAndType(int itemColor);

    // --- swapping ---
    Vec3 GetMousePosition() const;
    void Swap(bool forced);
    void OnStartSwap();
    void OnCompleteSwap(bool forced);
    void OnStartSwapBack();
    void OnCompleteSwapBack();
    void SwapItem();
    void SwapItemBack();
    void Reset();
    // The per-frame drag step of a pressed piece.
    void DragStep();

    // --- destruction ---
    void Destroy(bool forced);
    void OnStartDestroy();
    void OnCompleteDestroy();
    // After `destroyTime` the piece may be hit again (a cage took the hit in its place).
    void ResetDestroying();

    // --- falling ---
    void Drop();
    void OnStartDrop() {}
    void OnCompleteDrop();

private:
    friend class Board;
    friend class Node;
    void SwapDirection(Vec3 delta);
    bool CheckHelpSwapable(SWAP_DIRECTION direction) const;
    SWAP_DIRECTION DecidedDirection() const;

    std::uint32_t poolIndex_ = 0;
    std::uint32_t generation_ = 0;
    bool live_ = false;
    ITEM_TYPE look_ = ITEM_TYPE::NONE;  // whose look the view shows (a type change may keep it)
};

}  // namespace cc
