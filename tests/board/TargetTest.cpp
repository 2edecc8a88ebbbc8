// Targets, moves, score and stars: which destroyed piece counts for which slot, slots of one kind
// filling in order, the copies flying to the panel, the score of a move with its cascade
// multiplier, the stars at the thresholds, and what the top bar and the target panel show.

#include <gtest/gtest.h>

#include "BoardTestKit.h"
#include "board/UITarget.h"
#include "board/UITop.h"
#include "progress/Configure.h"

namespace cc::test {
namespace {

using T = ITEM_TYPE;
using Rows = std::vector<std::string>;

// A top bar and target panel with the parts the two components expect and no looks, so the tests
// see what the logic sets whatever the art looks like.
std::string topBarTemplate() {
    // Wraps each label in an object with a child named Text, so paths such as "Moves/Text" reach
    // the string the logic writes. The "?" shows when a label was never set.
    auto text = [](const char* name) {
        return std::string(R"({"name": ")") + name + R"(", "children": [{"name": "Text", "text": {"text": "?"}}]})";
    };
    // Each mark begins with the empty star image, so finding the gold one later proves that the
    // bar changed it.
    auto mark = [](int k) {
        return R"({"name": "Mark)" + std::to_string(k) +
               R"(", "children": [{"name": "Star", "sprite": {"image": "Sprites/UI/Icons/star_empty"}}]})";
    };
    // The comma goes before every slot but the first, which keeps the joined JSON array valid. A
    // slot starts with its Tick inactive and its Amount empty, so a visible number, picture or
    // tick comes from the panel's own code.
    std::string slots;
    for (int k = 1; k <= 4; ++k)
        slots += std::string(k > 1 ? "," : "") + R"({"name": "Target)" + std::to_string(k) +
                 R"(", "position": [0, 0], "children": [
                    {"name": "Icon", "sprite": {"image": "", "size": [90, 90]}, "components": [{"type": "TargetImage"}]},
                    {"name": "Amount", "text": {"text": ""}},
                    {"name": "Tick", "active": false, "sprite": {"image": "Sprites/UI/Icons/tick"}}]})";
    // progress1 to progress3 are the gauge fractions at which the three stars sit, and duration is
    // how long a count-up or fill takes in seconds. The expected fills, angles and waiting times
    // in the TopBar tests follow from these four values, so a change here must be carried into
    // them.
    return R"({"name": "CanvasUp", "canvas": true, "children": [{"name": "Group", "position": [0, 810],
      "components": [{"type": "UITop", "progress1": 0.3, "progress2": 0.6, "progress3": 1, "duration": 0.5}],
      "children": [)" +
           text("Level") + "," + text("Moves") + "," + text("Score") + R"(,
        {"name": "Gauge", "children": [
          {"name": "Fill", "sprite": {"image": "Sprites/UI/Bars/gauge_half_fill", "fill": "horizontal", "fillAmount": 1}},
          {"name": "Cake", "sprite": {"image": ""}},
          {"name": "Dial", "children": [{"name": "Pointer"}, )" +
           mark(1) + "," + mark(2) + "," + mark(3) + R"(]},
          {"name": "ChestBox", "particles": {"playOnStart": false}}]},
        {"name": "Target", "position": [0, 0], "components": [{"type": "UITarget"}], "children": [)" +
           slots + "]}]}]}";
}

// A kit whose play scene has the top bar above.
struct BarKit : BoardKit {
    explicit BarKit(bool effects = false) {
        // The template must be in the store before playWithBar() instantiates it by the same name.
        game().resources.store().put(ResourceKind::Template, "Test/PlayCanvasUp", topBarTemplate());
        showEffects = effects;
    }
    // Call this after load() and before any of the accessors below, which dereference what they
    // find without a check. The bar is created before play starts, while the effects flag has to
    // wait for the Board that play() returns.
    Board& playWithBar() {
        game().instantiate("Test/PlayCanvasUp");
        Board& b = play();
        b.effects().alwaysShow = showEffects;
        return b;
    }
    GameObject& bar() { return *game().world.find("CanvasUp/Group"); }
    UITop& top() { return *bar().get<UITop>(); }
    UITarget& panel() { return *bar().find("Target")->get<UITarget>(); }
    std::string textOf(const char* path) { return bar().find(path)->text->text; }
    bool showEffects;
};

// Under a row of holes; dragging (2, 3) left lines up red red red in row 2.
LevelSpec threeReds() {
    // Clearing the three reds scores 30 and starts no cascade: the pieces above drop one row,
    // leaving purple yellow yellow green yellow in row 2, which holds no run. Tests that expect
    // exact scores and counters rely on this, so check the settled board as well when changing a
    // colour.
    LevelSpec spec;
    spec.tiles = {"# # # # #", "L L L L L", "L L L L L", "L L L L L"};
    spec.items = {"- - - - -", "purple yellow yellow purple yellow", "red red green red yellow",
                  "yellow purple blue yellow purple"};
    return spec;
}

TEST(Targets, WhatEachDestroyedPieceCountsFor) {
    // A target string holds the kind, the amount and, for cookies, the colour: "2,3,2" asks for
    // three green cookies and "2,3,5" for three red ones. In the first case both slots want green,
    // and the piece counts only for the first, since one piece never fills two slots. Kind 6 takes
    // row and column breakers alike.
    struct Case {
        const char* piece;
        const char* target;  // slot 1; slot 2 is always green cookies
        bool countsInSlot1;
        bool countsAsGreenCookie;
    } const cases[] = {
        {"green", "2,3,2", true, false},
        {"green", "2,3,5", false, true},
        {"green_bomb_breaker", "7,3,0", true, false},
        {"green_bomb_breaker", "2,3,4", false, false},  // no bomb target: counts for nothing
        {"green_column_breaker", "6,3,0", true, false},
        {"green_row_breaker", "6,3,0", true, false},
        {"green_x_breaker", "8,3,0", true, false},
        {"rainbow", "10,3,0", true, false},
        {"green_gingerbread", "11,3,0", true, false},
        {"marshmallow", "3,3,0", true, false},
        {"chocolate_2", "12,3,0", true, false},
        {"green_rock_candy", "13,3,0", true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.piece) + " with target " + k.target);
        BoardKit kit;
        LevelSpec spec;
        spec.items = {std::string("red ") + k.piece + " blue", "blue red orange"};
        spec.target1 = k.target;
        spec.target2 = "2,3,2";
        ASSERT_TRUE(kit.load(spec));
        Board& b = kit.play();
        // Destroying the piece directly, without a swap, keeps neighbours and runs out of the
        // count. Both slots start at 3, so a slot that counted the piece ends at 2.
        b.GetNode(0, 1)->item->Destroy(false);
        ASSERT_TRUE(kit.tg.runUntil([&] { return b.destroyingItems == 0 && b.flyingItems == 0; }, 3));
        EXPECT_EQ(b.target1Left, k.countsInSlot1 ? 2 : 3);
        EXPECT_EQ(b.target2Left, k.countsAsGreenCookie ? 2 : 3);
    }
}

