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
    // Inline: the match search and the hints ask it for every cell they look at.
    bool Matchable() const {
        return !(type == ITEM_TYPE::COOKIE_RAINBOW || type == ITEM_TYPE::MARSHMALLOW || IsChocolateType(type) ||
                 IsRockCandyType(type) || IsCollectibleType(type));
    }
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
    // Does nothing: a fall sets no start callback.
    void OnStartDrop() {}
    void OnCompleteDrop();

    // --- special combinations (ItemCombinations.cpp): (moved piece, partner); each acts only on
    //     its own pair of kinds ---
    static void RainbowDestroy(Item& thisItem, Item& otherItem);
    static void TwoColRowBreakerDestroy(Item& thisItem, Item& otherItem);
    static void TwoBombBreakerDestroy(Item& thisItem, Item& otherItem);
    static void TwoXBreakerDestory(Item& thisItem, Item& otherItem);
    static void ColRowBreakerAndBombBreakerDestroy(Item& thisItem, Item& otherItem);
    static void ColRowBreakerAndXBreakerDestroy(Item& thisItem, Item& otherItem);
    static void BombBreakerAndXBreakerDestroy(Item& thisItem, Item& otherItem);

    // --- explosions (ItemExplosions.cpp, blockers in BoardBlockers.cpp): what the piece sets off
    //     when its destruction begins ---
    void CookieExplosion();
    void BombBreakerExplosion();
    void XBreakerExplosion();
    void ColumnBreakerExplosion();
    void RowBreakerExplosion();
    void BigColumnBreakerExplosion();
    void BigRowBreakerExplosion();
    void CrossBreakerExplosion();
    void CrossXBreakerExplosion();
    void BombXBreakerExplosion();
    void RainbowExplosion();
    void GingerbreadExplosion();
    void MarshmallowExplosion();
    void ChocolateExplosion();
    void RockCandyExplosion();
    void CollectibleExplosion();
    // Blast sets; -1 means the piece's own column or row.
    void BombBreakerDestroy();
    void XBreakerDestroy();
    void ColumnDestroy(int col);
    void RowDestroy(int row);

    // --- rainbow sequences (BoardSequences.cpp) ---
    // Every piece of `color` joins the board's same-colour list, which is then destroyed one by one.
    void DestroyItemsSameColor(int color);
    // Every plain cookie of `color` becomes a breaker of the kind of `changeToType`; they are then
    // set off one by one.
    void ChangeItemsType(int color, ITEM_TYPE changeToType);

    // --- conversions (ItemConversions.cpp) ---
    void ChangeToRainbow();
    void ChangeToBombBreaker();
    void ChangeToXBreaker();
    void ChangeToColRowBreaker();
    void SetRandomNextType();
    // The first call grows the piece to a big breaker; when grown it is destroyed and a cascade
    // starts.
    void ChangeToBig();
    void CompleteChangeToBig();
    // Turns the piece into the gingerbread `check` (BoardGingerbread.cpp).
    void ChangeToGingerbread(ITEM_TYPE check);
    // The type and the look of `t` at once (the colour follows the type).
    void ChangeTypeAndLook(ITEM_TYPE t);
    ITEM_TYPE look() const { return look_; }

private:
    friend class Board;
    friend class Node;
    void SwapDirection(Vec3 delta);
    bool CheckHelpSwapable(SWAP_DIRECTION direction) const;
    SWAP_DIRECTION DecidedDirection() const;
    // The fall of a piece that Drop's tests found away from its cell (or on a path): its view and
    // its cell's position.
    void Fall(GameObject& view, Vec3 target);

    std::uint32_t poolIndex_ = 0;
    std::uint32_t generation_ = 0;
    bool live_ = false;
    ITEM_TYPE look_ = ITEM_TYPE::NONE;  // whose look the view shows (a type change may keep it)
};

}  // namespace cc
