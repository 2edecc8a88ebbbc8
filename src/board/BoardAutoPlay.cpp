// The end of a level won with moves to spare: the remaining moves become breakers under flying
// stars, every special piece on the board is set off for bonus points, and the win sequence
// follows. Also the fireworks over the completed popup and the interstitial occasions.

#include <cmath>
#include <numbers>
#include <vector>

#include "ads/AdsManager.h"
#include "board/Board.h"
#include "board/LevelLoader.h"
#include "board/UITop.h"
#include "engine/Animator.h"
#include "presentation/audio/AudioManager.h"
#include "progress/Configure.h"
#include "progress/ResourceCatalogue.h"

namespace cc {

namespace {
constexpr double kPoll = 0.1;
constexpr double kStarFlight = 0.2;
constexpr double kAutoPlayHold = 1.7;  // the completed popup after an auto-play
constexpr const char* kStar = "Prefabs/PlayScene/UI/StarGold";
constexpr float kStarDepth = -12;

// The star of a spare move on its arc: the straight line from the moves counter to the cookie
// plus (1, 1) units times a half sine, in the board's space.
Task StarFlight(Board& b, ObjectRef star, Vec3 from, Vec3 to) {
    const double begin = toSeconds(b.engine().clock.nowNs());
    for (;;) {
        GameObject* o = star.get();
        if (!o) co_return;
        const double t = std::min(1.0, (toSeconds(b.engine().clock.nowNs()) - begin) / kStarFlight);
        const float k = static_cast<float>(t);
        const float lift = static_cast<float>(std::sin(std::numbers::pi * t));
        o->localPosition = {from.x + (to.x - from.x) * k + lift, from.y + (to.y - from.y) * k + lift, from.z};
        if (t >= 1) co_return;
        co_await NextFrame();
    }
}

// A point of the fireworks within the radius: spread on the golden angle so that bursts in a
// row never land on each other (a look only: it draws nothing from the game's random source).
Vec2 fireworkPoint(int k, float radius) {
    const double angle = k * 2.399963229728653;
    const float r = radius * std::sqrt(static_cast<float>((k * 37 % 100) + 1) / 101.0f);
    return {r * static_cast<float>(std::cos(angle)), r * static_cast<float>(std::sin(angle))};
}

// Plays a burst again: its clips from the start and its particles from their first emission.
void replay(GameObject& o) {
    if (Animator* a = o.get<Animator>(); a && a->has("Play")) a->play("Play");
    if (ParticleEmitter* e = o.particles.get()) {
        e->elapsed = 0;
        e->emitDebt = 0;
        e->playing = true;
    }
    for (std::size_t k = 0; k < o.childCount(); ++k)
        if (GameObject* c = o.child(k)) replay(*c);
}

Task Fireworks(Board& b, ObjectRef parent) {
    GameObject* p = parent.get();
    if (!p || !b.effects().shown()) co_return;
    const float ppu = b.engine().camera.pixelsPerUnit();
    const float radius = 6 * ppu;
    std::vector<ObjectRef> bursts;
    for (int k = 0; k < 2; ++k)
        if (GameObject* o = b.effects().showOnCanvas(ResourceCatalogue::FireWorkExplode(), *p, fireworkPoint(k, radius), 1,
                                                     "Firework"))
            bursts.emplace_back(o);
    int second = 0;
    for (int k = 2; second < 10; ++k) {
        co_await Seconds(0.5);
        if (!parent.get()) co_return;
        const std::size_t which = static_cast<std::size_t>(k % 2);
        if (which < bursts.size())
            if (GameObject* o = bursts[which].get()) {
                const Vec2 at = fireworkPoint(k, radius);
                o->localPosition = o->parent()->inverseTransformPoint({at.x, at.y, 0});
                replay(*o);
                b.audio().PlaySingleSound(b.audio().bombExplode);
            }
        if (which == 1) ++second;
    }
    co_await Seconds(1);
    for (const ObjectRef& r : bursts)
        if (GameObject* o = r.get()) b.engine().world.destroy(*o);
}
}  // namespace

void Board::PreWinAutoPlay() { startTask("PreWinAutoPlay", AutoPlaySequence()); }

Task Board::AutoPlaySequence() {
    HideHint();
    dropTime = 1;
    state = GAME_STATE::OPENING_POPUP;
    co_await Seconds(0.5);
    co_await Seconds(0.5);
    state = GAME_STATE::PRE_WIN_AUTO_PLAYING;
    std::vector<Item*> picked;
    GetRandomItems(moveLeft, picked);
    std::vector<ItemRef> cookies;
    for (Item* p : picked) cookies.push_back(p->ref());
    for (ItemRef r : cookies) {
        Item* cookie = get(r);
        if (!cookie || cookie->destroying) continue;
        cookie->SetRandomNextType();
        cookie->nextSound = false;
        --moveLeft;
        DecreaseMoves(true);
        // The star flies from the moves counter to the cookie (a look only).
        ObjectRef star;
        GameObject* canvas = canvasUp_.get();
        GameObject* moves = canvas ? canvas->find("Group/Moves") : nullptr;
        if (moves && effects_.shown()) {
            const Vec3 world = engine().camera.canvasToWorld(moves->position().xy());
            const Vec3 local = gameObject().inverseTransformPoint(world);
            const Vec3 from{local.x, local.y, kStarDepth};
            const Vec3 to = cookie->node ? cookie->node->position() : from;
            if (GameObject* o = effects_.show(kStar, from)) {
                o->sortingLayer = kOnTopUILayer;
                star = ObjectRef(o);
                engine().tasks.start(o->id(), "StarFlight", StarFlight(*this, star, from, {to.x, to.y, kStarDepth}));
            }
        }
        co_await Seconds(kStarFlight);
        if (GameObject* o = star.get()) engine().world.destroy(*o);
        if (Item* c = get(r)) c->Destroy(false);
        co_await Seconds(0.1);
    }
    co_await Seconds(0.5);
    std::vector<Item*> specials;
    for (;;) {
        GetAllSpecialItems(specials);
        while (!specials.empty()) {
            Item* p = specials[static_cast<std::size_t>(engine().random.range(0, static_cast<int>(specials.size())))];
            if (p->type == ITEM_TYPE::COOKIE_RAINBOW) p->DestroyItemsSameColor(levelLoader().RandomColor());
            p->Destroy(false);
            co_await WhileTrue([this] { return destroyingItems > 0; }, kPoll).readsPlainState();
            co_await NextFrame();
            Drop();
            co_await WhileTrue([this] { return droppingItems > 0; }, kPoll).readsPlainState();
            co_await NextFrame();
            GetAllSpecialItems(specials);
        }
        FindMatches();
        co_await WhileTrue([this] { return matching > 0; }, kPoll).readsPlainState();
        GetAllSpecialItems(specials);
        if (specials.empty()) break;
    }
    co_await WhileTrue([this] { return destroyingItems > 0 || droppingItems > 0; }, kPoll)
        .readsPlainState();
    co_await Seconds(0.5);
    co_await LevelCompleteChain(kAutoPlayHold);
    playMascot("Success");
}

void Board::ShowAdAt_Win() {
    startTask("ShowAdAt_Win", [](Board& b) -> Task {
        co_await Seconds(0.1);
        b.game().ads().ShowAdAt_Win();
    }(*this));
}

void Board::ShowAdAt_Fail() {
    startTask("ShowAdAt_Fail", [](Board& b) -> Task {
        co_await Seconds(0.1);
        b.game().ads().ShowAdAt_Fail();
    }(*this));
}

void Board::FireworkParticles(GameObject& parentObj) {
    engine().tasks.start(parentObj.id(), "FireworkParticles", Fireworks(*this, ObjectRef(&parentObj)));
}

}  // namespace cc
