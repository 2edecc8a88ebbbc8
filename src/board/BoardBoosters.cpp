// The in-game boosters on the board: the start-of-level boosters placed while the board is built,
// the choice of a booster's target, and each booster's effect (hammer, row and column rockets,
// rainbow, oven exchange). Every effect ends with a cascade, which closes the move; no booster
// spends a move.

#include <vector>

#include "board/Board.h"
#include "board/Booster.h"
#include "board/BoardTutorial.h"
#include "board/LevelLoader.h"
#include "engine/Animator.h"
#include "economy/BoosterStock.h"
#include "presentation/audio/AudioManager.h"
#include "progress/Configure.h"
#include "progress/GameData.h"
#include "progress/ResourceCatalogue.h"
#include "telemetry/GameAnalytics.h"

namespace cc {

namespace {
// Seconds from the press to the blow; HammerStrike waits this long before it touches the piece.
constexpr double kHammerStrike = 0.5;  // the hammer falls before the piece goes
// Counted from the same press as kHammerStrike, so the hammer stays in view for 0.1 s after the
// blow.
constexpr double kHammerShown = 0.6;
constexpr double kRowStep = 0.1;       // between two cells of a rocket's line
constexpr float kPropDepth = -10;
constexpr const char* kHammer = "Prefabs/PlayScene/Booster/Hammer";
constexpr const char* kRocket = "Prefabs/PlayScene/Booster/Rocket";

// The view's position comes first because a moving piece can be away from its cell. Without a view
// the cell's position serves, and with neither the origin.
Vec3 placeOf(const Item& p) {
    if (const GameObject* v = p.gameObject()) return v->localPosition;
    return p.node ? p.node->position() : Vec3{};
}

void reportUse(Board& b, BOOSTER_TYPE k) {
    if (GameAnalytics* a = b.game().gameAnalytics()) a->BoosterUsed(boosterTypeName(k), b.levelLoader().level);
}

// One movable plain cookie drawn uniformly among those on the board, in board order.
Item* drawPlainCookie(Board& b) {
    std::vector<Item*> pool;
    for (Node& n : b.nodes)
        if (n.item && n.item->IsCookie() && n.item->Movable()) pool.push_back(n.item);
    if (pool.empty()) return nullptr;
    // Indexing relies on the range leaving out its upper bound: with 5 cookies the draw must lie
    // between 0 and 4.
    return pool[static_cast<std::size_t>(b.engine().random.range(0, static_cast<int>(pool.size())))];
}

// A prop of the boosters (hammer, rocket): a look only, made while the game is drawn.
GameObject* prop(Board& b, ObjectRef& slot, const char* path, Vec3 at, float rotation) {
    // Null is a normal answer here: while nothing is drawn the callers go on without a prop, and
    // the booster's effect on the pieces is the same.
    if (!b.effects().shown()) return nullptr;
    GameObject* o = slot.get();
    if (!o) {
        o = b.effects().show(path, at, rotation);
        if (!o) return nullptr;
        slot = ObjectRef(o);
    }
    // A prop kept in its slot was hidden after its last use and still has its old place and angle,
    // so all three are set at every call.
    o->setActive(true);
    o->localPosition = at;
    o->localRotation = rotation;
    return o;
}

// The line of a rocket: the cells' pieces as references, empty cells kept as holes.
std::vector<ItemRef> lineOf(const std::vector<Item*>& cells) {
    // References replace the raw pointers because the rocket visits the line over many steps, and
    // a piece may be gone before its turn. A hole keeps its entry so that the rocket spends a step
    // on it too.
    std::vector<ItemRef> line;
    line.reserve(cells.size());
    for (Item* p : cells) line.push_back(p ? p->ref() : ItemRef{});
    return line;
}

// Walks the line one cell per step, destroying what is still there, then hides the rocket and
// starts the cascade: a line of 9 cells takes about 0.9 s before FindMatches. The line is taken by
// value because the task outlives the caller's vector.
Task RocketLine(Board& b, std::vector<ItemRef> line, bool column) {
    Vec3 first{};
    for (ItemRef r : line)
        if (Item* p = b.get(r)) {
            first = placeOf(*p);
            break;
        }
    // The rocket starts outside the first piece found, not the first cell: 5 above it for a
    // column, 2 to its left for a row. If a row's first piece is at x = -1.92, the rocket appears
    // at x = -3.92.
    const Vec3 start = column ? Vec3{first.x, first.y + 5, kPropDepth} : Vec3{first.x - 2, first.y, kPropDepth};
    GameObject* rocket = prop(b, b.RowFireWork, kRocket, start, column ? 180.0f : -90.0f);
    // The rocket crosses the line at one cell per step.
    const double stepTime = kRowStep;
    for (ItemRef r : line) {
        Item* p = b.get(r);
        if (p && !(column && p->destroying)) {
            if (rocket) {
                const Vec3 at = placeOf(*p);
                // The move lasts exactly as long as the wait at the end of the step, so the rocket
                // reaches this piece when the next one is taken.
                b.engine().tweens.moveTo(*rocket, {at.x, at.y, kPropDepth}, stepTime).local().ease(Ease::Linear);
            }
            // A rainbow hit by a rocket has no swap partner to give it a colour, so a random one
            // is used. That call can remove the piece itself, hence the new lookup before Destroy.
            if (p->type == ITEM_TYPE::COOKIE_RAINBOW) p->DestroyItemsSameColor(b.levelLoader().RandomColor());
            if (Item* still = b.get(r)) still->Destroy(false);
        }
        co_await Seconds(kRowStep);
    }
    if (GameObject* o = b.RowFireWork.get()) o->setActive(false);
    b.FindMatches();
    co_await Seconds(1);
}

// The second half of a hammer press. DestroyBoosterItems reads the selected booster when the blow
// lands, not when the player pressed, so the selection has to last through the wait.
Task HammerStrike(Board& b, ItemRef target) {
    co_await Seconds(kHammerStrike);
    if (Item* p = b.get(target)) b.DestroyBoosterItems(*p);
    else b.lockSwap = false;  // the piece is gone: nothing to strike, the board takes input again
}

Task HideHammer(ObjectRef hammer) {
    co_await Seconds(kHammerShown);
    if (GameObject* o = hammer.get()) o->setActive(false);
}

// Exchanges two pieces in two stages: the views slide past each other for swapTime while the cells
// still hold their old pieces, then the model is re-linked in one go. The booster is spent only
// after that.
Task OvenExchange(Board& b, ItemRef firstRef, ItemRef secondRef) {
    Item* first = b.get(firstRef);
    Item* second = b.get(secondRef);
    if (!first || !second) co_return;
    const double time = b.game().configure().swapTime;
    GameObject* v1 = first->gameObject();
    GameObject* v2 = second->gameObject();
    if (v1 && v2) {
        const Vec3 p1 = v1->localPosition, p2 = v2->localPosition;
        b.engine().tweens.moveTo(*v1, p2, time).local().ease(Ease::Linear);
        b.engine().tweens.moveTo(*v2, p1, time).local().ease(Ease::Linear);
    }
    co_await Seconds(time);
    // Either piece may have gone during the slide, so both are looked up again. If one is missing,
    // the re-linking is skipped but the booster is still completed.
    first = b.get(firstRef);
    second = b.get(secondRef);
    if (first && second && first->node && second->node) {
        Node* a = first->node;
        Node* c = second->node;
        // The markers belong to the cells, not to the pieces, so they are taken off here instead
        // of travelling with the exchange.
        a->RemoveOvenBoosterActive();
        c->RemoveOvenBoosterActive();
        // Cell and piece point at each other, so all four links change together with no wait
        // between them. With A in cell 3 and B in cell 7, cell 3 ends up with B, and B's node is
        // cell 3.
        a->item = second;
        c->item = first;
        first->node = c;
        second->node = a;
        // Exactly in their new cells, whatever the tween's last step left.
        if (GameObject* v = first->gameObject()) v->localPosition = c->position();
        if (GameObject* v = second->gameObject()) v->localPosition = a->position();
    }
    co_await NextFrame();
    b.ovenTouchItem = {};
    b.BoosterComplete();
    co_await Seconds(0.1);
    // The exchange stands whether or not it forms a run; the cascade is started in both cases.
    b.FindMatches();
}
}  // namespace

// --- the start of the level -----------------------------------------------------------------

void Board::BeginBooster() {
    Configure& config = game().configure();
    GameData& data = game().gameData();
    if (config.beginFiveMoves) {
        // The choice stays set until the opening shows the five-moves popup.
        addBoosterStock(data, BOOSTER_TYPE::BEGIN_FIVE_MOVES, -1);
        moveLeft += config.plusMoves;
        reportUse(*this, BOOSTER_TYPE::BEGIN_FIVE_MOVES);
    }
    // This flag and the bomb's are cleared as they are used, so a later board does not get the
    // booster again.
    if (config.beginRainbow) {
        config.beginRainbow = false;
        addBoosterStock(data, BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER, -1);
        if (Item* p = drawPlainCookie(*this)) p->ChangeToRainbow();
        reportUse(*this, BOOSTER_TYPE::BEGIN_RAINBOW_BREAKER);
    }
    if (config.beginBombBreaker) {
        config.beginBombBreaker = false;
        addBoosterStock(data, BOOSTER_TYPE::BEGIN_BOMB_BREAKER, -1);
        // The pool is gathered anew here, so this draw sees the board as the rainbow's change left
        // it.
        if (Item* p = drawPlainCookie(*this)) p->ChangeToBombBreaker();
        reportUse(*this, BOOSTER_TYPE::BEGIN_BOMB_BREAKER);
    }
}

// --- the target ----------------------------------------------------------------------------

void Board::BoosterPress(Item& item) {
    // Only the hammer on a piece that is not collectible gets the delayed strike; every other
    // press goes straight to DestroyBoosterItems.
    if (booster == BOOSTER_TYPE::SINGLE_BREAKER && !item.IsCollectible()) {
        const Vec3 at = placeOf(item);
        if (GameObject* h = prop(*this, hammerhit, kHammer, {at.x, at.y, -14}, 0)) {
            if (Animator* a = h->get<Animator>(); a && a->has("Hit")) a->play("Hit");
            startTask("MakeHammerFalse", HideHammer(ObjectRef(h)));
        }
        // Locked before the half-second wait, so that no swap moves the pieces while the hammer
        // falls.
        lockSwap = true;
        GiveItemToDestroyBoosterItems(item);
        return;
    }
    DestroyBoosterItems(item);
}

void Board::GiveItemToDestroyBoosterItems(Item& item) {
    startTask("GiveItemToDestroyBoosterItems", HammerStrike(*this, item.ref()));
}

// Sends the press to the selected booster's effect. The oven asks for a movable piece and the
// others for a destroyable one; a press that fails its test does nothing and the booster stays
// selected.
void Board::DestroyBoosterItems(Item& boosterItem) {
    if (boosterItem.Destroyable() && booster != BOOSTER_TYPE::OVEN_BREAKER) {
        if (booster == BOOSTER_TYPE::RAINBOW_BREAKER && !boosterItem.IsCookie()) return;  // stays selected
        lockSwap = true;
        switch (booster) {
            case BOOSTER_TYPE::SINGLE_BREAKER: DestroySingleBooster(boosterItem); break;
            case BOOSTER_TYPE::ROW_BREAKER: DestroyRowBooster(boosterItem); break;
            case BOOSTER_TYPE::COLUMN_BREAKER: DestroyColumnBooster(boosterItem); break;
            case BOOSTER_TYPE::RAINBOW_BREAKER: DestroyRainbowBooster(boosterItem); break;
            // With no in-game booster selected the lock just taken is given back, and nothing is
            // spent.
            default: lockSwap = false; return;
        }
        // The rockets have only been started at this point: the booster is spent while they still
        // cross the board, and the lock stays on until their cascade closes.
        BoosterComplete();
        const int level = levelLoader().level;
        if (level == 7 || level == 12 || level == 15 || level == 18)
            if (BoardTutorial* t = tutorial(); t && t->step() == 2) t->Hide();
        return;
    }
    if (boosterItem.Movable() && booster == BOOSTER_TYPE::OVEN_BREAKER) DestroyOvenBooster(boosterItem);
}

// Ends the use of the selected booster. A booster bar, when there is one, takes over the whole
// step; otherwise the board clears the selection and spends one from the stock itself.
void Board::BoosterComplete() {
    if (Booster* bar = findBoosterBar(game())) {
        bar->BoosterComplete();
        return;
    }
    // Copied because the selection is cleared before the stock is charged. A second call then
    // finds NONE and spends nothing.
    const BOOSTER_TYPE k = booster;
    if (k == BOOSTER_TYPE::NONE) return;
    booster = BOOSTER_TYPE::NONE;
    if (k == BOOSTER_TYPE::OVEN_BREAKER) ovenTouchItem = {};
    spendBoosterStock(game(), k);
}

// --- the effects ---------------------------------------------------------------------------

void Board::DestroySingleBooster(Item& boosterItem) {
    HideHint();
    audio().SingleBoosterAudio();
    if (boosterItem.type == ITEM_TYPE::COOKIE_RAINBOW) boosterItem.DestroyItemsSameColor(levelLoader().RandomColor());
    boosterItem.Destroy(false);
    FindMatches();
}

void Board::DestroyRowBooster(Item& boosterItem) {
    HideHint();
    audio().RowBoosterAudio();
    std::vector<Item*> cells;
    RowItems(boosterItem.node ? boosterItem.node->i : 0, cells);
    startTask("DestroyRowBooster", RocketLine(*this, lineOf(cells), false));
}

void Board::DestroyColumnBooster(Item& boosterItem) {
    HideHint();
    audio().ColumnBoosterAudio();
    std::vector<Item*> cells;
    ColumnItems(boosterItem.node ? boosterItem.node->j : 0, cells);
    startTask("DestroyColumnBooster", RocketLine(*this, lineOf(cells), true));
}

// The target must be a cookie, which DestroyBoosterItems has checked: its own colour is the one
// cleared from the board.
void Board::DestroyRainbowBooster(Item& boosterItem) {
    HideHint();
    audio().RainbowBoosterAudio();
    // The colour's sequence runs on its own and ends with the cascade.
    boosterItem.DestroyItemsSameColor(boosterItem.color);
}

// Works over two presses. The first marks a piece, a press on the same piece unmarks it, and a
// press on another starts the exchange. If the remembered piece has gone or lost its cell, the
// press counts as a first one.
void Board::DestroyOvenBooster(Item& boosterItem) {
    HideHint();
    Item* first = get(ovenTouchItem);
    if (!first || !first->node) {
        ovenTouchItem = boosterItem.ref();
        if (boosterItem.node) boosterItem.node->AddOvenBoosterActive();
        audio().ButtonClickAudio();
        return;
    }
    if (first == &boosterItem) {
        if (boosterItem.node) boosterItem.node->RemoveOvenBoosterActive();
        ovenTouchItem = {};
        audio().ButtonClickAudio();
        return;
    }
    // The lock comes only with the second choice; after the first, the board must still take the
    // press that picks the partner.
    lockSwap = true;
    if (levelLoader().level == 25)
        if (BoardTutorial* t = tutorial(); t && t->step() == 2) t->Hide();
    if (boosterItem.node) boosterItem.node->AddOvenBoosterActive();
    audio().OvenBoosterAudio();
    audio().ButtonClickAudio();
    startTask("DestroyOvenBooster", OvenExchange(*this, first->ref(), boosterItem.ref()));
}

// --- the oven's cell marker ----------------------------------------------------------------

void Node::AddOvenBoosterActive() {
    // One marker per cell: a repeated call keeps the one already there.
    if (ovenActive.get()) return;
    if (GameObject* marker = board->effects().show(ResourceCatalogue::BoosterActive(), position()))
        ovenActive = ObjectRef(marker);
}

void Node::RemoveOvenBoosterActive() {
    if (GameObject* marker = ovenActive.get()) board->engine().world.destroy(*marker);
    ovenActive = {};
}

}  // namespace cc
