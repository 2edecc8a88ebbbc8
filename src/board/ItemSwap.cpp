// Press, drag and swap of one piece: choosing the neighbour from the drag, the exchange of the
// two pieces, its resolution (a special swap, a swap that makes a match, or the swap back) and
// the tutorial's filter of allowed swaps.

#include <cmath>

#include "board/Board.h"
#include "board/BoardTutorial.h"
#include "board/LevelLoader.h"
#include "presentation/audio/AudioManager.h"
#include "progress/Configure.h"

namespace cc {

namespace {
constexpr float kDragThreshold = 0.1f;  // board units of pointer travel before a drag decides
constexpr int kRaisedOrder = 15;        // a swapping piece draws over the other pieces, under cages

// Null once the partner has left the board or Reset has cleared swapItem, so callers check the
// result.
Item* partnerOf(const Item& item) { return item.board->get(item.swapItem); }
}  // namespace

Vec3 Item::GetMousePosition() const { return board->pointerPosition(); }

void Item::DragStep() {
    deltaPosition = mousePostion - GetMousePosition();
    // A direction already chosen stays until Reset, so a drag cannot start a second swap while the
    // first is running.
    if (swapDirection == Vec3{}) SwapDirection(deltaPosition);
}

void Item::SwapDirection(Vec3 delta) {
    deltaPosition = delta;
    if (delta.length() <= kDragThreshold) return;  // the drag goes on
    // Press point minus pointer: the components point against the drag.
    const float ax = std::fabs(delta.x), ay = std::fabs(delta.y);
    // The longer axis wins. A press at (2, 1) dragged to (2.5, 1.1) gives delta (-0.5, -0.1), so x
    // becomes -1, which reads as RIGHT. With equal lengths neither is set, the direction is NONE
    // and the drag ends in Reset.
    if (ay < ax) swapDirection.x = delta.x > 0 ? 1.0f : -1.0f;
    else if (ax < ay) swapDirection.y = delta.y > 0 ? 1.0f : -1.0f;
    const SWAP_DIRECTION direction = DecidedDirection();
    Node* neighbour = nullptr;
    switch (direction) {
        case SWAP_DIRECTION::LEFT: neighbour = node->LeftNeighbor(); break;
        case SWAP_DIRECTION::RIGHT: neighbour = node->RightNeighbor(); break;
        case SWAP_DIRECTION::BOTTOM: neighbour = node->BottomNeighbor(); break;
        case SWAP_DIRECTION::TOP: neighbour = node->TopNeighbor(); break;
        case SWAP_DIRECTION::NONE: break;
    }
    // An empty neighbouring cell, or one whose piece cannot move, counts as no neighbour.
    neighborNode = neighbour && neighbour->item && neighbour->item->Movable() ? neighbour : nullptr;
    if (neighborNode && neighborNode->item && CheckHelpSwapable(direction)) {
        // Swap finds its partner through swapItem, so the reference is stored before the call.
        swapItem = neighborNode->item->ref();
        board->touchedItem = ref();
        board->swappedItem = swapItem;
        Swap(false);
    } else {
        Reset();  // the drag ends; the player presses again
    }
}

// Signs are inverted because swapDirection comes from press point minus pointer: +1 in x means the
// pointer went left.
SWAP_DIRECTION Item::DecidedDirection() const {
    if (swapDirection.x == 1) return SWAP_DIRECTION::LEFT;
    if (swapDirection.x == -1) return SWAP_DIRECTION::RIGHT;
    if (swapDirection.y == 1) return SWAP_DIRECTION::BOTTOM;
    if (swapDirection.y == -1) return SWAP_DIRECTION::TOP;
    return SWAP_DIRECTION::NONE;
}

// Animates only the two views; the cells keep their pieces until OnCompleteSwap. A forced swap is
// accepted there even without a match, and costs no move.
void Item::Swap(bool forced) {
    Item* partner = partnerOf(*this);
    GameObject* mine = gameObject();
    GameObject* theirs = partner ? partner->gameObject() : nullptr;
    if (swapDirection == Vec3{} || !neighborNode || !mine || !theirs) return;
    TweenEngine& tweens = board->engine().tweens;
    const double time = board->game().configure().swapTime;
    Board* b = board;
    // The callbacks hold the board and a checked reference instead of this, so they do nothing if
    // the piece is gone when they run.
    const ItemRef r = ref();
    const Vec3 here = mine->localPosition, there = theirs->localPosition;
    auto move = tweens.moveTo(*mine, there, time).local().ease(Ease::Linear);
    move.onStart([b, r] {
        if (Item* it = b->get(r)) it->OnStartSwap();
    });
    if (forced)
        move.onComplete([b, r] {
            if (Item* it = b->get(r)) it->OnCompleteSwap(true);
        });
    else
        move.onComplete([b, r] {
            if (Item* it = b->get(r)) it->OnCompleteSwap(false);
        });
    // The partner's tween carries no callbacks: the moved piece alone drives the swap, so each
    // step runs once.
    tweens.moveTo(*theirs, here, time).local().ease(Ease::Linear);
}

void Item::OnStartSwap() {
    if (GameObject* v = gameObject()) v->sortingOrder = kRaisedOrder;
    board->audio().SwapAudio();
    board->lockSwap = true;
    board->HideHint();
    // dropTime multiplies the score of each destroyed piece, so every swap starts again from a
    // factor of 1.
    board->dropTime = 1;
    if (BoardTutorial* t = board->tutorial()) t->Hide();
}

// Runs when the exchange animation ends: exchanges the cells, then either accepts the swap or
// animates it back.
void Item::OnCompleteSwap(bool forced) {
    Board& b = *board;
    if (GameObject* v = gameObject()) v->sortingOrder = b.views().baseOrder(look_);
    Item* partner = partnerOf(*this);
    if (!partner || !neighborNode) {  // the partner left the board during the exchange
        Reset();
        b.lockSwap = false;
        return;
    }
    // The cells must be exchanged before the searches below, which start from each piece's new
    // node.
    SwapItem();
    std::vector<Item*>& run = b.runScratch_;
    // Both searches share one scratch list, so only the sizes are kept: m1 for the moved piece, m2
    // for the partner, 0 when no run of at least 3 is found.
    const int m1 = node->FindMatches(FIND_DIRECTION::NONE, 3, run) ? static_cast<int>(run.size()) : 0;
    const int m2 = partner->node->FindMatches(FIND_DIRECTION::NONE, 3, run) ? static_cast<int>(run.size()) : 0;
    auto rainbowPartner = [](const Item& p) {
        return p.IsCookie() || IsBreaker(p.type) || p.type == ITEM_TYPE::COOKIE_RAINBOW;
    };
    // A rainbow needs a cookie, a breaker or another rainbow as partner; beside anything else the
    // swap must make a match like an ordinary one.
    const bool special = (type == ITEM_TYPE::COOKIE_RAINBOW && rainbowPartner(*partner)) ||
                         (partner->type == ITEM_TYPE::COOKIE_RAINBOW && rainbowPartner(*this)) ||
                         (IsBreaker(type) && IsBreaker(partner->type));
    // With checkSwap off, a swap that makes nothing is accepted too, and it still costs a move
    // unless forced.
    if (special || m1 > 0 || m2 > 0 || forced || !b.game().configure().checkSwap) {
        if (!forced) {
            --b.moveLeft;
            b.DecreaseMoves(false);
        }
        if (special) {
            b.SpecialCombinations(*this, *partner);
            Reset();
        } else {
            // The axis along which this piece moved: from the partner's place to this one's.
            const Vec3 axis = gameObject() && partner->gameObject()
                                  ? gameObject()->localPosition - partner->gameObject()->localPosition
                                  : node->position() - partner->node->position();
            // Takes the run lengths and the axis measured above, so it comes before FindMatches
            // starts resolving the board.
            b.SetSwapBreakers(*this, *partner, m1, m2, axis);
            b.FindMatches();
            Reset();
        }
        return;
    }
    // Nothing made: animate back; no move is spent.
    GameObject* mine = gameObject();
    GameObject* theirs = partner->gameObject();
    if (!mine || !theirs) return;
    TweenEngine& tweens = b.engine().tweens;
    const double time = b.game().configure().swapTime;
    Board* bp = board;
    const ItemRef r = ref();
    // The views have already changed places, so there is the spot this piece started from.
    const Vec3 here = mine->localPosition, there = theirs->localPosition;
    tweens.moveTo(*mine, there, time)
        .local()
        .ease(Ease::Linear)
        .onStart([bp, r] {
            if (Item* it = bp->get(r)) it->OnStartSwapBack();
        })
        .onComplete([bp, r] {
            if (Item* it = bp->get(r)) it->OnCompleteSwapBack();
        });
    tweens.moveTo(*theirs, here, time).local().ease(Ease::Linear);
}

void Item::OnStartSwapBack() {
    if (GameObject* v = gameObject()) v->sortingOrder = kRaisedOrder;
    board->audio().SwapBackAudio();
    if (BoardTutorial* t = board->tutorial()) t->HideOnSwapBack();
}

// SwapItemBack comes first: it needs swapItem, which Reset clears, and it restores node, whose
// position the view is then set to exactly. Input is unlocked once cells and views agree again.
void Item::OnCompleteSwapBack() {
    if (GameObject* v = gameObject()) v->sortingOrder = board->views().baseOrder(look_);
    SwapItemBack();
    if (GameObject* v = gameObject()) v->localPosition = node->position();
    Reset();
    board->lockSwap = false;
    board->ShowHint();
}

// Updates all four links together, so that each cell's item and that item's node keep pointing at
// each other. Afterwards neighborNode is this piece's own cell.
void Item::SwapItem() {
    Item* partner = partnerOf(*this);
    if (!partner || !neighborNode) return;
    Node* a = node;
    Node* b = neighborNode;
    a->item = partner;
    b->item = this;
    node = b;
    partner->node = a;
}

void Item::SwapItemBack() {
    Item* partner = partnerOf(*this);
    if (!partner) return;
    // Read from the partner, since neighborNode now names the cell this piece is in.
    Node* a = partner->node;  // this piece's cell before the exchange
    Node* b = node;
    a->item = this;
    b->item = partner;
    node = a;
    partner->node = b;
}

// Ends the drag and forgets the partner, so it must come after every step that still looks up
// swapItem or neighborNode.
void Item::Reset() {
    drag = false;
    swapDirection = {};
    neighborNode = nullptr;
    swapItem = {};
}

// On a listed level and step only one pair may be swapped, from either side: on level 1, step 2,
// the piece at order 5 may go down or the one at 14 up. Other levels and steps allow every swap.
bool Item::CheckHelpSwapable(SWAP_DIRECTION direction) const {
    struct Allowed {
        int level, step, order1;
        SWAP_DIRECTION dir1;
        int order2;
        SWAP_DIRECTION dir2;
    };
    using D = SWAP_DIRECTION;
    static constexpr Allowed table[] = {
        {1, 2, 5, D::BOTTOM, 14, D::TOP},  {2, 1, 10, D::BOTTOM, 17, D::TOP}, {2, 2, 19, D::BOTTOM, 26, D::TOP},
        {3, 1, 14, D::BOTTOM, 22, D::TOP}, {3, 2, 38, D::BOTTOM, 46, D::TOP}, {3, 3, 18, D::BOTTOM, 26, D::TOP},
        {3, 4, 26, D::BOTTOM, 34, D::TOP}, {4, 1, 36, D::RIGHT, 37, D::LEFT}, {4, 2, 52, D::RIGHT, 53, D::LEFT},
        {5, 1, 42, D::RIGHT, 43, D::LEFT}, {6, 1, 45, D::RIGHT, 46, D::LEFT},
    };
    const int level = board->levelLoader().level;
    const BoardTutorial* help = board->tutorial();
    // No row has step 0, so without a tutorial nothing is filtered.
    const int step = help ? help->step() : 0;
    const int order = node->OrderOnBoard();
    for (const Allowed& a : table)
        if (a.level == level && a.step == step)
            return (order == a.order1 && direction == a.dir1) || (order == a.order2 && direction == a.dir2);
    return true;
}

}  // namespace cc
