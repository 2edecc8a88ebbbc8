// Skipping quiet frames in virtual time gives exactly the run of stepping every frame.

#include <gtest/gtest.h>

#include <sstream>

#include "support/TestEngine.h"

namespace cc {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A little cascade: waves of tweens counted down by their completions, a loop polling the counter
// every 0.1 s, random waits, and logic reading positions in the middle of animations.
struct Cascade {
    Engine& e;
    std::ostringstream log;
    int busy = 0;
    std::vector<ObjectId> pieces;

    void note(const char* what, ObjectId id) {
        const GameObject* o = e.world.get(id);
        log << e.clock.frameCount() << ' ' << what << ' ' << (o ? o->position().x : -1.f) << ' '
            << (o ? o->position().y : -1.f) << '\n';
    }
};

Task wave(Cascade& c) {
    for (int round = 0; round < 8; ++round) {
        for (ObjectId id : c.pieces) {
            GameObject* o = c.e.world.get(id);
            const float to = c.e.random.range(-3.0f, 3.0f);
            ++c.busy;
            auto t = c.e.tweens.moveTo(*o, {to, o->position().y - 0.96f, 0}, c.e.random.range(0.05f, 0.4f));
            t.delay(c.e.random.range(0, 3) * 0.05).ease(Ease::OutBack).onComplete([&c, id] {
                --c.busy;
                c.note("landed", id);
            });
        }
        co_await WhileTrue([&c] { return c.busy > 0; }, 0.1);
        c.note("settled", c.pieces[0]);
        co_await Seconds(c.e.random.range(0.0f, 1.5f));
        c.note("mid-wait", c.pieces[1]);  // reads a position mid-animation below
        GameObject* p = c.e.world.get(c.pieces[2]);
        c.e.tweens.punchScale(*p, {0.2f, 0.2f, 0}, 0.5);
        c.e.tweens.shakePosition(*p, {0.1f, 0.1f, 0}, 0.3);
        co_await Seconds(0.15);
        c.note("shaken", c.pieces[2]);
    }
    c.note("done", c.pieces[0]);
}

std::string play(bool skip, std::uint64_t& framesRun) {
    test::TestEngine tg(7);
    Cascade c{tg.game(), {}, 0, {}};
    for (int i = 0; i < 5; ++i) c.pieces.push_back(tg->world.create("Piece").id());
    tg->tasks.start("wave", wave(c));
    framesRun = 0;
    tg.runFrames(1);  // start-up work that needs a frame
    while (tg->tasks.running(ObjectId{}, "wave")) {
        if (skip) tg->advance(kFrame);
        else tg->frame(kFrame);
        ++framesRun;
        if (framesRun > 100000) break;
    }
    c.log << "end frame " << tg->clock.frameCount();
    return c.log.str();
}

TEST(FastForwardTest, SkippingQuietFramesChangesNothing) {
    std::uint64_t stepped = 0, skipped = 0;
    const std::string a = play(false, stepped);
    const std::string b = play(true, skipped);
    EXPECT_EQ(a, b);
    EXPECT_NE(a.find("done"), std::string::npos);
    EXPECT_LT(skipped * 3, stepped);  // and most frames were skipped
}

TEST(FastForwardTest, NothingIsSkippedWhileInputIsQueuedOrAComponentWantsTheFrame) {
    test::TestEngine tg;
    tg->tasks.start("sleep", [](void) -> Task { co_await Seconds(10); }());
    tg.runFrames(1);
    EXPECT_TRUE(tg->canSkip());
    EXPECT_GT(tg->advance(kFrame), 100u);
    tg->input.pointerDown({0, 0});
    EXPECT_FALSE(tg->canSkip());
    EXPECT_EQ(tg->advance(kFrame), 1u);
    tg->input.pointerUp({0, 0});
    tg.runFrames(2);
    struct Busy : Component {
        Busy() : Component(kUpdate) {}
    };
    tg->world.create("Busy").add<Busy>();
    EXPECT_FALSE(tg->canSkip());
}

}  // namespace
}  // namespace cc
