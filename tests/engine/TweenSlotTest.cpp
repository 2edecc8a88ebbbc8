// Tweens kept in reused slots: callbacks that kill, complete and add tweens in the middle of the
// tween phase, and a ref kept after its tween ended meeting the tween that took over its slot.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/TestEngine.h"

namespace cc {
namespace {

using Runner = test::TestEngine;

TEST(TweenSlotTest, CallbacksMayKillCompleteAndAddTweensInThePhase) {
    Runner tg;
    TweenEngine& tweens = tg->tweens;
    GameObject& a = tg->world.create("A");
    GameObject& b = tg->world.create("B");
    GameObject& c = tg->world.create("C");
    GameObject& d = tg->world.create("D");
    GameObject& e = tg->world.create("E");
    GameObject& f = tg->world.create("F");
    std::vector<std::string> log;
    int added = 0, addedStarts = 0, addedDone = 0, frame = 0;
    const ObjectId eId = e.id(), fId = f.id();

    // A: on its third update it kills itself and adds enough tweens to grow every list.
    tweens.moveTo(a, {1, 0, 0}, 1).onUpdate([&](float) {
        log.push_back("A update");
        if (++frame < 3) return;
        tweens.kill(a.id());
        for (int i = 0; i < 64; ++i, ++added)
            tweens.moveTo(c, {float(i), 0, 0}, 0.05)
                .onStart([&] { ++addedStarts; })
                .onComplete([&] { ++addedDone; });
    }).onComplete([&] { log.push_back("A complete"); });
    // B: a start callback that kills its own tween.
    tweens.scaleTo(b, {2, 2, 2}, 1)
        .onStart([&] {
            log.push_back("B start");
            tweens.kill(b.id());
        })
        .onUpdate([&](float) { log.push_back("B update"); })
        .onComplete([&] { log.push_back("B complete"); });
    // D: on its second update it completes its own target; its completion kills E's tween and
    // destroys F, both later in the order, so neither calls back again.
    int dUpdates = 0;
    tweens.moveTo(d, {0, 3, 0}, 1).onUpdate([&](float) {
        log.push_back("D update");
        if (++dUpdates == 2) tweens.complete(d.id());
    }).onComplete([&] {
        log.push_back("D complete");
        tweens.kill(eId);
        tg->world.destroy(fId);
    });
    tweens.rotateTo(e, 90, 1).onUpdate([&](float) { log.push_back("E update"); }).onComplete([&] {
        log.push_back("E complete");
    });
    tweens.fadeTo(f, 0, 1).onUpdate([&](float) { log.push_back("F update"); }).onComplete([&] {
        log.push_back("F complete");
    });

    tg.runFrames(3);
    const std::vector<std::string> expected = {
        "A update", "B start", "D update", "E update", "F update",  // frame 1
        "A update", "D update", "D complete",                        // frame 2
        "A update",                                                  // frame 3: A kills itself
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(d.position(), (Vec3{0, 3, 0}));
    EXPECT_EQ(b.localScale, (Vec3{1, 1, 1}));  // killed before its first value
    EXPECT_EQ(addedStarts, 0);                 // made during the phase: they begin next frame
    tg.runFrames(1);
    EXPECT_EQ(addedStarts, added);
    tg.runSeconds(0.2);
    EXPECT_EQ(addedDone, added);
    EXPECT_EQ(log.size(), expected.size());
    EXPECT_EQ(c.position(), (Vec3{63, 0, 0}));  // the last one made wins
    EXPECT_EQ(tweens.count(), 0u);
}

TEST(TweenSlotTest, ATweenInAReusedSlotStartsFreshAndAnOldRefDoesNotReachIt) {
    Runner tg;
    TweenEngine& tweens = tg->tweens;
    GameObject& o = tg->world.create("Piece");
    GameObject& p = tg->world.create("Other");
    int oldUpdates = 0;
    TweenRef stale = tweens.moveTo(o, {1, 0, 0}, 0.05).from({5, 0, 0}).ease(Ease::InBack).id("old").onUpdate(
        [&](float) { ++oldUpdates; });
    TweenRef killed = tweens.moveTo(p, {0, 1, 0}, 1).delay(0.5).vibrato(3);
    tweens.kill(p.id());
    tg.runFrames(5);  // the first is done: both slots are free again
    EXPECT_EQ(o.position(), (Vec3{1, 0, 0}));
    const int updatesBefore = oldUpdates;

    int done = 0, wrong = 0;
    tweens.moveTo(o, {0, 2, 0}, 0.1).onComplete([&] { ++done; });
    tweens.scaleTo(p, {3, 3, 3}, 0.1).onComplete([&] { ++done; });
    stale.delay(5).ease(Ease::InBack).onComplete([&] { ++wrong; });
    killed.loops(-1).onComplete([&] { ++wrong; });
    EXPECT_FALSE(tweens.isTweening(o.id(), "old"));
    tg.runFrames(3);  // halfway, linear, from where the piece was: nothing of the old settings
    EXPECT_NEAR(o.position().x, 0.5f, 1e-5);
    EXPECT_NEAR(o.position().y, 1.0f, 1e-5);
    EXPECT_NEAR(p.localScale.x, 2.0f, 1e-5);
    tg.runFrames(3);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(oldUpdates, updatesBefore);
    EXPECT_EQ(o.position(), (Vec3{0, 2, 0}));
    EXPECT_EQ(p.localScale, (Vec3{3, 3, 3}));
    EXPECT_FALSE(tweens.isTweening(o.id()) || tweens.isTweening(p.id()));
}

TEST(TweenSlotTest, AnUpdateCallbackMayReplaceItself) {
    Runner tg;
    std::vector<int> calls;
    GameObject& o = tg->world.create("Piece");
    TweenRef ref = tg->tweens.moveTo(o, {1, 0, 0}, 0.1);
    ref.onUpdate([&](float) {
        calls.push_back(1);
        // Still the tween phase it was made in, so the ref still holds.
        ref.onUpdate([&](float) { calls.push_back(2); });
    });
    tg.runFrames(3);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}


// complete() from inside the tween phase on a tween still in its delay: it begins first, and a
// start callback that stops it leaves it stopped (it used to be jumped to its end and call back).
TEST(TweenSlotTest, ATweenItsStartStopsIsNotCompletedFromThePhase) {
    Runner tg;
    TweenEngine& tweens = tg->tweens;
    GameObject& driver = tg->world.create("Driver");
    GameObject& piece = tg->world.create("Piece");
    std::vector<std::string> log;
    tweens.moveTo(piece, {5, 0, 0}, 1)
        .delay(10)
        .onStart([&] {
            log.push_back("start");
            tweens.kill(piece.id());
        })
        .onComplete([&] { log.push_back("complete"); });
    tweens.moveTo(driver, {1, 0, 0}, 1).onUpdate([&](float) {
        if (log.empty()) tweens.complete(piece.id());
    });
    tg.runFrames(3);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_EQ(piece.localPosition.x, 0.0f);
    EXPECT_FALSE(tweens.isTweening(piece.id()));
}

// Completion callbacks run in place inside their slot: one that reaches its own ended tween
// through a kept ref (to set new callbacks, a delay, loops) changes nothing and keeps running on
// its own captures; one that completes or kills its own target does not call back twice.
TEST(TweenSlotTest, AnEndedTweenTakesNoSettingsWhileItsCompletionRuns) {
    Runner tg;
    TweenEngine& tweens = tg->tweens;
    GameObject& o = tg->world.create("Piece");
    std::vector<std::string> log;
    int wrong = 0;
    TweenRef ref = tweens.moveTo(o, {1, 0, 0}, 0.05);
    const std::string name = "first";
    ref.onComplete([&, name] {
        ref.onComplete([&] { ++wrong; }).onStart([&] { ++wrong; }).delay(1).loops(3);
        ref.onUpdate([&](float) { ++wrong; });
        tweens.complete(o.id());
        tweens.kill(o.id());
        log.push_back(name + " complete");  // its captures are still there
    });
    TweenRef second = tweens.scaleTo(o, {2, 2, 2}, 0.05);
    second.onComplete([&] {
        log.push_back("second complete");
        second.onComplete([&] { ++wrong; });
    });
    tg.runFrames(6);
    // The first's complete() ends the second (same target) from inside the first's callback.
    EXPECT_EQ(log, (std::vector<std::string>{"second complete", "first complete"}));
    EXPECT_EQ(o.localScale, (Vec3{2, 2, 2}));
    tg.runFrames(120);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(o.position(), (Vec3{1, 0, 0}));
    EXPECT_EQ(tweens.count(), 0u);
    EXPECT_EQ(tweens.nextEvent(), INT64_MAX);
}

// The times nextEvent() answers are kept on each tween when it is made and when its delay or
// loops change, also after it began.
TEST(TweenSlotTest, NextEventFollowsDelayAndLoopsSetAfterTheStart) {
    Runner tg;
    TweenEngine& tweens = tg->tweens;
    GameObject& o = tg->world.create("Piece");
    const Nanos t0 = tg->clock.nowNs();
    TweenRef ref = tweens.moveTo(o, {1, 0, 0}, 0.5).delay(0.25);
    EXPECT_EQ(tweens.nextEvent(), t0 + toNanos(0.25));
    ref.delay(0.5);
    EXPECT_EQ(tweens.nextEvent(), t0 + toNanos(0.5));
    tg.runSeconds(0.6);  // begun
    EXPECT_EQ(tweens.nextEvent(), t0 + toNanos(0.5) + toNanos(0.5));
    ref.loops(3);
    EXPECT_EQ(tweens.nextEvent(), t0 + toNanos(0.5) + 3 * toNanos(0.5));
    ref.loops(-1, LoopType::PingPong);
    EXPECT_EQ(tweens.nextEvent(), INT64_MAX);
    ref.loops(2);
    tg.runSeconds(1.6);
    EXPECT_EQ(o.position(), (Vec3{1, 0, 0}));
    EXPECT_FALSE(tweens.isTweening(o.id()));
    EXPECT_EQ(tweens.nextEvent(), INT64_MAX);
}

// A piece's move, scale or turn between its start and its end is visited the short way; a
// setting given through a kept ref after it began must still reach it. Each case plays the setting
// on a plain tween and on a twin whose no-op onUpdate keeps it off the short way, and compares
// them every frame.
TEST(TweenSlotTest, ATweenOnTheShortWayStillTakesSettingsThroughItsRef) {
    struct Case {
        const char* name;
        std::function<void(TweenRef&)> set;
    };
    const std::vector<Case> cases = {
        {"ease", [](TweenRef& r) { r.ease(Ease::InQuad); }},
        {"loops", [](TweenRef& r) { r.loops(3, LoopType::PingPong); }},
        {"delay", [](TweenRef& r) { r.delay(0.4); }},
        {"world", [](TweenRef& r) { r.local(false); }},
        {"from", [](TweenRef& r) { r.from(Vec3{-2, 1, 0}); }},
    };
    // The short way takes moves within the parent, scales and turns.
    const std::vector<std::pair<const char*, std::function<TweenRef(TweenEngine&, GameObject&)>>> kinds = {
        {"move", [](TweenEngine& t, GameObject& o) { return t.moveTo(o, {0, -4, 0}, 0.5).local(); }},
        {"scale", [](TweenEngine& t, GameObject& o) { return t.scaleTo(o, {0, 3, 1}, 0.5); }},
        {"turn", [](TweenEngine& t, GameObject& o) { return t.rotateTo(o, -200, 0.5); }},
    };
    for (const auto& [kind, make] : kinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind) + " " + c.name);
            Runner tg;
            TweenEngine& tweens = tg->tweens;
            GameObject& parent = tg->world.create("Board");
            parent.localPosition = {5, 0, 0};  // local and world positions differ
            GameObject& plain = tg->world.create("Plain", &parent);
            GameObject& twin = tg->world.create("Twin", &parent);
            int plainDone = 0, twinDone = 0;
            TweenRef a = make(tweens, plain).onComplete([&] { ++plainDone; });
            TweenRef b = make(tweens, twin).onUpdate([](float) {}).onComplete([&] { ++twinDone; });
            tg.runFrames(5);
            c.set(a);
            c.set(b);
            for (int f = 0; f < 150; ++f) {
                tg.runFrames(1);
                ASSERT_EQ(plain.localPosition, twin.localPosition) << "frame " << f;
                ASSERT_EQ(plain.localScale, twin.localScale) << "frame " << f;
                ASSERT_EQ(plain.localRotation, twin.localRotation) << "frame " << f;
                ASSERT_EQ(plainDone, twinDone) << "frame " << f;
            }
            EXPECT_EQ(plainDone, 1);
        }
    {
        // A completion earlier in the pass kills a later move and destroys another's target:
        // neither moves again, and neither calls back.
        Runner tg;
        TweenEngine& tweens = tg->tweens;
        GameObject& first = tg->world.create("First");
        GameObject& killed = tg->world.create("Killed");
        GameObject& lost = tg->world.create("Lost");
        const ObjectId lostId = lost.id();
        int wrong = 0;
        Vec3 at{};
        tweens.moveTo(first, {1, 0, 0}, 0.1).local().onComplete([&] {
            tweens.kill(killed.id());
            tg->world.destroy(lostId);
            at = killed.localPosition;
        });
        tweens.moveTo(killed, {0, -4, 0}, 0.5).local().onComplete([&] { ++wrong; });
        tweens.moveTo(lost, {0, -4, 0}, 0.5).local().onComplete([&] { ++wrong; });
        tg.runFrames(66);
        EXPECT_LT(at.y, 0.0f);  // it had begun moving
        EXPECT_GT(at.y, -4.0f);
        EXPECT_EQ(killed.localPosition, at);
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(tweens.count(), 0u);
    }
    // An update callback set after the start is called from the next frame on.
    Runner tg;
    GameObject& o = tg->world.create("Piece");
    TweenRef r = tg->tweens.moveTo(o, {0, -4, 0}, 0.5).local();
    tg.runFrames(5);
    std::vector<float> seen;
    r.onUpdate([&](float e) { seen.push_back(e); });
    tg.runFrames(3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FLOAT_EQ(o.localPosition.y, -4 * seen.back());
}

// A small lambda with plain captures is kept in the slot itself, any other callback in a
// std::function: whichever was set last is the one that runs, once, with its captures.
TEST(TweenSlotTest, TheLastCallbackSetRunsWhicheverFormItTakes) {
    Runner tg;
    TweenEngine& tweens = tg->tweens;
    std::vector<std::string> log;
    std::vector<std::string>* out = &log;
    const std::string big = "a capture too big for the slot";
    const std::function<void()> given = [out] { out->push_back("given function"); };
    GameObject& a = tg->world.create("A");
    GameObject& b = tg->world.create("B");
    GameObject& c = tg->world.create("C");
    tweens.moveTo(a, {1, 0, 0}, 0.05)
        .onStart([out] { out->push_back("A small start"); })
        .onStart([out, big] { out->push_back("A big start: " + big); })
        .onComplete([out, big] { out->push_back("A big complete"); })
        .onComplete([out] { out->push_back("A small complete"); });
    tweens.moveTo(b, {1, 0, 0}, 0.1)
        .onStart([out] { out->push_back("B small start"); })
        .onStart(given)
        .onComplete([out] { out->push_back("B small complete"); })
        .onComplete(std::function<void()>(given));
    tweens.moveTo(c, {1, 0, 0}, 0.15).onStart([out] { out->push_back("C small start"); }).onComplete([out, n = 7] {
        out->push_back("C small complete " + std::to_string(n));
    });
    tg.runFrames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"A big start: " + big, "given function", "C small start",
                                             "A small complete", "given function", "C small complete 7"}));
}