TEST(Targets, SlotsOfOneKindFillInOrder) {
    BoardKit kit;
    LevelSpec spec = threeReds();
    // Three reds meet a slot that needs two and a slot that needs five. The first takes two and
    // reaches 0, and the third red spills into the second, 5 - 1 = 4, so the level is still
    // incomplete.
    spec.target1 = "2,2,5";
    spec.target2 = "2,5,5";
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.play();
    ASSERT_TRUE(kit.swap(2, 3, SWAP_DIRECTION::LEFT));
    ASSERT_TRUE(kit.runUntilIdle());
    EXPECT_EQ(b.target1Left, 0);
    EXPECT_EQ(b.target2Left, 4);
    EXPECT_FALSE(b.IsLevelCompleted());
}

// With scoreItem 10: three cookies destroyed by the swap and four in the first cascade wave
// make 3 x 10 + 4 x 20 = 110.
TEST(Score, EachWaveMultipliesThePointsOfItsPieces) {
    BoardKit kit;
    LevelSpec spec;
    spec.tiles = {"# # # # #", "L L L L L", "L L L L L", "L L L L L", "L L L L L", "L L L L L"};
    // The swap makes red red red in columns 1 to 3 of row 3. When they clear, the two blues of
    // column 2 drop from rows 1 and 2 to rows 2 and 3 and land on the blues in rows 4 and 5, a
    // column of four. Nothing lines up after that, so there are exactly two waves.
    spec.items = {"- - - - -", "green purple blue orange green", "orange green blue purple orange",
                  "yellow red red green red", "purple orange blue yellow purple", "green yellow blue orange green"};
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.play();
    ASSERT_TRUE(kit.swap(3, 4, SWAP_DIRECTION::LEFT));
    ASSERT_TRUE(kit.runUntilIdle());
    EXPECT_EQ(b.score, 110);
    // dropTime is the wave number that multiplies the points, so it ends at 2 after the swap's own
    // wave and one cascade.
    EXPECT_EQ(b.dropTime, 2);
}

