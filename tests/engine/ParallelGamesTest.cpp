// Two games advanced on two threads with the same seed end in the same state: nothing is shared.

#include <gtest/gtest.h>

#include <thread>

#include "support/TestEngine.h"

namespace cc {
namespace {

struct Wanderer : Component {
    std::vector<int> seen;
};

Task wander(Engine& engine, ObjectId id) {
    for (int step = 0; step < 50; ++step) {
        co_await Seconds(engine.random.range(0.01f, 0.2f));
        // Looked up again after each wait: the object may have been destroyed meanwhile, and a
        // kept pointer would dangle.
        GameObject* o = engine.world.get(id);
        if (!o) co_return;
        const int roll = engine.random.range(0, 100);
        o->get<Wanderer>()->seen.push_back(roll);
        // Roll 37 at step 4 aims at (3.7, 4, 0); the next step may come before this 0.1 s move
        // ends.
        engine.tweens.moveTo(*o, {float(roll) / 10, float(step), 0}, 0.1).ease(Ease::OutBack);
        if (roll < 10) {
            GameObject& spark = engine.world.create("Spark", o);
            engine.destroyAfter(spark, 0.3);
        }
    }
}

std::vector<int> play(std::uint64_t seed, Vec3& endPosition) {
    test::TestEngine tg(seed);
    GameObject& o = tg->world.create("Wanderer");
    o.add<Wanderer>();
    tg->tasks.start(o.id(), "wander", wander(tg.game(), o.id()));
    // Fifty waits of at most 0.2 s take about 10 s, so the task and its last move end well within
    // this.
    tg.runSeconds(20);
    endPosition = o.position();
    return o.get<Wanderer>()->seen;
}

TEST(ParallelGamesTest, SameSeedOnTwoThreadsGivesTheSameRun) {
    std::vector<int> a, b;
    Vec3 pa, pb;
    // Each thread writes only its own result and position, read after both joins.
    std::thread t1([&] { a = play(42, pa); });
    std::thread t2([&] { b = play(42, pb); });
    t1.join();
    t2.join();
    // Without this, two runs that recorded nothing would also compare equal.
    EXPECT_EQ(a.size(), 50u);
    EXPECT_EQ(a, b);
    EXPECT_EQ(pa, pb);
    Vec3 pc;
    EXPECT_NE(play(43, pc), a);  // and the seed matters
}

}  // namespace
}  // namespace cc
