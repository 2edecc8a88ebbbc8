// Counting toward the level's targets, the level-complete test and stars.
// The flights of collected copies to the target panel and the panel itself belong to the target
// display; the counters here are what the rules read.

#include "board/Board.h"
#include "board/LevelLoader.h"

namespace cc {

int& Board::targetLeft(int slot) {
    switch (slot) {
        case 1: return target1Left;
        case 2: return target2Left;
        case 3: return target3Left;
        default: return target4Left;
    }
}

namespace {
// The target kind a destroyed piece counts for, in the order the kinds are tested.
TARGET_TYPE targetKindOf(const Item& item) {
    if (item.IsCookie()) return TARGET_TYPE::COOKIE;
    if (item.IsGingerbread()) return TARGET_TYPE::GINGERBREAD;
    if (item.IsMarshmallow()) return TARGET_TYPE::MARSHMALLOW;
    if (item.IsChocolate()) return TARGET_TYPE::CHOCOLATE;
    if (IsColumnBreaker(item.type) || IsRowBreaker(item.type)) return TARGET_TYPE::COLUMN_ROW_BREAKER;
    if (IsBombBreaker(item.type)) return TARGET_TYPE::BOMB_BREAKER;
    if (IsXBreaker(item.type)) return TARGET_TYPE::X_BREAKER;
    if (item.type == ITEM_TYPE::COOKIE_RAINBOW) return TARGET_TYPE::RAINBOW;
    if (item.IsRockCandy()) return TARGET_TYPE::ROCK_CANDY;
    return TARGET_TYPE::NONE;
}

// The first slot of `kind` (and, for cookies, of `color`) with something left; 0 when none.
int takeSlot(Board& board, const LevelLoader& level, TARGET_TYPE kind, int color, bool byColor) {
    if (kind == TARGET_TYPE::NONE) return 0;
    for (int slot = 1; slot <= 4; ++slot) {
        if (level.targetType(slot) != kind) continue;
        if (byColor && level.targetColor(slot) != color) continue;
        if (board.targetLeft(slot) <= 0) continue;
        --board.targetLeft(slot);
        return slot;
    }
    return 0;
}
}  // namespace

void Board::CollectItem(Item& item) {
    const TARGET_TYPE kind = targetKindOf(item);
    takeSlot(*this, levelLoader(), kind, item.color, kind == TARGET_TYPE::COOKIE);
}

void Board::CollectWaffle(const Waffle&) { takeSlot(*this, levelLoader(), TARGET_TYPE::WAFFLE, 0, false); }

void Board::CollectCage(const Cage&) { takeSlot(*this, levelLoader(), TARGET_TYPE::CAGE, 0, false); }

bool Board::IsLevelCompleted() const {
    return target1Left == 0 && target2Left == 0 && target3Left == 0 && target4Left == 0;
}

int Board::StarsFor(int points) const {
    const LevelLoader& level = levelLoader();
    if (points < level.score1Star) return 0;
    if (points < level.score2Star) return 1;
    if (points < level.score3Star) return 2;
    return 3;
}

}  // namespace cc
