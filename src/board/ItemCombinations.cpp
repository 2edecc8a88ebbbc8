// The special swaps: a rainbow piece with a cookie, a breaker or another rainbow, and two breakers
// with each other. The seven operations are tried in a fixed order with (moved piece, partner);
// each acts only on its own pair of kinds, so exactly one acts. The swap starts no cascade itself:
// each combination starts what it needs.

#include "board/Board.h"

namespace cc {

namespace {
bool isLine(const Item& p) { return IsColumnBreaker(p.type) || IsRowBreaker(p.type); }
bool isBomb(const Item& p) { return IsBombBreaker(p.type); }
bool isX(const Item& p) { return IsXBreaker(p.type); }
bool isRainbow(const Item& p) { return p.type == ITEM_TYPE::COOKIE_RAINBOW; }
}  // namespace

void Board::SpecialCombinations(Item& moved, Item& partner) {
    // Each combination may destroy pieces; both stay valid records until their destruction
    // completes, which is never within this call (destruction runs as an animation).
    const ItemRef a = moved.ref(), b = partner.ref();
    using Combination = void (*)(Item&, Item&);
    static constexpr Combination combinations[] = {
        &Item::RainbowDestroy,
        &Item::TwoColRowBreakerDestroy,
        &Item::TwoBombBreakerDestroy,
        &Item::TwoXBreakerDestory,
        &Item::ColRowBreakerAndBombBreakerDestroy,
        &Item::ColRowBreakerAndXBreakerDestroy,
        &Item::BombBreakerAndXBreakerDestroy,
    };
    for (Combination combination : combinations) {
        Item* x = get(a);
        Item* y = get(b);
        if (!x || !y) return;
        combination(*x, *y);
    }
}

void Item::RainbowDestroy(Item& thisItem, Item& otherItem) {
    if (thisItem.IsCollectible() || otherItem.IsCollectible()) return;
    Board& board = *thisItem.board;
    const bool thisRainbow = isRainbow(thisItem), otherRainbow = isRainbow(otherItem);
    if (thisRainbow && otherRainbow) {
        board.DoubleRainbowDestroy();
        board.Grenades_lamp_index = false;
        const ItemRef other = otherItem.ref();
        thisItem.Destroy(false);
        if (Item* o = board.get(other)) o->Destroy(false);
        return;
    }
    if (!thisRainbow && !otherRainbow) return;
    Item& rainbow = thisRainbow ? thisItem : otherItem;
    Item& other = thisRainbow ? otherItem : thisItem;
    if (other.IsCookie()) {
        board.Grenades_lamp_index = false;
        rainbow.DestroyItemsSameColor(other.color);  // the other piece, of that colour, goes with them
        rainbow.Destroy(false);
    } else if (IsBreaker(other.type)) {
        rainbow.ChangeItemsType(other.color, other.type);  // the swapped breaker itself stays
        board.Grenades_lamp_index = false;
        rainbow.Destroy(false);
    }
}

void Item::TwoColRowBreakerDestroy(Item& thisItem, Item& otherItem) {
    if (!isLine(thisItem) || !isLine(otherItem)) return;
    thisItem.effect = BREAKER_EFFECT::CROSS;
    otherItem.effect = BREAKER_EFFECT::NONE;
    thisItem.Destroy(false);
    otherItem.Destroy(false);
    thisItem.board->FindMatches();
}

void Item::TwoBombBreakerDestroy(Item& thisItem, Item& otherItem) {
    if (!isBomb(thisItem) || !isBomb(otherItem)) return;
    thisItem.Destroy(false);
    otherItem.Destroy(false);
    thisItem.board->FindMatches();
}

void Item::TwoXBreakerDestory(Item& thisItem, Item& otherItem) {
    if (!isX(thisItem) || !isX(otherItem)) return;
    thisItem.Destroy(false);
    otherItem.Destroy(false);
    thisItem.board->FindMatches();
}

void Item::ColRowBreakerAndBombBreakerDestroy(Item& thisItem, Item& otherItem) {
    Item* line = isLine(thisItem) && isBomb(otherItem) ? &thisItem : isLine(otherItem) && isBomb(thisItem) ? &otherItem : nullptr;
    if (!line) return;
    Item& bomb = line == &thisItem ? otherItem : thisItem;
    line->effect = IsRowBreaker(line->type) ? BREAKER_EFFECT::BIG_ROW_BREAKER : BREAKER_EFFECT::BIG_COLUMN_BREAKER;
    bomb.type = GetCookie(bomb.type);  // keeps its look; the three-line blast takes it as a cookie
    line->ChangeToBig();               // destroys it and starts the cascade once grown
}

void Item::ColRowBreakerAndXBreakerDestroy(Item& thisItem, Item& otherItem) {
    if (!((isLine(thisItem) && isX(otherItem)) || (isX(thisItem) && isLine(otherItem)))) return;
    thisItem.effect = BREAKER_EFFECT::CROSS_X_BREAKER;
    otherItem.type = GetCookie(otherItem.type);
    thisItem.Destroy(false);
    otherItem.Destroy(false);
    thisItem.board->FindMatches();
}

void Item::BombBreakerAndXBreakerDestroy(Item& thisItem, Item& otherItem) {
    if (!((isBomb(thisItem) && isX(otherItem)) || (isX(thisItem) && isBomb(otherItem)))) return;
    thisItem.effect = BREAKER_EFFECT::BOMB_X_BREAKER;
    otherItem.type = GetCookie(otherItem.type);
    thisItem.Destroy(false);
    otherItem.Destroy(false);
    thisItem.board->FindMatches();
}

}  // namespace cc