TEST(Score, TheLevelPlayingItselfOutScoresTheFinishingPoints) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.items = {"red green blue", "blue red green"}}));
    Board& b = kit.play();
    // State and wave are set by hand to isolate the formula: in this state a piece is worth
    // finishedScoreItem instead of scoreItem, and the wave multiplier still applies, hence the
    // factor 2.
    b.state = GAME_STATE::PRE_WIN_AUTO_PLAYING;
    b.dropTime = 2;
    b.GetNode(0, 0)->item->Destroy(false);
    ASSERT_TRUE(kit.tg.runUntil([&] { return b.destroyingItems == 0; }, 2));
    EXPECT_EQ(b.score, 2 * kit.game().configure().finishedScoreItem);
}

TEST(Score, StarsAtTheThresholds) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.items = {"red green blue"}, .score1 = 100, .score2 = 200, .score3 = 300}));
    Board& b = kit.start();
    // Each threshold is inclusive: 99 gives no star and 100 gives the first. A score far beyond
    // the last threshold stays at three.
    const std::pair<int, int> cases[] = {{0, 0}, {99, 0}, {100, 1}, {199, 1}, {200, 2}, {299, 2}, {300, 3}, {5000, 3}};
    for (auto [score, stars] : cases) EXPECT_EQ(b.StarsFor(score), stars) << score;
}

// A level whose only used slot is a score target is never complete by its counters.
TEST(Targets, AScoreTargetIsNeverMet) {
    BoardKit kit;
    ASSERT_TRUE(kit.load({.items = {"red green blue"}, .target1 = "1,100,0"}));
    Board& b = kit.start();
    EXPECT_FALSE(b.IsLevelCompleted());
    EXPECT_EQ(b.target1Left, 100);
}

