// Tasks: when each kind of wait resumes, stopping by name, owner death, nesting, frame order.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/TestEngine.h"

namespace cc {
namespace {

constexpr double kFrame = 1.0 / 60.0;
using Runner = test::TestEngine;

Task waitThenMark(double seconds, std::uint64_t& frameSeen, const Clock& clock) {
    co_await Seconds(seconds);
    frameSeen = clock.frameCount();
}

TEST(TaskTest, SecondsWakesInTheFirstFrameAtOrAfterTheMoment) {
    // At 60 Hz, 0.1 s is 6 frames; 0.05 s is 3; 0 still waits for the next frame.
    struct Case {
        double seconds;
        std::uint64_t framesLater;
    } cases[] = {{0.1, 6}, {0.05, 3}, {0.0, 1}, {1.0, 60}, {0.02, 2}};
    for (const auto& c : cases) {
        Runner tg;
        tg.runFrames(5);
        std::uint64_t seen = 0;
        const std::uint64_t startFrame = tg->clock.frameCount();
        tg->tasks.start("wait", waitThenMark(c.seconds, seen, tg->clock));
        tg.runFrames(100);
        EXPECT_EQ(seen, startFrame + c.framesLater) << "wait of " << c.seconds << " s";
    }
}

Task pollCounter(const int& counter, std::vector<std::uint64_t>& looks, const Clock& clock, bool& done) {
    co_await WhileTrue([&] {
        looks.push_back(clock.frameCount());
        return counter > 0;
    }, 0.1);
    done = true;
}

TEST(TaskTest, PolledWaitLooksAtOnceThenEveryTenthOfASecond) {
    Runner tg;
    int counter = 1;
    bool done = false;
    std::vector<std::uint64_t> looks;
    tg.runFrames(1);
    tg->tasks.start("poll", pollCounter(counter, looks, tg->clock, done));
    ASSERT_EQ(looks, (std::vector<std::uint64_t>{1}));  // looked immediately, still busy
    tg.runFrames(13);                                   // frames 2..14
    EXPECT_EQ(looks, (std::vector<std::uint64_t>{1, 7, 13}));
    counter = 0;
    tg.runFrames(6);  // frame 19 looks and goes on
    EXPECT_TRUE(done);
    EXPECT_EQ(looks.back(), 19u);

    // Already idle: no wait at all.
    std::vector<std::uint64_t> quick;
    bool quickDone = false;
    tg->tasks.start("poll", pollCounter(counter, quick, tg->clock, quickDone));
    EXPECT_TRUE(quickDone);
}

Task untilAndWhile(const bool& flag, std::vector<std::string>& log) {
    co_await Until([&] { return flag; });
    log.push_back("until");
    co_await While([&] { return flag; });
    log.push_back("while");
}

TEST(TaskTest, UntilAndWhileAreCheckedOncePerFrame) {
    Runner tg;
    bool flag = false;
    std::vector<std::string> log;
    tg->tasks.start("t", untilAndWhile(flag, log));
    tg.runFrames(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    tg.runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"until"}));
    tg.runFrames(2);
    EXPECT_EQ(log.size(), 1u);
    flag = false;
    tg.runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"until", "while"}));
}

Task countForever(int& n) {
    for (;;) {
        ++n;
        co_await NextFrame();
    }
}

TEST(TaskTest, StoppingByNameEndsEveryInstanceOfThatOwnerAndName) {
    Runner tg;
    GameObject& owner = tg->world.create("Owner");
    GameObject& other = tg->world.create("Other");
    int a = 0, b = 0, c = 0;
    tg->tasks.start(owner.id(), "spin", countForever(a));
    tg->tasks.start(owner.id(), "spin", countForever(b));
    tg->tasks.start(other.id(), "spin", countForever(c));
    tg.runFrames(2);
    EXPECT_EQ(a, 3);
    tg->tasks.stop(owner.id(), "spin");
    EXPECT_FALSE(tg->tasks.running(owner.id(), "spin"));
    tg.runFrames(2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 5);  // same name, other owner: untouched
    tg->tasks.stopAll("spin");
    tg.runFrames(1);
    EXPECT_EQ(c, 5);
    EXPECT_EQ(tg->tasks.count(), 0u);
}

TEST(TaskTest, NamesAreTheirTextWhereverItIsKept) {
    // The scheduler remembers names by where their text was: a caller's buffer that holds another
    // name later, or the same name from elsewhere, must still be told by the text.
    Runner tg;
    int a = 0, b = 0, c = 0;
    std::string buffer = "Board.cascade.first";
    tg->tasks.start(buffer, countForever(a));
    buffer.replace(0, buffer.size(), "Board.cascade.other");  // same text address, another name
    tg->tasks.start(buffer, countForever(b));
    const std::string elsewhere = "Board.cascade.first";
    tg->tasks.start(elsewhere, countForever(c));
    EXPECT_TRUE(tg->tasks.running(ObjectId{}, "Board.cascade.other"));
    EXPECT_FALSE(tg->tasks.running(ObjectId{}, "never started"));
    tg->tasks.stopAll("never started");
    tg->tasks.stop(ObjectId{}, std::string("Board.cascade.") + "first");
    tg.runFrames(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, 1);
    EXPECT_FALSE(tg->tasks.running(ObjectId{}, "Board.cascade.first"));
    EXPECT_TRUE(tg->tasks.running(ObjectId{}, buffer));
    EXPECT_EQ(tg->tasks.count(), 1u);
}

