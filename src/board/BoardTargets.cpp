// Counting toward the level's targets, the copies that fly to the target panel, the top bar's
// moves and score, the level-complete test and stars.

#include "board/Board.h"
#include "board/LevelLoader.h"
#include "board/UITarget.h"
#include "board/UITop.h"
#include "engine/Animator.h"
#include "progress/Configure.h"

namespace cc {

// Returns a reference so that takeSlot can lower the counter in place. Slots run from 1 to 4;
// every other number, 0 included, lands on the fourth counter, so a "no slot" result of 0 must be
// filtered out before calling this.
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
    // Both directions count for one target kind, so a column breaker and a row breaker lower the
    // same counter.
    if (IsColumnBreaker(item.type) || IsRowBreaker(item.type)) return TARGET_TYPE::COLUMN_ROW_BREAKER;
    if (IsBombBreaker(item.type)) return TARGET_TYPE::BOMB_BREAKER;
    if (IsXBreaker(item.type)) return TARGET_TYPE::X_BREAKER;
    if (item.type == ITEM_TYPE::COOKIE_RAINBOW) return TARGET_TYPE::RAINBOW;
    if (item.IsRockCandy()) return TARGET_TYPE::ROCK_CANDY;
    return TARGET_TYPE::NONE;
}

// The name of the flying copy of a kind.
std::string_view copyName(TARGET_TYPE kind) {
    switch (kind) {
        case TARGET_TYPE::COOKIE: return "Flying Cookie";
        case TARGET_TYPE::GINGERBREAD: return "Flying Gingerbread";
        case TARGET_TYPE::MARSHMALLOW: return "Flying Marshmallow";
        case TARGET_TYPE::CHOCOLATE: return "Flying Chocolate";
        case TARGET_TYPE::COLUMN_ROW_BREAKER: return "Flying Column Row Breaker";
        case TARGET_TYPE::BOMB_BREAKER: return "Flying Bomb Breaker";
        case TARGET_TYPE::X_BREAKER: return "Flying X Breaker";
        case TARGET_TYPE::RAINBOW: return "Flying Rainbow";
        case TARGET_TYPE::ROCK_CANDY: return "Flying Rock Candy";
        case TARGET_TYPE::WAFFLE: return "Flying Waffle";
        case TARGET_TYPE::CAGE: return "Flying Cage";
        case TARGET_TYPE::COLLECTIBLE: return "Flying Collectible";
        default: return "Flying";
    }
}

// The first slot of `kind` (and, for cookies and collectibles, of `color`) with something left,
// its counter lowered; 0 when none takes it.
int takeSlot(Board& board, const LevelLoader& level, TARGET_TYPE kind, int color, bool byColor) {
    // Without this test, a piece that counts for nothing could match a slot whose own target kind
    // is NONE.
    if (kind == TARGET_TYPE::NONE) return 0;
    for (int slot = 1; slot <= 4; ++slot) {
        if (level.targetType(slot) != kind) continue;
        if (byColor && level.targetColor(slot) != color) continue;
        // A finished slot is passed over, which keeps counters from going below zero and lets a
        // later slot of the same kind take the piece. With slots 1 and 3 wanting the same kind and
        // 0 and 5 left, slot 3 drops to 4 and is returned.
        if (board.targetLeft(slot) <= 0) continue;
        --board.targetLeft(slot);
        return slot;
    }
    return 0;
}
}  // namespace

// A copy of what was counted flies from `at` (board space) to the slot's display.
void Board::SendFlyingCopy(TARGET_TYPE kind, int color, Vec3 at, int slot) {
    // Stays empty when effects are off, the canvas is gone or no object was made. The flight is
    // still added below, so the slot's bookkeeping does not depend on a visible copy.
    ObjectId copy;
    if (effects_.shown())
        if (GameObject* canvas = canvasUp_.get()) {
            const float scale = kind == TARGET_TYPE::WAFFLE || kind == TARGET_TYPE::CAGE ? 0.75f : 1.0f;
            const Vec3 world = gameObject().transformPoint(at);
            if (GameObject* o = effects_.showOnCanvas(targetLookPath(kind, color), *canvas,
                                                      engine().camera.worldToCanvas(world), scale, copyName(kind))) {
                o->sortingLayer = kOnTopUILayer;
                copy = o->id();
            }
        }
    CollectItemAnim(copy, at, slot);
}