// Counted pieces fly to their slot as copies: the flight starts at the next fixed step, lasts
// 0.4 x (2 + 0.25 x copies flying) s, and the panel's number goes down when it lands.
TEST(Targets, CopiesFlyToThePanelWhichLagsTheCounters) {
    // Effects are forced on because this test looks for the flying copies as real objects under
    // the canvas.
    BarKit kit(true);
    LevelSpec spec = threeReds();
    spec.target1 = "2,3,5";
    // Nine cookies of another colour keep the level from being completed when slot 1 fills.
    spec.target2 = "2,9,1";
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.playWithBar();
    EXPECT_EQ(kit.textOf("Target/Target1/Amount"), "3");
    ASSERT_TRUE(kit.swap(2, 3, SWAP_DIRECTION::LEFT));
    // Stops as soon as the counter reaches 0, while the copies have yet to land, so the panel must
    // still read 3.
    ASSERT_TRUE(kit.tg.runUntil([&] { return b.target1Left == 0; }, 2));
    GameObject* canvas = kit.game().world.find("CanvasUp");
    int copies = 0;
    for (std::size_t k = 0; k < canvas->childCount(); ++k) copies += canvas->child(k)->name() == "Flying Cookie";
    EXPECT_EQ(copies, 3);
    EXPECT_EQ(kit.textOf("Target/Target1/Amount"), "3");  // nothing has landed yet
    const double counted = kit.game().clock.time();
    // Wait for the flights to begin first. flyingItems is still 0 until the next fixed step, so
    // waiting for 0 straight away would succeed before anything had flown.
    ASSERT_TRUE(kit.tg.runUntil([&] { return b.flyingItems == 3; }, 1));
    ASSERT_TRUE(kit.tg.runUntil([&] { return b.flyingItems == 0; }, 3));
    // Three at once: the slowest left with 3 flying, 0.4 x 2.75 = 1.1 s.
    EXPECT_NEAR(kit.game().clock.time() - counted, 1.1, 0.05);
    // A slot that reaches zero swaps its number for the tick.
    EXPECT_FALSE(kit.bar().find("Target/Target1/Amount")->activeSelf());
    EXPECT_TRUE(kit.bar().find("Target/Target1/Tick")->activeSelf());
    // A copy must be gone from the canvas once it has landed, or copies would pile up over a game.
    copies = 0;
    for (std::size_t k = 0; k < canvas->childCount(); ++k) copies += canvas->child(k)->name() == "Flying Cookie";
    EXPECT_EQ(copies, 0);
    ASSERT_TRUE(kit.runUntilIdle());
}

TEST(Targets, ALoneCopyFliesNineTenthsOfASecond) {
    // No panel exists here, yet the flight is still counted and timed. With one copy flying the
    // formula gives 0.4 x (2 + 0.25) = 0.9 s.
    BoardKit kit;
    ASSERT_TRUE(kit.load({.items = {"red green blue", "blue red green"}, .target1 = "2,5,2"}));
    Board& b = kit.play();
    b.GetNode(0, 1)->item->Destroy(false);
    ASSERT_TRUE(kit.tg.runUntil([&] { return b.flyingItems == 1; }, 1));
    const double began = kit.game().clock.time();
    ASSERT_TRUE(kit.tg.runUntil([&] { return b.flyingItems == 0; }, 2, 0.005));
    EXPECT_NEAR(kit.game().clock.time() - began, 0.9, 0.021);
}

TEST(TargetPanel, ShowsTheUsedSlotsWithTheirPicturesAndNumbers) {
    BarKit kit;
    LevelSpec spec = threeReds();
    spec.target1 = "2,12,5";
    // The score slot sits between two used ones on purpose: the panel must skip it in both its
    // count and its layout, rather than leave a gap.
    spec.target2 = "1,500,0";  // a score slot is not shown
    spec.target3 = "4,7,0";
    ASSERT_TRUE(kit.load(spec));
    kit.playWithBar();
    UITarget& panel = kit.panel();
    EXPECT_EQ(panel.targetCount, 2);
    EXPECT_TRUE(kit.bar().find("Target/Target1")->activeSelf());
    EXPECT_FALSE(kit.bar().find("Target/Target2")->activeSelf());
    EXPECT_FALSE(kit.bar().find("Target/Target4")->activeSelf());
    EXPECT_EQ(kit.textOf("Target/Target1/Amount"), "12");
    EXPECT_EQ(kit.textOf("Target/Target3/Amount"), "7");
    EXPECT_EQ(kit.bar().find("Target/Target1/Icon")->sprite->image, "Sprites/Pieces/Cookies/red");
    EXPECT_EQ(kit.bar().find("Target/Target3/Icon")->sprite->image, "Sprites/Pieces/Items/waffle_1");
    EXPECT_FLOAT_EQ(kit.bar().find("Target/Target3/Icon")->localScale.x, 0.75f);
    // Two slots: side by side about the middle, pictures beside their numbers.
    EXPECT_FLOAT_EQ(kit.bar().find("Target/Target1")->localPosition.x, -60);
    // Positions follow the number of slots shown, not the slot numbers, so slot 3 takes the second
    // of two places.
    EXPECT_FLOAT_EQ(kit.bar().find("Target/Target3")->localPosition.x, 60);
    EXPECT_FLOAT_EQ(kit.bar().find("Target/Target1/Icon")->localPosition.y, -14);
    // The argument is the slot number, not an amount. Nothing was destroyed, so the call itself
    // takes one off the number shown, 7 to 6.
    panel.UpdateTargetAmount(3);
    EXPECT_EQ(kit.textOf("Target/Target3/Amount"), "6");
}

