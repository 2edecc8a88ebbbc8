// The pieces' views: which views are in play with which look, and which pooled view a new piece
// gets (the same look's last released one, else the first look's with pooled views, else a new
// one), through long random runs of making, releasing and re-dressing pieces, against a plain
// model of both. Looks past the 64th are among them. A view taken again from the pool reads as a
// new one.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>
#include <string>

#include "BoardTestKit.h"

namespace cc::test {
namespace {

using T = ITEM_TYPE;

std::uint64_t key(ObjectId id) { return (std::uint64_t{id.generation} << 32) | id.index; }

// A started 2 x 2 board's game, with an object of its own for the views under test.
GameObject& viewsParent(BoardKit& kit) {
    LevelSpec spec;
    spec.items = {"? ?", "? ?"};
    EXPECT_TRUE(kit.load(spec));
    kit.start();
    return kit.game().world.create("Views");
}

TEST(ItemViews, InPlayAndPoolFollowAModelOfThem) {
    BoardKit kit;
    GameObject& parent = viewsParent(kit);
    Game& game = kit.game();
    ItemViews views;
    views.bind(game, parent.id());

    const std::vector<T> looks = {T::COOKIE_1,        T::COOKIE_2,          T::COOKIE_3_ROW_BREAKER, T::COOKIE_6,
                                  T::COOKIE_RAINBOW,  T::MARSHMALLOW,       T::CHOCOLATE_2_LAYER,    T::COLLECTIBLE_1,
                                  T::COLLECTIBLE_15,  T::COLLECTIBLE_20,    T::GINGERBREAD_3};
    std::map<std::uint64_t, std::pair<ObjectId, T>> inPlay;
    std::array<std::vector<ObjectId>, kItemTypeCount> pool{};
    Random random(12);
    auto anyInPlay = [&]() {
        auto it = inPlay.begin();
        std::advance(it, random.range(0, static_cast<int>(inPlay.size())));
        return it;
    };
    for (int step = 0; step < 3000; ++step) {
        const int op = inPlay.empty() ? 0 : random.range(0, 3);
        if (op == 0) {
            const T look = looks[static_cast<std::size_t>(random.range(0, static_cast<int>(looks.size())))];
            std::vector<ObjectId>* from = &pool[static_cast<std::size_t>(toInt(look))];
            for (std::size_t s = 0; from->empty() && s < pool.size(); ++s) from = &pool[s];
            const ObjectId id = views.acquire(look, {1, 2, 0});
            if (!from->empty()) {
                ASSERT_EQ(id, from->back()) << "step " << step;
                from->pop_back();
            } else {
                ASSERT_EQ(inPlay.count(key(id)), 0u) << "step " << step;
            }
            const GameObject* v = game.world.get(id);
            ASSERT_TRUE(v && v->activeSelf() && v->parent() == &parent);
            EXPECT_EQ(v->localPosition, (Vec3{1, 2, 0}));
            inPlay[key(id)] = {id, look};
        } else if (op == 1) {
            const auto it = anyInPlay();
            views.release(it->second.first, it->second.second);
            ASSERT_FALSE(game.world.get(it->second.first)->activeSelf());
            pool[static_cast<std::size_t>(toInt(it->second.second))].push_back(it->second.first);
            inPlay.erase(it);
        } else {
            const auto it = anyInPlay();
            const T to = looks[static_cast<std::size_t>(random.range(0, static_cast<int>(looks.size())))];
            views.reskin(it->second.first, it->second.second, to);
            it->second.second = to;
        }
        // The views in play, each once, with its look.
        std::map<std::uint64_t, std::pair<ObjectId, T>> listed;
        for (const ItemViews::InPlay& e : views.inPlay()) {
            ASSERT_EQ(listed.count(key(e.view)), 0u) << "listed twice at step " << step;
            listed[key(e.view)] = {e.view, e.look};
        }
        ASSERT_EQ(listed, inPlay) << "step " << step;
        game.world.settleTouchTargets();
        std::uint32_t pooledTargets = 0;
        for (const auto& same : pool)
            for (ObjectId id : same) pooledTargets += game.world.get(id)->touchTargetsBelow();
        ASSERT_EQ(views.pooledTouchTargets(), pooledTargets) << "step " << step;
    }
    // Releasing a view that is not in play changes nothing in play.
    const std::size_t before = views.inPlay().size();
    views.release(ObjectId{}, T::COOKIE_1);
    EXPECT_EQ(views.inPlay().size(), before);
}

// What a caller can read of a view, down to each field of its picture and touch area.
std::string describeView(const GameObject& v) {
    std::ostringstream s;
    s << v.path() << " active " << v.activeSelf() << v.activeInHierarchy() << " children " << v.childCount()
      << " components " << v.components().size() << " at " << v.localPosition.x << ',' << v.localPosition.y << ','
      << v.localPosition.z << " turned " << v.localRotation << " scaled " << v.localScale.x << ',' << v.localScale.y
      << ',' << v.localScale.z << " drawn " << v.sortingLayer << ',' << v.sortingOrder << " touch "
      << v.touchTargetsBelow() << " parts " << bool(v.text) << bool(v.button) << bool(v.mask) << bool(v.particles);
    if (const Sprite* p = v.sprite.get())
        s << " picture " << p->image << ' ' << p->color.r << ',' << p->color.g << ',' << p->color.b << ','
          << p->color.a << ' ' << p->size.x << ',' << p->size.y << ' ' << p->pivot.x << ',' << p->pivot.y << ' '
          << p->visible << p->flipX << p->flipY << bool(p->raycastTarget) << ' ' << int(p->fill) << ','
          << p->fillAmount << ',' << p->fillOrigin << ',' << p->fillClockwise << ' ' << p->sliced << ','
          << p->sliceBorder;
    if (const Collider* c = v.collider.get()) s << " collider " << c->size.x << ',' << c->size.y;
    return s.str();
}

// A pooled view keeps nothing of its last piece: whatever look it showed and however play left it
// (faded, shrunk, turned, raised over its neighbours, moved, in the middle of a tween), a piece
// of any look the catalogue has that takes it reads exactly as one given a new view.
TEST(ItemViews, AViewTakenAgainReadsAsANewOneForEveryLook) {
    BoardKit kit;
    GameObject& parent = viewsParent(kit);
    Game& game = kit.game();
    ItemViews pooled, fresh;
    pooled.bind(game, parent.id());
    fresh.bind(game, parent.id());
    std::vector<T> looks;
    for (int t = 0; t < kItemTypeCount; ++t)
        if (!itemLookPath(itemType(t)).empty()) looks.push_back(itemType(t));
    ASSERT_GT(looks.size(), 40u);
    const std::vector<T> before = {T::COOKIE_2, T::COOKIE_4_X_BREAKER, T::COOKIE_RAINBOW, T::CHOCOLATE_3_LAYER,
                                   T::COLLECTIBLE_7};
    for (T to : looks)
        for (T from : before) {
            const ObjectId id = pooled.acquire(from, {3, 4, 0});
            GameObject& used = *game.world.get(id);
            used.sprite->color.a = 0.25f;
            used.localScale = {0.3f, 0.3f, 1};
            used.localRotation = 40;
            used.sortingOrder = 31;
            used.localPosition = {9, 9, -1};
            game.tweens.scaleTo(used, {2, 2, 1}, 1.0);
            pooled.release(id, from);
            ASSERT_EQ(pooled.acquire(to, {1, 2, 0}), id);  // the only pooled view
            const ObjectId made = fresh.acquire(to, {1, 2, 0});
            ASSERT_NE(made, id);
            kit.tg.runFrames(2);  // the tween on its last piece must not go on
            game.world.settleTouchTargets();
            ASSERT_EQ(describeView(used), describeView(*game.world.get(made))) << toInt(from) << " -> " << toInt(to);
            pooled.release(id, to);
            game.world.destroy(made);  // so the next new view is a new one
        }
}

}  // namespace
}  // namespace cc::test