// The counter drops here, before the copy sets off, so IsLevelCompleted can already be true while
// copies are still in the air.
void Board::CollectItem(Item& item) {
    const TARGET_TYPE kind = targetKindOf(item);
    const int slot = takeSlot(*this, levelLoader(), kind, item.color, kind == TARGET_TYPE::COOKIE);
    if (slot == 0) return;
    const GameObject* v = item.gameObject();
    // The view's position comes first because a falling or swapped piece can be away from its
    // cell. Without a view the cell's position serves, and without either the board's origin.
    const Vec3 at = v ? v->localPosition : item.node ? item.node->position() : Vec3{};
    SendFlyingCopy(kind, item.color, at, slot);
}

void Board::CollectWaffle(const Waffle& waffle) {
    // The colour 0 is not compared, since byColor is false: a waffle fits a waffle slot of
    // whatever colour.
    const int slot = takeSlot(*this, levelLoader(), TARGET_TYPE::WAFFLE, 0, false);
    if (slot != 0) SendFlyingCopy(TARGET_TYPE::WAFFLE, 0, waffle.node ? waffle.node->position() : Vec3{}, slot);
}

void Board::CollectCage(const Cage& cage) {
    const int slot = takeSlot(*this, levelLoader(), TARGET_TYPE::CAGE, 0, false);
    if (slot != 0) SendFlyingCopy(TARGET_TYPE::CAGE, 0, cage.node ? cage.node->position() : Vec3{}, slot);
}

void Board::CollectItemAnim(ObjectId copy, Vec3 from, int order) { flights_.add(copy, from, order); }

void Board::fixedUpdate() { flights_.fixedStep(*this); }

void Board::BalloonAdd() {
    GameObject* mascot = player[static_cast<std::size_t>(playerIndex)].get();
    if (mascot)
        if (Animator* a = mascot->get<Animator>(); a && a->has("Cheer")) a->play("Cheer");  // well done
    if (GameObject* gift = GiftBox.get())
        if (Animator* a = gift->get<Animator>(); a && a->has("Pressed")) a->play("Pressed");
    // Guards the division below. The mascot and the gift box have already been animated by then,
    // so they react even when no balloons can be worked out.
    if (count <= 0) return;
    // The share of the targets still left, in percent; the cast keeps the division from dropping
    // the fraction. With count 40 and 18 left, p is 45, which gives 3 balloons. The limits are
    // strict, so exactly 75 gives 2. At 0 no balloon is switched on, and those already showing
    // stay, because this method hides none.
    const float p = static_cast<float>(target1Left + target2Left + target3Left + target4Left) / count * 100;
    const std::size_t balloons = p > 75 ? 1 : p > 50 ? 2 : p > 25 ? 3 : p > 0 ? 4 : 0;
    if (balloons == 0 || !mascot) return;
    if (GameObject* group = mascot->find("Balloons"))
        for (std::size_t k = 0; k < group->childCount() && k < balloons; ++k)
            if (GameObject* b = group->child(k)) b->setActive(true);
}

bool Board::IsLevelCompleted() const {
    return target1Left == 0 && target2Left == 0 && target3Left == 0 && target4Left == 0;
}

int Board::StarsFor(int points) const {
    // Reaching a limit exactly earns its star. The tests run upward and stop at the first limit
    // not reached, so the limits must ascend: with 100, 200 and 300, 200 points give 2 stars.
    const LevelLoader& level = levelLoader();
    if (points < level.score1Star) return 0;
    if (points < level.score2Star) return 1;
    if (points < level.score3Star) return 2;
    return 3;
}

// --- the top bar ----------------------------------------------------------------------------

cc::UITop* Board::topBar() const {
    // Inside Board the plain name UITop means the object reference, which hides the class of the
    // same name; hence the cc:: prefix on the component type.
    GameObject* o = UITop.get();
    return o ? o->get<cc::UITop>() : nullptr;
}

cc::UITarget* Board::targetPanel() const {
    GameObject* o = UITarget.get();
    return o ? o->get<cc::UITarget>() : nullptr;
}

void Board::UpdateScoreDisplays() {
    if (cc::UITop* top = topBar()) {
        top->UpdateProgressBar(score);
        top->UpdateScoreAmount(score);
    }
}

void Board::DecreaseMoves(bool effect) {
    if (cc::UITop* top = topBar()) top->DecreaseMoves(effect);
}

}  // namespace cc