TEST(TopBar, MovesWithTheWarningAndExtraMoves) {
    BarKit kit;
    LevelSpec spec = threeReds();
    // Six moves put the board one swap above the warning, so the same label can be checked on both
    // sides of the limit.
    spec.moves = 6;
    ASSERT_TRUE(kit.load(spec));
    Board& b = kit.playWithBar();
    EXPECT_EQ(kit.textOf("Level/Text"), "Level 1000");
    EXPECT_EQ(kit.textOf("Moves/Text"), "6");
    EXPECT_FALSE(kit.bar().find("Moves/Text")->text->gradient);
    ASSERT_TRUE(kit.swap(2, 3, SWAP_DIRECTION::LEFT));
    ASSERT_TRUE(kit.runUntilIdle());
    EXPECT_EQ(b.moveLeft, 5);
    EXPECT_EQ(kit.textOf("Moves/Text"), "5");
    const Text& moves = *kit.bar().find("Moves/Text")->text;
    EXPECT_TRUE(moves.gradient);  // five left: red
    // Equal top and bottom colours make the gradient a flat colour.
    EXPECT_EQ(moves.gradientTop, moves.gradientBottom);
    EXPECT_GT(moves.gradientTop.r, 0.8f);
    // The five extra moves are added to what is left, 5 + 5 = 10, not set as the new total.
    kit.top().Set5Moves();
    EXPECT_EQ(kit.textOf("Moves/Text"), "10");
    kit.top().DecreaseMoves(true);  // an auto-play step: no warning sound or colour change needed
    EXPECT_EQ(kit.textOf("Moves/Text"), "9");
}

TEST(TopBar, TheScoreCountsUpAndTheLastCountUpLeavesTheLatest) {
    BarKit kit;
    ASSERT_TRUE(kit.load(threeReds()));
    kit.playWithBar();
    UITop& top = kit.top();
    top.UpdateScoreAmount(100);
    // Half of the 0.5 s duration has passed, so the label is near 50. The wide bounds allow for
    // frame timing and easing.
    kit.tg.runSeconds(0.25);
    const int half = std::stoi(kit.textOf("Score/Text"));
    EXPECT_GT(half, 30);
    EXPECT_LT(half, 70);
    // The second count-up starts at 0.25 s while the first is still running. The first ends at 0.5
    // s and the second at 0.75 s, so the check at 0.55 s finds countStart at 100 and the one at
    // 0.85 s finds 200.
    top.UpdateScoreAmount(200);
    kit.tg.runSeconds(0.3);
    EXPECT_EQ(top.countStart, 100);
    kit.tg.runSeconds(0.3);
    EXPECT_EQ(kit.textOf("Score/Text"), "200");
    EXPECT_EQ(top.countStart, 200);
}