// The next event is remembered as tweens are made, begin and end; when the earliest one goes
// (begun, ended or killed) it is looked for again.
TEST(TweenSlotTest, TheRememberedNextEventFollowsTheEarliestTween) {
    Runner tg;
    TweenEngine& tweens = tg->tweens;
    GameObject& a = tg->world.create("A");
    GameObject& b = tg->world.create("B");
    GameObject& c = tg->world.create("C");
    GameObject& g = tg->world.create("G");
    GameObject& h = tg->world.create("H");
    const Nanos t0 = tg->clock.nowNs();
    tweens.moveTo(a, {1, 0, 0}, 0.5);
    tweens.moveTo(b, {1, 0, 0}, 0.3);
    tweens.scaleTo(c, {2, 2, 2}, 0.25).delay(0.1);
    tweens.scaleTo(g, {2, 2, 2}, 0.25).delay(0.2);
    EXPECT_EQ(tweens.nextEvent(), t0);  // A and B begin in the next tween phase
    tg.runFrames(1);
    EXPECT_EQ(tweens.nextEvent(), t0 + toNanos(0.1));  // C's start
    tweens.kill(c.id());
    EXPECT_EQ(tweens.nextEvent(), t0 + toNanos(0.2));  // G's start, C's gone
    tg.runSeconds(0.21);
    EXPECT_TRUE(tweens.isTweening(g.id()));
    EXPECT_EQ(tweens.nextEvent(), t0 + toNanos(0.3));  // B's end
    const Nanos made = tg->clock.nowNs();
    tweens.moveTo(h, {1, 0, 0}, 0.04);
    EXPECT_EQ(tweens.nextEvent(), made);  // H begins in the next tween phase
    tg.runFrames(1);
    EXPECT_EQ(tweens.nextEvent(), made + toNanos(0.04));  // H's end comes before B's
    tg.runFrames(2);
    EXPECT_FALSE(tweens.isTweening(h.id()));
    EXPECT_EQ(tweens.nextEvent(), t0 + toNanos(0.3));
    tg.runSeconds(0.1);
    EXPECT_EQ(tweens.nextEvent(), t0 + toNanos(0.2) + toNanos(0.25));  // G's end, B's gone
    tg.runSeconds(0.1);
    EXPECT_EQ(tweens.nextEvent(), t0 + toNanos(0.5));  // A's end, G's gone
    tg.runSeconds(0.1);
    EXPECT_EQ(tweens.count(), 0u);
    EXPECT_EQ(tweens.nextEvent(), INT64_MAX);
}

}  // namespace
}  // namespace cc
