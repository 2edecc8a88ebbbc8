// The pieces' views: which views are in play with which look, and which pooled view a new piece
// gets (the same look's last released one, else the first look's with pooled views, else a new
// one), through long random runs of making, releasing and re-dressing pieces, against a plain
// model of both. Looks past the 64th are among them.

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "BoardTestKit.h"

namespace cc::test {
namespace {

using T = ITEM_TYPE;

std::uint64_t key(ObjectId id) { return (std::uint64_t{id.generation} << 32) | id.index; }

TEST(ItemViews, InPlayAndPoolFollowAModelOfThem) {
    BoardKit kit;
    LevelSpec spec;
    spec.items = {"? ?", "? ?"};
    ASSERT_TRUE(kit.load(spec));
    kit.start();
    Game& game = kit.game();
    GameObject& parent = game.world.create("Views");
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

}  // namespace
}  // namespace cc::test