TEST(TopBar, TheGaugeFillsTowardTheStarsAndEachStarTurnsGold) {
    BarKit kit;
    LevelSpec spec = threeReds();
    ASSERT_TRUE(kit.load(spec));  // stars at 100, 200, 300; cake 1
    kit.playWithBar();
    UITop& top = kit.top();
    GameObject& fill = *kit.bar().find("Gauge/Fill");
    GameObject& pointer = *kit.bar().find("Gauge/Dial/Pointer");
    EXPECT_FLOAT_EQ(fill.sprite->fillAmount, 0);
    // The dial turns from -180 degrees when empty to 0 when full, so the first mark, at fraction
    // 0.3, stands at -126.
    EXPECT_FLOAT_EQ(kit.bar().find("Gauge/Dial/Mark1")->localRotation, 180 * 0.3f - 180);
    EXPECT_EQ(kit.bar().find("Gauge/Cake")->sprite->image, "Cakes/cake_1_1");
    // The fill is linear between neighbouring stars. A score of 150 is halfway from 100 to 200,
    // giving 0.3 + 0.5 x 0.3 = 0.45, and 250 gives 0.6 + 0.5 x 0.4 = 0.8. The cake picture moves
    // on by one with each star reached.
    struct Step {
        int score;
        float fill;
        const char* cake;
        bool gold1, gold2, gold3;
    } const steps[] = {
        {50, 0.15f, "Cakes/cake_1_1", false, false, false},
        {150, 0.45f, "Cakes/cake_1_2", true, false, false},
        {250, 0.8f, "Cakes/cake_1_3", true, true, false},
        {300, 1.0f, "Cakes/cake_1_4", true, true, true},
    };
    // The steps share one bar and must stay in rising order, because stars turned gold by an
    // earlier step are expected to remain gold.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.score);
        top.UpdateProgressBar(s.score);
        // The small extra time lets the fill animation finish before its end value is read.
        kit.tg.runSeconds(top.duration + 0.05);
        EXPECT_NEAR(fill.sprite->fillAmount, s.fill, 1e-4);
        EXPECT_NEAR(pointer.localRotation, 180 * s.fill - 180, 1e-2);
        EXPECT_EQ(kit.bar().find("Gauge/Cake")->sprite->image, s.cake);
        auto gold = [&](int k) {
            return kit.bar().find("Gauge/Dial/Mark" + std::to_string(k) + "/Star")->sprite->image ==
                   "Sprites/UI/Icons/star_gold";
        };
        EXPECT_EQ(gold(1), s.gold1);
        EXPECT_EQ(gold(2), s.gold2);
        EXPECT_EQ(gold(3), s.gold3);
    }
}

// A score that passes two thresholds at once celebrates both stars.
TEST(TopBar, AJumpOverTwoStarsTurnsBothGold) {
    BarKit kit;
    ASSERT_TRUE(kit.load(threeReds()));
    kit.playWithBar();
    // 220 is past both 100 and 200 with no update in between, so one call has to handle two
    // thresholds.
    kit.top().UpdateProgressBar(220);
    kit.tg.runSeconds(kit.top().duration + 0.05);
    EXPECT_TRUE(kit.top().greeting1);
    EXPECT_TRUE(kit.top().greeting2);
    EXPECT_EQ(kit.bar().find("Gauge/Dial/Mark1/Star")->sprite->image, "Sprites/UI/Icons/star_gold");
}

TEST(TopBar, ScoresOfAMoveReachTheBar) {
    BarKit kit;
    ASSERT_TRUE(kit.load(threeReds()));
    kit.playWithBar();
    ASSERT_TRUE(kit.swap(2, 3, SWAP_DIRECTION::LEFT));
    ASSERT_TRUE(kit.runUntilIdle());
    // An idle board does not mean an idle bar: the count-up and fill can still be running, and one
    // second outlasts their 0.5 s.
    kit.tg.runSeconds(1);
    EXPECT_EQ(kit.textOf("Score/Text"), "30");
    // 30 points are 30% of the way to the first star, which sits at 0.3, so the gauge stands at
    // 0.09.
    EXPECT_NEAR(kit.bar().find("Gauge/Fill")->sprite->fillAmount, 30.0f / 100 * 0.3f, 1e-4);
}

}  // namespace
}  // namespace cc::test
