// Skipping quiet frames in virtual time gives exactly the run of stepping every frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

// Polls that read only plain state (a counter), looked at while frames are skipped, and the things
// that lower the counter: a task waking in the very frame of a look, before or after the poll in
// the frame's order; a tween ending in the frame of a look (its phase comes after the tasks'); a
// fixed step of a component that does its work at a time it tells (as the board's flights do).
struct Counter {
    Engine& e;
    int busy = 0;
    std::ostringstream log;
    void note(const char* what) { log << e.clock.frameCount() << ' ' << what << '\n'; }
};

Task lowerAfter(Counter& c, double seconds, const char* what) {
    co_await Seconds(seconds);
    --c.busy;
    c.note(what);
}

Task watch(Counter& c, const char* what) {
    co_await WhileTrue([&c] { return c.busy > 0; }, 0.1).readsPlainState();
    c.note(what);
}

// Ends at the first fixed step at least `length` after its start, which it tells the engine.
struct Arrival : Component {
    Arrival(Counter& c, Nanos length) : Component(kFixedUpdate), c(c), length(length) {}
    void start() override { began = engine().clock.fixedNs(); }
    void fixedUpdate() override {
        if (arrived || engine().clock.fixedNs() - began < length) return;
        arrived = true;
        --c.busy;
        c.note("arrived");
    }
    bool needsFrame() const override { return false; }
    Nanos nextStepEvent() const override {
        constexpr Nanos step = Clock::fixedDeltaNs;
        return arrived ? INT64_MAX : began + (length + step - 1) / step * step;
    }
    Counter& c;
    Nanos length;
    Nanos began = 0;
    bool arrived = false;
};

std::string playPolls(bool skip, std::uint64_t& framesRun) {
    test::TestEngine tg;
    Counter c{tg.game(), 0, {}};
    framesRun = 0;
    auto settle = [&] {
        while (tg->tasks.count() > 0 || c.busy > 0) {
            if (skip) tg->advance(kFrame);
            else tg->frame(kFrame);
            if (++framesRun > 100000) break;
        }
        c.note("rest");
    };
    // A poll looks every 6 frames from its start; a 0.5 s wait started with it ends in the frame
    // of its fifth look. Started before the poll, the wait lowers the counter before that look.
    c.busy = 1;
    tg->tasks.start("lower", lowerAfter(c, 0.5, "lowered first"));
    tg->tasks.start("watch", watch(c, "saw it in the same frame"));
    settle();
    c.busy = 1;
    tg->tasks.start("watch", watch(c, "saw it at the next look"));
    tg->tasks.start("lower", lowerAfter(c, 0.5, "lowered after the look"));
    settle();
    c.busy = 1;
    tg->tasks.start("watch", watch(c, "saw the tween end at the next look"));
    tg->tweens.value(nullptr, 0, 1, 0.5).onComplete([&c] {
        --c.busy;
        c.note("tween ended");
    });
    settle();
    c.busy = 2;
    tg->tasks.start("watch", watch(c, "saw both after a long wait"));
    tg->tasks.start("lower", lowerAfter(c, 7.3, "lowered late"));
    tg->world.create("Flight").add<Arrival>(c, toNanos(3.33));
    settle();
    return c.log.str();
}

TEST(FastForwardTest, PollsOfPlainStateLookedAtWhileSkippingResumeInTheFramesOfStepping) {
    std::uint64_t stepped = 0, skipped = 0;
    const std::string a = playPolls(false, stepped);
    const std::string b = playPolls(true, skipped);
    EXPECT_EQ(a, b);
    // The fixture shows what it is meant to: the two orders within a frame give different frames.
    EXPECT_NE(a.find("30 lowered first\n30 saw it in the same frame"), std::string::npos) << a;
    EXPECT_NE(a.find("saw it at the next look"), std::string::npos);
    // The long wait's 73 looks that found the counter raised took no frame of their own.
    EXPECT_LT(skipped, 40u) << "frames run of " << stepped;
}

// A crowd of tasks on random waits that stop one another, lose their owners, start more tasks
// (from tasks and from tween callbacks) and poll a shared counter. Stepping frame by frame, every
// wake is checked against the rule of its wait; skipping must then give the same log.
struct Crowd {
    Engine& e;
    bool stepping;
    std::ostringstream log;
    int busy = 0;
    int started = 0;
    std::map<int, TaskId> ids;
    std::set<int> stopped;
    std::vector<ObjectId> owners;
    std::vector<std::string> faults;

    void check(bool ok, int who, const char* what) {
        if (stepping && !ok)
            faults.push_back(std::to_string(e.clock.frameCount()) + ": " + std::to_string(who) + ' ' + what);
    }
    void spawn(int rounds);
};

Task lowerLater(Crowd& c, double seconds) {
    co_await Seconds(seconds);
    --c.busy;
}