struct Probe : Component {
    int* touched;
    explicit Probe(int* t) : touched(t) {}
    Task body() {
        co_await Seconds(0.5);
        ++*touched;  // must never run once the owner is gone
    }
};

TEST(TaskTest, OwnerDeathEndsTasksAndTweensWithoutTouchingTheOwner) {
    Runner tg;
    int touched = 0;
    GameObject& o = tg->world.create("Piece");
    Probe& p = o.add<Probe>(&touched);
    tg->tasks.start(o.id(), "body", p.body());
    bool completed = false;
    tg->tweens.moveTo(o, {5, 0, 0}, 0.5).onComplete([&] { completed = true; });
    tg.runFrames(3);
    tg->world.destroy(o);
    tg.runSeconds(1);
    EXPECT_EQ(touched, 0);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tg->tasks.count(), 0u);
    EXPECT_EQ(tg->tweens.count(), 0u);
}

Task everyFrame(std::vector<std::string>& log, std::string name) {
    for (;;) {
        co_await NextFrame();
        log.push_back(name);
    }
}

TEST(TaskTest, ATaskEndedDuringAPassIsNotResumedLaterInIt) {
    // Within one pass, what an earlier task (or a poll's predicate) does to a later task counts
    // at once: a stopped task or one whose owner died is not resumed after that.
    for (const bool byPredicate : {false, true}) {
        Runner tg;
        std::vector<std::string> log;
        GameObject& owner = tg->world.create("Owner");
        bool strike = false;
        auto striker = [&]() -> Task {
            if (byPredicate) {
                co_await Until([&] {
                    if (strike) {
                        tg->tasks.stopAll("victim");
                        tg->world.destroy(owner);
                    }
                    return false;
                });
            }
            for (;;) {
                co_await NextFrame();
                log.push_back("striker");
                if (strike) {
                    tg->tasks.stopAll("victim");
                    tg->world.destroy(owner);
                }
            }
        };
        tg->tasks.start("striker", striker());
        tg->tasks.start("victim", everyFrame(log, "victim"));
        tg->tasks.start(owner.id(), "owned", everyFrame(log, "owned"));
        tg.runFrames(1);
        strike = true;
        tg.runFrames(2);
        const std::vector<std::string> expected =
            byPredicate ? std::vector<std::string>{"victim", "owned"}
                        : std::vector<std::string>{"striker", "victim", "owned", "striker", "striker"};
        EXPECT_EQ(log, expected) << (byPredicate ? "by a predicate" : "by a task");
        EXPECT_EQ(tg->tasks.count(), 1u);
    }
}

Task child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await Seconds(0.1);
    log.push_back("child end");
}

Task parent(std::vector<std::string>& log) {
    log.push_back("parent start");
    co_await child(log);
    log.push_back("parent after child");
    co_await child(log);
    log.push_back("parent end");
}

TEST(TaskTest, AwaitingATaskRunsItToItsEnd) {
    Runner tg;
    std::vector<std::string> log;
    tg->tasks.start("p", parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    tg.runFrames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end",
                                             "parent after child", "child start"}));
    tg.runFrames(6);
    EXPECT_EQ(log.back(), "parent end");
    // Stopping the parent also ends a child it is waiting on.
    log.clear();
    tg->tasks.start("p", parent(log));
    tg->tasks.stopAll("p");
    tg.runFrames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
}

// Records the phase order of one frame.
struct Recorder : Component {
    std::vector<std::string>* log;
    explicit Recorder(std::vector<std::string>* l) : Component(kUpdate | kLateUpdate | kFixedUpdate), log(l) {}
    void update() override { log->push_back("update"); }
    void lateUpdate() override { log->push_back("late"); }
    void fixedUpdate() override { log->push_back("fixed"); }
};

Task phases(std::vector<std::string>& log) {
    for (int i = 0; i < 2; ++i) {
        co_await NextFrame();
        log.push_back("task");
        co_await EndOfFrame();
        log.push_back("end of frame");
    }
}

Task fixedSteps(std::vector<std::string>& log) {
    co_await NextFixedStep();
    log.push_back("fixed task");
}

TEST(TaskTest, FrameOrderIsFixedStepsUpdateTasksTweensLateDrawEndOfFrame) {
    Runner tg;
    std::vector<std::string> log;
    GameObject& o = tg->world.create("Recorder");
    o.add<Recorder>(&log);
    tg->drawHook = [&] { log.push_back("draw"); };
    tg->tasks.start("phases", phases(log));
    tg->tasks.start("fixed", fixedSteps(log));
    tg->tweens.value(nullptr, 0, 1, 1).onStart([&] { log.push_back("tween"); });
    tg->frame(0.02);  // one fixed step is due
    EXPECT_EQ(log, (std::vector<std::string>{"fixed", "fixed task", "update", "task", "tween", "late",
                                             "draw", "end of frame"}));
    log.clear();
    tg->frame(0.01);  // no fixed step due
    EXPECT_EQ(log, (std::vector<std::string>{"update", "task", "late", "draw", "end of frame"}));
}

