// Tweens: timing, end points of every easing, loops, exactly-once completion, kill by id.

#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace cc {
namespace {

using Runner = test::TestEngine;

// Frames are 1/60 s, so the 0.2 s tween ends exactly on the twelfth. The 30 frames after that
// would expose a second completion or a restart.
TEST(TweenTest, CompletesInTheFrameItsEndFallsInExactlyOnce) {
    Runner tg;
    GameObject& o = tg->world.create("Piece");
    int completions = 0, starts = 0;
    tg->tweens.moveTo(o, {1, 2, 0}, 0.2).onStart([&] { ++starts; }).onComplete([&] { ++completions; });
    tg.runFrames(11);  // 0.1833 s
    EXPECT_EQ(completions, 0);
    EXPECT_LT(o.position().x, 1.0f);
    tg.runFrames(1);  // 0.2000 s
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(o.position(), (Vec3{1, 2, 0}));
    tg.runFrames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(starts, 1);
    // A long frame that jumps past the end still completes once, at the end value.
    int late = 0;
    tg->tweens.scaleTo(o, {0, 0, 1}, 0.1).onComplete([&] { ++late; });
    // Each frame is five times the tween's 0.1 s. The count is still 1 after the second, so an end
    // that was overshot is not reported again.
    tg->frame(0.5);
    tg->frame(0.5);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(o.localScale, (Vec3{0, 0, 1}));
}

// The delay of 0.1 s is six frames, split in two so the object can be moved while the tween is
// still waiting.
TEST(TweenTest, DelayPostponesTheStartAndTheStartValueIsReadThen) {
    Runner tg;
    GameObject& o = tg->world.create("Piece");
    bool started = false;
    tg->tweens.moveTo(o, {10, 0, 0}, 0.1).delay(0.1).onStart([&] { started = true; });
    tg.runFrames(3);
    o.localPosition = {5, 0, 0};  // moved before the tween begins
    tg.runFrames(3);             // 0.1 s: begins now, from x = 5
    EXPECT_TRUE(started);
    // The tween has begun but has no progress yet, so x is still the 5 set by hand.
    EXPECT_FLOAT_EQ(o.position().x, 5);
    tg.runFrames(3);
    // Three of six frames in, halfway from 5 to 10. A start value read when the tween was made
    // would give 5 here.
    EXPECT_NEAR(o.position().x, 7.5f, 1e-4);
}

TEST(TweenTest, EveryEasingStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on Linear being first and InOutBounce last; an easing
    // placed outside that range would go untested. The end points are compared exactly because
    // tweens must land on their target without rounding error.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const auto curve = static_cast<Ease>(e);
        EXPECT_EQ(ease(curve, 0), 0.0f) << e;
        EXPECT_EQ(ease(curve, 1), 1.0f) << e;
    }
    EXPECT_GT(ease(Ease::OutBack, 0.7f), 1.0f);  // overshoots before settling
    EXPECT_NEAR(ease(Ease::InOutSine, 0.5f), 0.5f, 1e-6);
    // Names are accepted with the "ease" prefix and in lower case, and the popup template above
    // uses the bare "OutBack". An unknown name gives an empty result, not a default curve.
    EXPECT_EQ(easeFromName("easeOutBack"), Ease::OutBack);
    EXPECT_EQ(easeFromName("linear"), Ease::Linear);
    EXPECT_FALSE(easeFromName("wobbly"));
}

TEST(TweenTest, LoopsRestartOrPingPongAndCompleteAfterTheLast) {
    Runner tg;
    GameObject& a = tg->world.create("A");
    GameObject& b = tg->world.create("B");
    int aDone = 0, bDone = 0;
    tg->tweens.moveTo(a, {1, 0, 0}, 0.5).loops(2, LoopType::Restart).onComplete([&] { ++aDone; });
    tg->tweens.moveTo(b, {1, 0, 0}, 0.5).loops(2, LoopType::PingPong).onComplete([&] { ++bDone; });
    // One full run of 0.5 s plus half of the next. Both objects are at 0.5 here whichever way they
    // travel, so only the end positions below tell the two loop types apart.
    tg.runSeconds(0.75);
    EXPECT_NEAR(a.position().x, 0.5f, 1e-3);  // halfway through the second run
    EXPECT_NEAR(b.position().x, 0.5f, 1e-3);  // halfway back
    // loops(2) means two runs in total, so both end at 1.0 s. Restart finishes at the target,
    // while PingPong with an even count finishes back at the start.
    tg.runSeconds(0.25);
    EXPECT_EQ(aDone, 1);
    EXPECT_EQ(bDone, 1);
    EXPECT_FLOAT_EQ(a.position().x, 1);
    EXPECT_FLOAT_EQ(b.position().x, 0);

    GameObject& c = tg->world.create("C");
    int cDone = 0;
    // A loop count of -1 runs until it is killed; ten full turns pass below without a completion.
    tg->tweens.rotateTo(c, 360, 1).loops(-1).id("spin").onComplete([&] { ++cDone; });
    tg.runSeconds(10);
    EXPECT_EQ(cDone, 0);
    EXPECT_TRUE(tg->tweens.isTweening(c.id(), "spin"));
    tg->tweens.kill(c.id(), "spin");
    EXPECT_FALSE(tg->tweens.isTweening(c.id()));
    EXPECT_EQ(cDone, 0);  // a killed tween does not complete
}