Task member(Crowd& c, int who, ObjectId owner, int rounds) {
    Engine& e = c.e;
    const Nanos dt = toNanos(kFrame);
    for (int r = 0; r < rounds; ++r) {
        int kind = e.random.range(0, 14);
        if (kind >= 9) kind = 0;  // plain waits are the most common, as in a game
        const Nanos began = e.clock.nowNs();
        const std::uint64_t frame = e.clock.frameCount();
        switch (kind) {
            case 0: {
                const double s = e.random.range(0, 40) * 0.01;
                co_await Seconds(s);
                const Nanos due = began + toNanos(s);
                c.check(e.clock.nowNs() >= due && (e.clock.frameCount() == frame + 1 || e.clock.nowNs() - dt < due),
                        who, "seconds woke late or early");
                break;
            }
            case 1:
                co_await NextFrame();
                c.check(e.clock.frameCount() == frame + 1, who, "next frame");
                break;
            case 2: co_await EndOfFrame(); break;
            case 3: co_await NextFixedStep(); break;
            case 4: {  // a plain-state poll: its looks come one interval apart
                ++c.busy;
                e.tasks.start("lower", lowerLater(c, e.random.range(0, 30) * 0.02));  // owned by the game: it always lowers
                Nanos lastLook = began;
                co_await WhileTrue([&c, &e, &lastLook, who, dt] {
                    if (c.stepping) {
                        const Nanos due = lastLook + toNanos(0.1), now = e.clock.nowNs();
                        c.check(now == lastLook || (now >= due && now - dt < due), who, "poll looked off its interval");
                        lastLook = now;
                    }
                    return c.busy > 0;
                }, 0.1).readsPlainState();
                break;
            }
            case 5:  // a poll of every frame, then one that is not of plain state
                co_await Until([&e, frame] { return e.clock.frameCount() >= frame + 3; });
                c.check(e.clock.frameCount() == frame + 3, who, "until");
                co_await WhileTrue([&c] { return c.busy > 1; }, 0.05);
                break;
            case 6:
                if (!c.ids.empty()) {
                    auto it = c.ids.begin();
                    std::advance(it, e.random.range(0, static_cast<int>(c.ids.size())));
                    c.stopped.insert(it->first);
                    e.tasks.stop(it->second);
                }
                co_await Seconds(0.05);
                break;
            case 7: {  // now and then an owner dies (its tasks end unresumed); a new one takes its place
                const auto k = static_cast<std::size_t>(e.random.range(0, static_cast<int>(c.owners.size())));
                if (e.random.range(0, 4) == 0) {
                    e.world.destroy(c.owners[k]);
                    c.owners[k] = e.world.create("Owner").id();
                }
                co_await NextFrame();
                break;
            }
            case 8: {
                const int more = e.random.range(1, 4);
                e.tweens.value(nullptr, 0, 1, e.random.range(0, 30) * 0.013).onComplete([&c, more] { c.spawn(more); });
                c.spawn(more);
                co_await Seconds(e.random.range(0, 5) * 0.1);
                break;
            }
        }
        c.check(!c.stopped.count(who), who, "resumed after its stop");
        c.check(!owner.valid() || e.world.alive(owner), who, "resumed after its owner died");
        c.log << e.clock.frameCount() << ' ' << who << ' ' << kind << '\n';
    }
}

void Crowd::spawn(int rounds) {
    const int who = started++;
    const ObjectId owner = owners[static_cast<std::size_t>(e.random.range(0, static_cast<int>(owners.size())))];
    const TaskId id = e.tasks.start(owner, "member", member(*this, who, owner, rounds));
    if (e.tasks.running(id)) ids[who] = id;
}

std::string playCrowd(std::uint64_t seed, bool skip, std::vector<std::string>& faults) {
    test::TestEngine tg(seed);
    Crowd c{tg.game(), !skip, {}, 0, 0, {}, {}, {}, {}};
    for (int i = 0; i < 8; ++i) c.owners.push_back(tg->world.create("Owner").id());
    for (int i = 0; i < 16; ++i) c.spawn(25);
    for (int frames = 0; (tg->tasks.count() > 0 || tg->tweens.count() > 0) && frames < 200000; ++frames) {
        if (skip) tg->advance(kFrame);
        else tg->frame(kFrame);
    }
    c.log << "end frame " << tg->clock.frameCount() << " started " << c.started;
    faults = c.faults;
    return c.log.str();
}

TEST(FastForwardTest, ACrowdOfTasksWakesByItsRulesAndTheSameWayWhenSkipping) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        std::vector<std::string> faults, none;
        const std::string stepped = playCrowd(seed, false, faults);
        EXPECT_TRUE(faults.empty()) << "seed " << seed << ": " << faults.size() << " faults, first " << faults.front();
        EXPECT_EQ(stepped, playCrowd(seed, true, none)) << "seed " << seed;
        EXPECT_GT(std::count(stepped.begin(), stepped.end(), '\n'), 120) << "seed " << seed << '\n' << stepped.substr(stepped.rfind('\n'));
    }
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
