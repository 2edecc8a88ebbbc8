// Hints: while the player is idle the board looks for one possible move (a rainbow piece, two
// breakers side by side, or a swap that completes a run of three) and shakes its pieces. When
// none exists the board is recoloured. The hint watch and the hint display alternate, each
// guarded by a counter so at most one of each runs.

#include <algorithm>

#include "board/Board.h"
#include "board/LevelLoader.h"
#include "progress/Configure.h"

namespace cc {

namespace {
constexpr double kPoll = 0.1;
constexpr std::string_view kHintAnimation = "HintAnimation";
}  // namespace

void Board::Hint() { startTask("CheckHint", CheckHint()); }

void Board::ShowHint() { startTask("ShowHint", ShowHintSequence()); }

void Board::HideHint() {
    for (ItemRef ref : hintItems) {
        Item* piece = get(ref);
        GameObject* v = piece ? piece->gameObject() : nullptr;
        if (!v) continue;
        engine().tweens.kill(v->id(), kHintAnimation);
        engine().tweens.rotateTo(*v, 0, 0.2);
    }
    hintItems.clear();
}

Task Board::CheckHint() {
    if (checkHintCall++ >= 1) {
        --checkHintCall;  // another hint watch is running
        co_return;
    }
    if (state == GAME_STATE::PREPARING_LEVEL) {
        // Called before the level has started (the tutorial of the play scene starts first):
        // the opening sequence starts the watch once the board takes input. A counter left raised
        // here would turn that watch away, and no hint or mixing anew would come all level.
        --checkHintCall;
        co_return;
    }
    if (!game().configure().showHint || moveLeft < 1) co_return;  // the counter stays raised
    HideHint();
    co_await WhileTrue([this] { return state != GAME_STATE::WAITING_USER_SWAP; }, kPoll);
    co_await WhileTrue([this] { return lockSwap; }, kPoll);
    if (GetHintByRainbowItem() || GetHintByBreaker() || GetHintByColor()) {
        ShowHint();
        --checkHintCall;
        co_return;
    }
    // Recolouring cannot help a board without a plain cookie to recolour, nor one on which it
    // already failed and nothing has been destroyed since: then the watch just ends.
    if (PopupOpen("NoMatchesdPopup(Clone)") || regenerationFailed_ || !hasRecolourablePiece()) {
        --checkHintCall;
        co_return;
    }
    co_await NoMatchesRegenerate();  // lowers the counter as its last step
}

Task Board::ShowHintSequence() {
    if (showHintCall++ >= 1) {
        --showHintCall;
        co_return;
    }
    if (!game().configure().showHint) co_return;
    co_await Seconds(game().configure().hintDelay);
    co_await WhileTrue([this] { return state != GAME_STATE::WAITING_USER_SWAP; }, kPoll);
    co_await WhileTrue([this] { return lockSwap; }, kPoll);
    auto hinted = [this](const Item* p) {
        return std::any_of(hintItems.begin(), hintItems.end(), [&](ItemRef r) { return get(r) == p; });
    };
    for (Node& n : nodes) {
        if (!n.item || hinted(n.item)) continue;
        if (GameObject* v = n.item->gameObject()) {
            engine().tweens.kill(v->id(), kHintAnimation);
            v->localRotation = 0;
        }
    }
    for (ItemRef ref : hintItems) {
        Item* piece = get(ref);
        GameObject* v = piece ? piece->gameObject() : nullptr;
        if (!v) continue;
        GameObject& view = *v;
        engine()
            .tweens.shakeRotation(view, 50, 1)
            .ease(Ease::OutBack)
            .id(std::string(kHintAnimation))
            .onComplete([this, ref] {  // turning back upright
                if (Item* p = get(ref))
                    if (GameObject* o = p->gameObject()) engine().tweens.rotateTo(*o, 0, 0.2);
            });
    }
    if (!hintItems.empty()) co_await Seconds(1.5);
    --showHintCall;
    Hint();
}

namespace {
// The piece of `node` when it can take part in a hint of `color` (and move, with `needMove`).
Item* hintCandidate(Node* node, int color, bool needMove) {
    if (!node || !node->item) return nullptr;
    Item& p = *node->item;
    if (p.color != color || (needMove && !p.Movable()) || !p.Matchable()) return nullptr;
    return &p;
}
}  // namespace

void Board::CheckHintNode(Node* node, int color, bool needMove) {
    if (Item* p = hintCandidate(node, color, needMove)) hintItems.push_back(p->ref());
}

bool Board::GetHintByRainbowItem() {
    for (Node& n : nodes) {
        if (!n.item || n.item->type != ITEM_TYPE::COOKIE_RAINBOW || !n.item->Movable()) continue;
        for (Node* side : {n.LeftNeighbor(), n.RightNeighbor(), n.TopNeighbor(), n.BottomNeighbor()}) {
            if (side && side->item && side->item->Movable()) {
                hintItems.assign(1, n.item->ref());
                return true;
            }
        }
    }
    return false;
}

bool Board::GetHintByBreaker() {
    for (Node& n : nodes) {
        if (!n.item || !IsBreaker(n.item->type) || !n.item->Movable()) continue;
        for (Node* side : {n.LeftNeighbor(), n.RightNeighbor(), n.TopNeighbor(), n.BottomNeighbor()}) {
            if (side && side->item && IsBreaker(side->item->type) && side->item->Movable()) {
                hintItems.clear();
                hintItems.push_back(side->item->ref());
                hintItems.push_back(n.item->ref());
                return true;
            }
        }
    }
    return false;
}

bool Board::GetHintByColor() {
    // The twelve shapes: the mover's offset, then the two partners' offsets, from B = (r, c).
    struct Shape {
        int mr, mc, ar, ac, br, bc;
    };
    static constexpr Shape shapes[] = {
        {+1, 0, 0, -1, 0, -2}, {-1, 0, 0, -1, 0, -2}, {+1, 0, 0, +1, 0, +2}, {-1, 0, 0, +1, 0, +2},
        {0, +1, -1, 0, -2, 0}, {0, +1, +1, 0, +2, 0}, {0, -1, -1, 0, -2, 0}, {0, -1, +1, 0, +2, 0},
        {0, -1, 0, +1, 0, +2}, {0, +1, 0, -1, 0, -2}, {-1, 0, +1, 0, +2, 0}, {+1, 0, -1, 0, -2, 0},
    };
    std::vector<int>& colors = Shuffle(levelLoader().usingColors);  // the level's own list is reordered
    for (int k : colors) {
        for (int c = 0; c < columns_; ++c) {
            for (int r = 0; r < rows_; ++r) {
                Node* b = GetNode(r, c);
                if (!b || !b->item || !b->item->Movable()) continue;
                // A shape is a hint when its three cells pass CheckHintNode's test; they are
                // tested here without building the list, which only the winning shape needs (the
                // watch runs this over every cell, shape and colour of a board without a hint).
                for (const Shape& s : shapes) {
                    Item* mover = hintCandidate(GetNode(r + s.mr, c + s.mc), k, true);
                    Item* first = mover ? hintCandidate(GetNode(r + s.ar, c + s.ac), k, false) : nullptr;
                    Item* second = first ? hintCandidate(GetNode(r + s.br, c + s.bc), k, false) : nullptr;
                    if (second) {
                        hintItems.assign({mover->ref(), first->ref(), second->ref()});
                        return true;
                    }
                }
                // Try 13: B between matching pieces on both axes.
                hintItems.clear();
                int h = 0, v = 0, n = 0;
                Item* got[4] = {};
                Node* around[] = {b->LeftNeighbor(), b->RightNeighbor(), b->TopNeighbor(), b->BottomNeighbor()};
                for (int side = 0; side < 4; ++side) {
                    Node* a = around[side];
                    if (a && a->item && a->item->Matchable() && a->item->color == k) {
                        got[n++] = a->item;
                        (side < 2 ? h : v) += 1;
                    }
                }
                auto hint = [this](Item* x, Item* y, Item* z) {
                    hintItems.push_back(x->ref());
                    hintItems.push_back(y->ref());
                    hintItems.push_back(z->ref());
                };
                if (n == 3 && h == 1 && v == 2) {
                    if (got[0]->Movable()) hint(got[0], got[1], got[2]);  // beside, top, bottom
                } else if (n == 3 && h == 2 && v == 1) {
                    if (got[2]->Movable()) hint(got[0], got[1], got[2]);  // left, right, above or below
                } else if (n == 4) {
                    if (got[0]->Movable()) hint(got[0], got[2], got[3]);
                    else if (got[1]->Movable()) hint(got[1], got[2], got[3]);
                    else if (got[2]->Movable()) hint(got[0], got[1], got[2]);
                    else if (got[3]->Movable()) hint(got[0], got[1], got[3]);
                }
                if (!hintItems.empty()) return true;
            }
        }
    }
    hintItems.clear();
    return false;
}

}  // namespace cc
