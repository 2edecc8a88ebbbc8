// The long destructions that rainbow pieces set off: a whole colour one piece at a time (with the
// rainbow booster: missiles flying to every piece first, all destroyed together at the end), a
// colour turned into breakers and set off one by one with the board settling in between, the
// whole board column by column, and a breaker growing into a big one. Each ends by starting a
// cascade, which closes the move.

#include "board/Board.h"
#include "progress/Configure.h"

namespace cc {

namespace {
constexpr double kPoll = 0.1;
constexpr float kMissileDepth = -15;
constexpr int kMissilePool = 12;
constexpr float kBigScale = 2.5f;

Vec3 placeOf(const Item& p) {
    if (const GameObject* v = p.gameObject()) return v->localPosition;
    return p.node ? p.node->position() : Vec3{};
}

// The missile pool of the rainbow booster, made when first needed (missiles are looks only).
GameObject* missileFor(Board& board) {
    if (!board.effects().shown()) return nullptr;
    GameObject* pool = board.rbooster.get();
    if (!pool) {
        pool = &board.engine().world.create("RBooster", &board.root());
        for (int k = 0; k < kMissilePool; ++k)
            if (GameObject* m = board.effects().show(board.effects().missile, {})) {
                m->setParent(pool);
                m->setActive(false);
            }
        board.rbooster = pool;
    }
    for (std::size_t k = 0; k < pool->childCount(); ++k)
        if (GameObject* m = pool->child(k); m && !m->activeSelf()) return m;
    return pool->childCount() ? pool->child(0) : nullptr;
}
}  // namespace

// --- a whole colour -------------------------------------------------------------------------

void Item::DestroyItemsSameColor(int color) {
    Board& b = *board;
    for (Node& n : b.nodes)
        if (n.item && n.item->color == color) b.sameColorList.push_back(n.item->ref());
    b.DestroySameColorList();
}

void Board::DestroySameColorList() { startTask("DestroySameColorList", StartDestroySameColorList()); }

Task Board::StartDestroySameColorList() {
    const GAME_STATE remembered = state;
    state = GAME_STATE::DESTROYING_ITEMS;
    co_await Seconds(0.1);
    // The list is the board's: a sequence started meanwhile adds to it, and the first to end
    // empties it for both.
    if (!Grenades_lamp_index) {
        for (std::size_t k = 0; k < sameColorList.size(); ++k) {
            Item* p = get(sameColorList[k]);
            if (!p || p->destroying) continue;
            effects_.show(effects_.rainbow, placeOf(*p));
            p->Destroy(false);
            co_await Seconds(0.1);
        }
    } else {
        std::vector<ItemRef> local;
        for (std::size_t k = 0; k < sameColorList.size(); ++k) {
            local.push_back(sameColorList[k]);
            Item* p = get(sameColorList[k]);
            if (!p || p->destroying) continue;
            const Vec3 at = placeOf(*p);
            effects_.show(effects_.rainbow, at);
            if (GameObject* missile = missileFor(*this)) {
                // From the rainbow booster's button on the bar down to the piece.
                Vec3 from{0, 0, kMissileDepth};
                if (GameObject* canvas = canvasUp_.get())
                    if (GameObject* button = canvas->find("Booster/RainbowBreaker")) {
                        const Vec3 world = engine().camera.canvasToWorld(button->position().xy());
                        const Vec3 local = gameObject().inverseTransformPoint(world);
                        from = {local.x, local.y, kMissileDepth};
                    }
                missile->setActive(true);
                missile->localPosition = from;
                engine().tweens.moveTo(*missile, {at.x, at.y, kMissileDepth}, game().configure().swapTime).local().ease(Ease::Linear);
                rboosterVessel.push_back(missile);
            }
            co_await Seconds(0.1);
        }
        for (ItemRef r : local)
            if (Item* p = get(r)) p->Destroy(false);
        for (const ObjectRef& m : rboosterVessel)
            if (GameObject* o = m.get()) o->setActive(false);
        rboosterVessel.clear();
    }
    sameColorList.clear();
    state = remembered;
    FindMatches();
}

// --- a colour turned into breakers ----------------------------------------------------------

void Item::ChangeItemsType(int color, ITEM_TYPE changeToType) {
    Board& b = *board;
    BoardEffects& fx = b.effects();
    for (Node& n : b.nodes) {
        Item* p = n.item;
        if (!p || !p->IsCookie() || p->color != color) continue;
        fx.show(fx.rainbow, placeOf(*p));
        if (IsColumnBreaker(changeToType) || IsRowBreaker(changeToType)) p->ChangeToColRowBreaker();
        else if (IsBombBreaker(changeToType)) p->ChangeToBombBreaker();
        else if (IsXBreaker(changeToType)) p->ChangeToXBreaker();
        b.changingList.push_back(p->ref());
    }
    b.DestroyChangingList();
}

void Board::DestroyChangingList() { startTask("DestroyChangingList", StartDestroyChangingList()); }

Task Board::StartDestroyChangingList() {
    const GAME_STATE remembered = state;
    state = GAME_STATE::DESTROYING_ITEMS;
    co_await Seconds(0.5);
    for (std::size_t k = 0; k < changingList.size(); ++k) {
        if (Item* p = get(changingList[k])) p->Destroy(false);
        co_await WhileTrue([this] { return destroyingItems > 0; }, kPoll).readsPlainState();
        co_await NextFrame();
        Drop();
        co_await WhileTrue([this] { return droppingItems > 0; }, kPoll).readsPlainState();
        co_await NextFrame();
    }
    changingList.clear();
    state = remembered;
    FindMatches();
}

// --- the whole board ------------------------------------------------------------------------

void Board::DoubleRainbowDestroy() { startTask("DestroyWholeBoard", DestroyWholeBoard()); }

Task Board::DestroyWholeBoard() {
    for (int j = 0; j < columns_; ++j) {
        for (int i = 0; i < rows_; ++i) {
            Item* p = GetNode(i, j)->item;
            if (!p || !p->Destroyable()) continue;
            effects_.show(effects_.rainbow, placeOf(*p));
            p->Destroy(false);
        }
        co_await Seconds(0.2);
    }
    FindMatches();
}

// --- growing into a big breaker -------------------------------------------------------------

void Item::ChangeToBig() {
    if (changing) return;
    changing = true;
    GameObject* v = gameObject();
    if (!v) {
        CompleteChangeToBig();
        return;
    }
    v->sortingLayer = Board::kEffectLayer;
    Board* b = board;
    const ItemRef r = ref();
    b->engine()
        .tweens.scaleTo(*v, {kBigScale, kBigScale, 1}, b->game().configure().changingTime)
        .ease(Ease::Linear)
        .onComplete([b, r] {
            if (Item* it = b->get(r)) it->CompleteChangeToBig();
        });
}

void Item::CompleteChangeToBig() {
    Board* b = board;
    Destroy(false);
    b->FindMatches();
}

}  // namespace cc