TEST(TaskTest, ATaskStartedByAnotherRunsAtOnceUpToItsFirstWait) {
    Runner tg;
    std::vector<std::string> log;
    auto outer = [](TaskScheduler& s, std::vector<std::string>& l) -> Task {
        l.push_back("outer");
        s.start("inner", child(l));
        l.push_back("outer again");
        co_return;
    };
    tg->tasks.start("outer", outer(tg->tasks, log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "child start", "outer again"}));
}

// The chain of awaited tasks decides where it waits: each link's own kind of wait, in its phase.
Task eofThenFixed(std::vector<std::string>& log) {
    co_await EndOfFrame();
    log.push_back("child end of frame");
    co_await NextFixedStep();
    log.push_back("child fixed");
}

Task chainAcrossPhases(std::vector<std::string>& log) {
    co_await eofThenFixed(log);
    log.push_back("parent on");
    co_await NextFrame();
    log.push_back("parent frame");
    co_await EndOfFrame();
    log.push_back("parent end of frame");
}

TEST(TaskTest, AChainResumesInThePhaseOfItsInnermostWait) {
    Runner tg;
    std::vector<std::string> log;
    GameObject& o = tg->world.create("Recorder");
    o.add<Recorder>(&log);
    tg->drawHook = [&] { log.push_back("draw"); };
    tg->tasks.start("chain", chainAcrossPhases(log));
    tg->frame(0.01);  // no fixed step: the child's end of frame only
    EXPECT_EQ(log, (std::vector<std::string>{"update", "late", "draw", "child end of frame"}));
    log.clear();
    tg->frame(0.01);  // the first fixed step (0.02 s); the parent goes on within it
    EXPECT_EQ(log, (std::vector<std::string>{"fixed", "child fixed", "parent on", "update", "late", "draw"}));
    log.clear();
    tg->frame(0.01);  // its next frame, without a fixed step
    EXPECT_EQ(log, (std::vector<std::string>{"update", "parent frame", "late", "draw", "parent end of frame"}));
    EXPECT_EQ(tg->tasks.count(), 0u);
}

// Logs when the frame of the task holding it goes (the task ended, however).
struct EndNote {
    std::vector<std::string>& log;
    const char* what;
    ~EndNote() { log.push_back(what); }
};

Task holdNote(std::vector<std::string>& log, const char* what, double seconds) {
    EndNote note{log, what};
    co_await Seconds(seconds);
    log.push_back(std::string(what) + " woke");
}

// Tasks to be ended are ended by the next pass over the tasks even when no task waits in that
// pass's phase: an owner destroyed by a tween callback (after the frame's task pass), a task
// stopped by a later one in the same pass, a task started under an owner already gone.
TEST(TaskTest, EndedTasksGoInTheNextPassEvenWithNothingWaitingInIt) {
    Runner tg;
    std::vector<std::string> log;
    tg->drawHook = [&] { log.push_back("draw"); };
    GameObject& piece = tg->world.create("Piece");
    tg->tasks.start(piece.id(), "held", holdNote(log, "owner gone", 5));
    tg->tweens.value(nullptr, 0, 1, 0.05).onComplete([&] {
        log.push_back("tween ends");
        tg->world.destroy(piece.id());
    });
    tg.runFrames(2);
    log.clear();
    tg->frame(1.0 / 60.0);  // the tween ends in this frame's tween phase
    EXPECT_EQ(log, (std::vector<std::string>{"tween ends", "draw", "owner gone"}));

    // A stops B after B's turn in the same pass: B ends in that frame's end-of-frame pass.
    log.clear();
    tg->tasks.start("B", holdNote(log, "B stopped", 5));
    tg->tasks.start("A", [](TaskScheduler& s, std::vector<std::string>& l) -> Task {
        co_await NextFrame();
        l.push_back("A stops B");
        s.stopAll("B");
        co_await Seconds(5);
    }(tg->tasks, log));
    tg->frame(1.0 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"A stops B", "draw", "B stopped"}));

    // Started by a task in the frame's pass under an owner destroyed the frame before: it runs to
    // its first wait, as any start does, ends in the end-of-frame pass and never wakes.
    log.clear();
    GameObject& gone = tg->world.create("Gone");
    const ObjectId goneId = gone.id();
    tg->tasks.start("starter", [](TaskScheduler& s, ObjectId owner, std::vector<std::string>& l) -> Task {
        co_await NextFrame();
        s.start(owner, "orphan", holdNote(l, "orphan ended", 0.05));
        l.push_back("started");
    }(tg->tasks, goneId, log));
    tg->world.destroy(gone);
    tg->frame(1.0 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"started", "draw", "orphan ended"}));
    tg.runSeconds(0.2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "orphan ended woke"), 0);
    tg->tasks.stopAll("A");
    EXPECT_EQ(tg->tasks.count(), 0u);
}

}  // namespace
}  // namespace cc