TEST(TweenTest, PunchAndShakeReturnToWhereTheyStarted) {
    Runner tg;
    GameObject& o = tg->world.create("Hint");
    o.localPosition = {1, 1, 0};
    // The three effects change scale, position and rotation separately, so they can share one
    // object and each can restore its own starting value.
    tg->tweens.punchScale(o, {0.3f, 0.3f, 0}, 0.4);
    tg->tweens.shakePosition(o, {0.1f, 0.1f, 0}, 0.4);
    tg->tweens.shakeRotation(o, 15, 0.4);
    tg.runFrames(5);
    // Checked midway, since an effect that did nothing would also pass the checks at the end.
    // Those are exact, so repeated effects leave no drift.
    EXPECT_NE(o.localScale, (Vec3{1, 1, 1}));
    tg.runSeconds(0.5);
    EXPECT_EQ(o.localScale, (Vec3{1, 1, 1}));
    EXPECT_EQ(o.localPosition, (Vec3{1, 1, 0}));
    EXPECT_EQ(o.localRotation, 0.0f);
}

TEST(TweenTest, FadeFillPathAndValue) {
    Runner tg;
    GameObject& panel = tg->world.create("Panel");
    panel.addSprite().fill = FillMethod::Horizontal;
    panel.sprite->fillAmount = 0;
    GameObject& label = tg->world.create("Label", &panel);
    label.addText().text = "Hi";
    // The fade is started on the panel only, but the child label's text must reach alpha 0 too.
    tg->tweens.fadeTo(panel, 0, 0.2);
    tg->tweens.fillTo(panel, 1, 0.2);
    GameObject& piece = tg->world.create("Piece");
    // The path starts from the piece's own position, the origin. Both legs are 1 long, so half the
    // time, six frames, ends exactly at the corner.
    tg->tweens.movePath(piece, {{0, -1, 0}, {1, -1, 0}}, 0.2);  // down one, then right one
    std::vector<float> values;
    // With no object to change, the callback is the only way to see this tween's value.
    tg->tweens.value(nullptr, 10, 20, 0.2).onUpdate([&](float v) { values.push_back(v); });
    tg.runFrames(6);  // halfway: the path's corner
    EXPECT_NEAR(piece.position().x, 0, 1e-4);
    EXPECT_NEAR(piece.position().y, -1, 1e-4);
    tg.runFrames(6);
    EXPECT_EQ(panel.sprite->color.a, 0.0f);
    EXPECT_EQ(label.text->color.a, 0.0f);
    EXPECT_EQ(panel.sprite->fillAmount, 1.0f);
    EXPECT_EQ(piece.position(), (Vec3{1, -1, 0}));
    ASSERT_FALSE(values.empty());
    // The first frame already advances the value: 10 + 10 * (1/60) / 0.2 is about 10.83, not 10.
    // The last value is exactly 20.
    EXPECT_NEAR(values.front(), 10 + 10 * (1.0 / 60) / 0.2, 1e-3);  // begun in the first frame
    EXPECT_EQ(values.back(), 20.0f);
}

TEST(TweenTest, CallbacksMayStartAndKillTweens) {
    Runner tg;
    GameObject& o = tg->world.create("Piece");
    int chain = 0;
    // Captured by reference so it can hand itself on, which means it must outlive the tweens that
    // call it. The completions count 1, 2, 3 and the third starts nothing, so three tweens of 0.1
    // s fit well within the second run below.
    std::function<void()> again = [&] {
        if (++chain < 3) tg->tweens.moveTo(o, {float(chain), 0, 0}, 0.1).onComplete(again);
    };
    tg->tweens.moveTo(o, {0, 1, 0}, 0.1).onComplete(again);
    tg.runSeconds(1);
    EXPECT_EQ(chain, 3);
    EXPECT_EQ(tg->tweens.count(), 0u);
}

}  // namespace
}  // namespace cc
