/*
 * Gives a piece its colour and plain cookie look, and answers whether it can move and what the
 * level first placed in its cell. GenerateColor picks a colour from the neighbours and hands it to
 * ChangeSpriteAndType, which keeps colour, type and look in step. Both need the board link to be
 * set.
 */
#include "board/Item.h"

#include "board/Board.h"
#include "board/LevelLoader.h"

namespace cc {

GameObject* Item::gameObject() const { return board ? board->engine().world.get(view) : nullptr; }

bool Item::Movable() const {
    if (IsChocolateType(type) || IsRockCandyType(type)) return false;
    return !(node && node->cage.type == CAGE_TYPE::CAGE_1);
}

ITEM_TYPE Item::OriginCookieType() const {
    if (!node || !board) return ITEM_TYPE::NONE;
    const auto& layer = board->levelLoader().itemLayerData;
    const auto order = static_cast<std::size_t>(board->NodeOrder(node->i, node->j));
    // A cell beyond the layer's data counts as having no type.
    return order < layer.size() ? layer[order] : ITEM_TYPE::NONE;
}

void Item::GenerateColor(int except) {
    const std::vector<int>& colors = board->levelLoader().usingColors;
    if (colors.empty()) return;
    // A missing neighbour gives -1, which excludes no colour.
    const int top = node && node->TopNeighbor() && node->TopNeighbor()->item ? node->TopNeighbor()->item->color : -1;
    const int left = node && node->LeftNeighbor() && node->LeftNeighbor()->item ? node->LeftNeighbor()->item->color : -1;
    const int right =
        node && node->RightNeighbor() && node->RightNeighbor()->item ? node->RightNeighbor()->item->color : -1;
    int candidates[6];
    int n = 0;
    // With colours 1 to 4, `except` 2, top 1, left 3 and no right neighbour, only 4 remains.
    for (int c : colors)
        if (c != except && c != top && c != left && c != right && n < 6) candidates[n++] = c;
    Random& random = board->engine().random;
    int chosen = colors[static_cast<std::size_t>(random.range(0, static_cast<int>(colors.size())))];
    if (n > 0) {
        chosen = candidates[random.range(0, n)];
    } else if (chosen == except) {
        // No colour avoids every neighbour: at least avoid `except` when another colour is in use
        // (never fall back to 0 or to a colour the level does not use).
        int others[6];
        int k = 0;
        for (int c : colors)
            if (c != except && k < 6) others[k++] = c;
        if (k > 0) chosen = others[random.range(0, k)];
    }
    color = chosen;
    ChangeSpriteAndType(color);
}

void Item::ChangeSpriteAndType(int itemColor) {
    if (itemColor < 1 || itemColor > 6) return;
    const ITEM_TYPE cookie = CookieOfColor(itemColor);
    color = itemColor;
    type = cookie;
    // The view is told the old look as well as the new one, so look_ may change only afterwards.
    board->views().reskin(view, look_, cookie);
    look_ = cookie;
}

}  // namespace cc
