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

// Runs frames while `going` holds, each skipping the quiet frames before it or stepping one,
// counting them into `framesRun`; at most 100,000, so a run that never settles ends and fails the
// comparison instead of hanging.
template <class Going>
void runWhile(test::TestEngine& tg, bool skip, std::uint64_t& framesRun, Going going) {
    while (going() && framesRun < 100000) {
        if (skip) tg->advance(kFrame);
        else tg->frame(kFrame);
        ++framesRun;
    }
}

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
    runWhile(tg, skip, framesRun, [&] { return tg->tasks.running(ObjectId{}, "wave"); });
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
        runWhile(tg, skip, framesRun, [&] { return tg->tasks.count() > 0 || c.busy > 0; });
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

// Tweens of every sort running through skipped stretches, read by a task that wakes between
// their events: a frame run after a skip must read the values of the last frame passed, as when
// stepping. Delays, loops both ways, curves, paths, punches and shakes, fades down a tree, fills,
// a move in world space under a moving parent, and an update callback that moves another object.
struct TweenZoo {
    Engine& e;
    std::ostringstream log;
    std::vector<ObjectId> watched;
    float value = 0;

    GameObject& make(const char* name, GameObject* parent = nullptr) {
        GameObject& o = e.world.create(name, parent);
        watched.push_back(o.id());
        return o;
    }
    void read() {
        log << e.clock.frameCount() << std::hexfloat;
        for (ObjectId id : watched) {
            const GameObject& o = *e.world.get(id);
            const Vec3 p = o.localPosition, w = o.position(), s = o.localScale;
            log << ' ' << p.x << ',' << p.y << ',' << p.z << ' ' << w.x << ',' << w.y << ' ' << s.x << ','
                << s.y << ' ' << o.localRotation;
            if (o.sprite) log << " a" << o.sprite->color.a << " f" << o.sprite->fillAmount;
            if (o.text) log << " t" << o.text->color.a;
        }
        log << " v" << value << std::defaultfloat << '\n';
    }
};

Task readAtOddTimes(TweenZoo& z, int reads) {
    for (int i = 0; i < reads; ++i) {
        co_await Seconds(0.173);
        z.read();
    }
}

std::string playTweenZoo(bool skip, std::uint64_t& framesRun) {
    test::TestEngine tg;
    TweenZoo z{tg.game(), {}, {}};
    TweenEngine& tweens = tg->tweens;
    GameObject& parent = z.make("Parent");
    GameObject& rider = z.make("Rider", &parent);
    rider.localPosition = {0.5f, 0, 0};
    // The rider's world-space move comes before its parent's in the order, so each of its visits
    // works from where the parent stood in the frame before (its frames are stepped).
    tweens.moveTo(rider, {2, 3, 0}, 0.6).ease(Ease::InOutSine);
    tweens.moveTo(parent, {-1, -2, 0}, 2.2).local();
    tweens.moveTo(z.make("Late"), {3, 1, 0}, 1.2).local().delay(0.25).ease(Ease::OutBack);
    tweens.scaleTo(z.make("Shrink"), {0, 0, 0}, 0.9);
    tweens.rotateTo(z.make("Swing"), 270, 0.4).loops(5, LoopType::PingPong);
    tweens.rotateTo(z.make("Turn"), 90, 0.7).delay(0.5);
    tweens.moveTo(z.make("Bob"), {0, 0.5f, 0}, 0.33).local().loops(-1, LoopType::Restart);
    tweens.movePath(z.make("Walker"), {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1.1).local().ease(Ease::InOutQuad).loops(2);
    tweens.punchScale(z.make("Punched"), {0.3f, 0.3f, 0}, 0.9);
    tweens.shakePosition(z.make("Shaken"), {0.2f, 0.2f, 0}, 1.0).vibrato(7);
    tweens.shakeRotation(z.make("Rattled"), 30, 0.8).ease(Ease::OutBack);
    GameObject& fader = z.make("Fader");
    fader.sprite = std::make_unique<Sprite>();
    GameObject& label = z.make("Label", &fader);
    label.text = std::make_unique<Text>();
    tweens.fadeTo(fader, 0.1f, 0.8).delay(0.1);
    GameObject& bar = z.make("Bar");
    bar.sprite = std::make_unique<Sprite>();
    tweens.fillTo(bar, 0.2f, 0.6).ease(Ease::OutQuad);
    GameObject& mirror = z.make("Mirror");
    tweens.value(nullptr, 0, 10, 1.3).ease(Ease::InQuad).onUpdate([&z, &mirror](float v) {
        z.value = v;
        mirror.localPosition.x = v;
    });
    // Completions start more tweens, so stretches between reads hold fresh ones too.
    GameObject& relay = z.make("Relay");
    tweens.moveTo(relay, {0, 2, 0}, 0.45).local().onComplete([&tweens, &relay] {
        tweens.scaleTo(relay, {3, 3, 1}, 0.61).onComplete([&tweens, &relay] {
            tweens.rotateTo(relay, -45, 0.52).ease(Ease::InCubic);
        });
    });
    tg->tasks.start("reader", readAtOddTimes(z, 20));
    framesRun = 0;
    runWhile(tg, skip, framesRun, [&] { return tg->tasks.running(ObjectId{}, "reader"); });
    return z.log.str();
}

TEST(FastForwardTest, FramesRunAfterASkipReadTheTweensAsWhenStepping) {
    std::uint64_t stepped = 0, skipped = 0;
    const std::string a = playTweenZoo(false, stepped);
    const std::string b = playTweenZoo(true, skipped);
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::count(a.begin(), a.end(), '\n'), 20);
    EXPECT_LT(skipped * 2, stepped);  // the reads came after skips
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
    // A move in world space under a parent is stepped through from its start to its end; one of
    // a root is not.
    GameObject& root = tg->world.create("Root");
    tg->tweens.moveTo(root, {0, 3, 0}, 5);
    GameObject& mover = tg->world.create("Mover", &root);
    TweenRef world = tg->tweens.moveTo(mover, {1, 0, 0}, 5).delay(0.5);
    tg.runFrames(1);
    EXPECT_TRUE(tg->canSkip());  // its start is an event: that frame is run
    tg.runSeconds(0.5);
    EXPECT_FALSE(tg->canSkip());
    world.local();
    EXPECT_TRUE(tg->canSkip());
    world.local(false);
    EXPECT_FALSE(tg->canSkip());
    tg->tweens.kill(mover.id());
    EXPECT_TRUE(tg->canSkip());
    tg->tweens.movePath(mover, {{0, 1, 0}}, 0.1);
    tg.runFrames(1);
    EXPECT_FALSE(tg->canSkip());
    tg.runFrames(7);
    EXPECT_TRUE(tg->canSkip());
    struct Busy : Component {
        Busy() : Component(kUpdate) {}
    };
    tg->world.create("Busy").add<Busy>();
    EXPECT_FALSE(tg->canSkip());
}

}  // namespace
}  // namespace cc
