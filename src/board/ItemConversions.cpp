// Conversions of a piece into another kind (they act only on plain cookies, except the rainbow),
// and the two pickers of the end-of-level auto-play.

#include "board/Board.h"
#include "presentation/audio/AudioManager.h"

namespace cc {

// Changes the piece in place, so its cell and links are untouched. The old look_ is handed to
// reskin together with the new type, so look_ may be updated only after that call.
void Item::ChangeTypeAndLook(ITEM_TYPE t) {
    type = t;
    color = ColorOfType(t);
    board->views().reskin(view, look_, t);
    look_ = t;
}

void Item::ChangeToRainbow() { ChangeTypeAndLook(ITEM_TYPE::COOKIE_RAINBOW); }

void Item::ChangeToBombBreaker() {
    if (!IsCookie()) return;
    ChangeTypeAndLook(GetBombBreaker(type));
    // The bomb's look pops as it arms.
    if (board->effects().shown())
        if (GameObject* v = gameObject()) board->engine().tweens.punchScale(*v, {0.25f, 0.25f, 0}, 0.3);
    board->audio().ButtonClickAudio();
}

// Does nothing unless the piece is a plain cookie, so a piece that is already a breaker keeps its
// kind.
void Item::ChangeToXBreaker() {
    if (!IsCookie()) return;
    ChangeTypeAndLook(GetXBreaker(type));
    board->audio().ButtonClickAudio();
}

void Item::ChangeToColRowBreaker() {
    if (!IsCookie()) return;
    // The upper bound of range is exclusive, so this draws 0 or 1: column on 0, row on 1.
    const bool column = board->engine().random.range(0, 2) == 0;
    ChangeTypeAndLook(column ? GetColumnBreaker(type) : GetRowBreaker(type));
    board->audio().ButtonClickAudio();
}

// Changes nothing on the board yet: next is read by OnCompleteDestroy, which generates that kind
// in the cell this cookie leaves.
void Item::SetRandomNextType() {
    if (!IsCookie()) return;
    switch (board->engine().random.range(0, 3)) {
        case 0: next = GetColumnBreaker(type); break;
        case 1: next = GetRowBreaker(type); break;
        default: next = GetBombBreaker(type); break;
    }
}

void Board::GetAllSpecialItems(std::vector<Item*>& out) const {
    out.clear();
    for (const Node& n : nodes)
        if (n.item && (n.item->type == ITEM_TYPE::COOKIE_RAINBOW || IsBreaker(n.item->type))) out.push_back(n.item);
}

void Board::GetRandomItems(int number, std::vector<Item*>& out) {
    out.clear();
    std::vector<Item*>& candidates = pickScratch_;
    candidates.clear();
    for (const Node& n : nodes)
        if (n.item && n.item->IsCookie() && n.item->node) candidates.push_back(n.item);
    Random& random = engine().random;
    // Draws without repetition, as each pick is erased from the candidates. Asking for 5 with only
    // 3 cookies on the board gives 3.
    while (static_cast<int>(out.size()) < number && !candidates.empty()) {
        const auto k = static_cast<std::size_t>(random.range(0, static_cast<int>(candidates.size())));
        out.push_back(candidates[k]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

}  // namespace cc
