// The one way a piece leaves the board: its destruction, with the steps run when the shrinking
// animation begins (targets, blockers, explosion) and when it ends (score, the next piece, the
// chocolate layer beneath, the release of the piece).

#include "board/Board.h"
#include "presentation/audio/AudioManager.h"
#include "progress/Configure.h"

namespace cc {

void Item::Destroy(bool forced) {
    // A piece whose destruction ran at once is released: a later list of its wave that shares it
    // must not destroy it again (its slot no longer has a board).
    if (!live_) return;
    if (IsCollectible() && !forced) return;  // collectibles leave only at an exit
    if (destroying) return;
    destroying = true;
    board->regenerationFailed_ = false;  // the board changes: a recolouring may help again
    if (node && node->hasCage()) {
        board->CageExplode(*node);  // the cage takes the hit; the piece stays
        return;
    }
    Board* b = board;
    ++b->destroyingItems;
    const ItemRef r = ref();
    GameObject* v = gameObject();
    if (!v) {  // no view to animate: the steps run at once
        ++b->destroyedAtOnce_;  // before and after: a cascade's row runs kept in between are stale too
        OnStartDestroy();
        if (Item* it = b->get(r)) it->OnCompleteDestroy();
        ++b->destroyedAtOnce_;
        return;
    }
    b->engine()
        .tweens.scaleTo(*v, {0, 0, 0}, b->game().configure().destroyTime)
        .ease(Ease::Linear)
        .onStart([b, r] {
            if (Item* it = b->get(r)) it->OnStartDestroy();
        })
        .onComplete([b, r] {
            if (Item* it = b->get(r)) it->OnCompleteDestroy();
        });
}

void Item::OnStartDestroy() {
    Board& b = *board;
    if (node) b.WaffleExplode(*node);
    b.CollectItem(*this);
    b.DestroyNeighborItems(*this);
    b.Explode(*this);
}

void Item::OnCompleteDestroy() {
    Board& b = *board;
    const Configure& config = b.game().configure();
    b.score += b.dropTime * (b.state == GAME_STATE::PRE_WIN_AUTO_PLAYING ? config.finishedScoreItem : config.scoreItem);
    b.UpdateScoreDisplays();
    Node* cell = node;
    if (next != ITEM_TYPE::NONE) {
        AudioManager& audio = b.audio();
        const bool bomb = IsBombBreaker(next) || IsXBreaker(next);
        const bool line = IsColumnBreaker(next) || IsRowBreaker(next);
        if (bomb || line || next == ITEM_TYPE::COOKIE_RAINBOW) {
            if (nextSound) {
                if (bomb) audio.BombBreakerAudio();
                else if (line) audio.ColRowBreakerAudio();
                else audio.RainbowAudio();
            }
            audio.ButtonClickAudio();
        }
        if (cell) cell->GenerateItem(next);  // replaces this piece in its cell
    } else if (IsChocolate() && type != ITEM_TYPE::CHOCOLATE_1_LAYER) {
        if (cell) cell->GenerateItem(itemType(toInt(type) - 1));  // one layer less, at the cell
    } else if (cell && cell->item == this) {
        cell->item = nullptr;
    }
    if (destroying) {
        --b.destroyingItems;
        if (dropping) --b.droppingItems;  // a falling piece gives its fall back
        b.ReleaseItem(*this);
    }
}

void Item::ResetDestroying() { board->startTask("ResetDestroying", board->ResetDestroyingLater(ref())); }

Task Board::ResetDestroyingLater(ItemRef ref) {
    co_await Seconds(game().configure().destroyTime);
    if (Item* item = get(ref)) item->destroying = false;
}

}  // namespace cc
