// Scene changes: the loading screen with its progress and start-up hook, what a change does to
// open popups, `exitDateTime` and the social login object, and the splash's touch to play.

#include <gtest/gtest.h>

#include <set>

#include "PresentationFixture.h"
#include "engine/Template.h"
#include "presentation/PopupOpener.h"
#include "presentation/flow/LoadingScreen.h"
#include "presentation/flow/SceneFlow.h"
#include "presentation/flow/SceneTransition.h"
#include "presentation/popups/PopupRules.h"
#include "presentation/scenes/Scenes.h"
#include "progress/Configure.h"
#include "progress/Ticks.h"

namespace cc::test {
namespace {

// Runs changes between the full scenes. Many checks come straight after PerformTransition, before
// any frame, to tell what a change does at once from what waits for loading.
class SceneFlowTest : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        // A fixed afternoon time, so that the exit stamp can be compared as text: hour 13 has to
        // come out as "1:05:09 PM".
        tg->parts.calendar->ticks = ticks::fromCivil({2026, 12, 18, 13, 5, 9});
    }
    // Loads directly, without the loading screen, to reach a starting scene quickly.
    bool enter(const std::string& scene) {
        game().scenes.load(scene);
        tg->runFrames(2);
        return game().scenes.current() == scene;
    }
    bool waitFor(const std::string& scene) {
        // The scene becomes current before the loading has fully ended, so both are awaited, for
        // at most 5 s.
        return tg->runUntil([&] { return game().scenes.current() == scene && !game().sceneFlow().loading(); }, 5);
    }
    GameObject* loadingScreen() { return find("LoadingScreen"); }
};

TEST_F(SceneFlowTest, SplashTouchToPlayLeadsToTheMapBehindTheLoadingScreen) {
    startFirstScene(game());
    tg->runFrames(2);
    ASSERT_EQ(game().scenes.current(), "Splash");
    EXPECT_FALSE(find("Canvas/FacebookButton")->activeSelf());  // no social session in this build
    EXPECT_FALSE(find("Canvas/FacebookLogoutButton")->activeSelf());

    find("Canvas/TouchStart")->sendAction("TouchStartClick");
    ASSERT_NE(loadingScreen(), nullptr);
    EXPECT_TRUE(loadingScreen()->activeSelf());
    std::vector<float> progress;
    std::vector<std::string> percents;
    // Takes one sample a frame until the scene changes, so the last one belongs to the frame that
    // switched to the map. The limit of 300 ends a load that never finishes.
    while (game().scenes.current() == "Splash") {
        tg->runFrames(1);
        progress.push_back(game().sceneFlow().loadingProgress());
        percents.push_back(find("LoadingScreen/Percent")->text->text);
        ASSERT_LT(progress.size(), 300u);
    }
    EXPECT_GT(progress.size(), 3u);  // the bar moves over several frames
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(percents.back(), "100%");
    // Read after the scene has changed: the loading screen outlives the scene it was opened over.
    EXPECT_EQ(find("LoadingScreen/Bar/Fill")->sprite->fillAmount, 1.0f);
    ASSERT_TRUE(waitFor("Map"));
    EXPECT_FALSE(loadingScreen()->activeSelf());
    EXPECT_NE(find("Canvas/PopUps"), nullptr);
    EXPECT_EQ(screens, std::vector<std::string>{"Game Map"});
}

TEST_F(SceneFlowTest, ATimedPaceLoadsUntilItsShareOfTheFrameIsUsedAndTheBarStillEndsFull) {
    // The pace's clock: every reading moves it on by `step`, as if each resource took that long.
    std::int64_t now = 0, step = 0;
    // Loads the map from the splash with the given cost per clock reading and returns the progress
    // after each frame. The number of samples is thus the number of frames the loading took.
    auto load = [&](std::int64_t stepNs) {
        step = stepNs;
        enter("Splash");
        // A frame's share is 10,000,000 on this clock. At 1,000 a reading, about 10,000 readings
        // fit into one frame, enough for the whole scene; at 10,000,000 a single reading uses the
        // share up.
        game().sceneFlow().loadingPace =
            std::make_unique<TimedLoadingPace>([&] { return now += step; }, 10'000'000);
        PerformTransition(game(), "Map");
        std::vector<float> progress;
        while (game().scenes.current() != "Map") {
            tg->runFrames(1);
            progress.push_back(game().sceneFlow().loadingProgress());
            // Ends a load that is stuck, so the checks below fail instead of the test hanging.
            if (progress.size() > 1000) break;
        }
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        EXPECT_EQ(progress.back(), 1.0f);
        EXPECT_TRUE(waitFor("Map"));
        EXPECT_FALSE(loadingScreen()->activeSelf());
        return progress;
    };
    // Cheap resources: the whole scene in the first frame's share.
    EXPECT_EQ(load(1'000).size(), 1u);
    // Each one uses the whole share: one a frame, the bar moving with each.
    const std::vector<float> slow = load(10'000'000);
    EXPECT_GT(slow.size(), 30u);
    EXPECT_LT(slow.front(), 0.05f);
    // The set keeps distinct values only, so at most two samples may repeat an earlier one: of 40
    // frames, at least 38 must move the bar.
    EXPECT_GE(std::set<float>(slow.begin(), slow.end()).size(), slow.size() - 2);  // it moves every frame
}

TEST_F(SceneFlowTest, LeavingTheMapStampsTheExitTimeEmptiesTheListAndShowsTheLoginOnlyOnTheMap) {
    ASSERT_TRUE(enter("Map"));
    GameObject& login = game().world.create("FacebookLogin");
    // Persistent, so the object survives both scene changes and the reference stays valid to the
    // end.
    game().world.setPersistent(login);
    OpenPopup(game(), "LifePopup");
    PerformTransition(game(), "Play");
    // No frame has run yet: the list, the exit time and the login's scale are all dealt with
    // inside the call.
    EXPECT_TRUE(game().configure().uiPopups.empty());
    EXPECT_EQ(game().configure().exitDateTime, "12/18/2026 1:05:09 PM");
    EXPECT_EQ(login.localScale.x, 0.0f);
    ASSERT_TRUE(waitFor("Play"));

    // A marker text: leaving the board must not write the exit time, so it has to be still there
    // afterwards.
    game().configure().exitDateTime = "unchanged";
    OpenPopup(game(), "SettingsPopup");
    PerformTransition(game(), "Map");
    // The board's popups vanish at once, before the loading screen has done anything.
    EXPECT_EQ(find("Canvas/PopUps")->localScale.x, 0.0f);
    EXPECT_EQ(find("CanvasUp")->sortingOrder, 1);
    EXPECT_EQ(game().configure().exitDateTime, "unchanged");
    EXPECT_EQ(login.localScale.x, 1.0f);
    ASSERT_TRUE(waitFor("Map"));
    EXPECT_EQ(find("Canvas/PopUps")->localScale.x, 1.0f);  // the new scene's own
}

TEST_F(SceneFlowTest, ASecondRequestWhileLoadingAndAnUnknownSceneDoNothing) {
    ASSERT_TRUE(enter("Map"));
    PerformTransition(game(), "Nowhere");
    EXPECT_FALSE(game().sceneFlow().loading());
    // An unknown scene is refused before anything is stamped; the calendar's year would give a
    // stamp away.
    EXPECT_EQ(game().configure().exitDateTime.find("2026"), std::string::npos);

    PerformTransition(game(), "Play");
    PerformTransition(game(), "Splash");
    ASSERT_TRUE(waitFor("Play"));
    // The second request is dropped, not queued: a waiting change to the splash would have begun
    // in these frames.
    tg->runFrames(30);
    EXPECT_EQ(game().scenes.current(), "Play");
}

TEST_F(SceneFlowTest, TheStartUpHookRunsBeforeTheSceneLoads) {
    ASSERT_TRUE(enter("Play"));
    double startedAt = -1;
    // The hook is a coroutine that holds `startedAt` by reference, so the variable has to live
    // until the change is over. Its first part runs inside PerformTransition, which is why the
    // recorded time equals `t0` exactly.
    game().sceneFlow().loadingStartUp = [&](Game& g) -> Task {
        startedAt = g.clock.time();
        co_await Seconds(1);  // an interstitial on screen
    };
    const double t0 = game().clock.time();
    PerformTransition(game(), "Map");
    EXPECT_EQ(startedAt, t0);
    // The hook still has 0.1 s to wait, so the old scene stays, already under the loading screen.
    tg->runSeconds(0.9);
    EXPECT_EQ(game().scenes.current(), "Play");
    EXPECT_TRUE(loadingScreen()->activeSelf());
    ASSERT_TRUE(waitFor("Map"));
    EXPECT_GE(game().clock.time() - t0, 1.0);
}

TEST_F(SceneFlowTest, TheLoadingScreenTakesEveryTouch) {
    ASSERT_TRUE(enter("Map"));
    PerformTransition(game(), "Play");
    tg->runFrames(1);
    // The touch may land on any part of the loading screen, so the test climbs to the root and
    // compares that name.
    GameObject* hit = game().hitTest({0, -640});  // where the map's play button is
    ASSERT_NE(hit, nullptr);
    while (hit->parent()) hit = hit->parent();
    EXPECT_EQ(hit->name(), "LoadingScreen");
}

TEST_F(SceneFlowTest, EveryPopupOfBothScenesHasItsTemplateUnderItsOwnName) {
    for (const auto* list : {&mapPopupTemplates(), &boardPopupTemplates()}) {
        for (const std::string& name : *list) {
            SCOPED_TRACE(name);
            auto t = game().resources.getTemplate("Prefabs/Popups/" + name);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->root.name, name);
            // `grows` needs a scale step in the "Open" clip that ends at 1 and has an empty
            // target, meaning the popup itself; growing a child would leave the popup at scale 0.
            bool popup = false, grows = false;
            for (const ComponentSpec& c : t->root.components) popup |= c.type == "Popup";
            for (const AnimationClip& clip : t->root.animations) {
                if (clip.name != "Open") continue;
                for (const TweenSpec& step : clip.steps)
                    grows |= step.kind == TweenKind::Scale && step.target.empty() && step.to.x == 1;
            }
            EXPECT_TRUE(popup);
            // A popup that starts at scale 0 needs an opening that grows it back.
            if (!opensAtFullSize(name + "(Clone)")) {
                EXPECT_TRUE(grows);
            }
        }
    }
    // 32 in all. Adding a popup to either list, or removing one, means changing this sum.
    EXPECT_EQ(mapPopupTemplates().size() + boardPopupTemplates().size(), 14u + 18u);
}

TEST_F(SceneFlowTest, SceneResourcesListTheTemplatesAndWhatTheyUse) {
    // Asks for the list without entering the map. It has to follow templates into the ones they
    // include, and to name pictures that only show after a switch is turned.
    const SceneResources map = sceneResources(game(), "Map");
    auto has = [](const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    EXPECT_TRUE(has(map.templates, "Prefabs/MapScene/MapCanvas"));
    EXPECT_TRUE(has(map.templates, "Prefabs/Popups/LevelPopup"));
    EXPECT_TRUE(has(map.templates, "Prefabs/PlayScene/Characters/Pip"));  // included by a popup
    EXPECT_TRUE(has(map.images, "Sprites/UI/Icons/sound_off"));          // a switch's other picture
    EXPECT_TRUE(has(map.fonts, "Fonts/Quicksand-Bold"));
    EXPECT_TRUE(has(map.clips, "Audio/Music/music_map"));
    EXPECT_FALSE(has(map.templates, "Prefabs/Popups/WinPopup"));  // a board popup
    for (const std::string& line : tg->parts.log->lines()) EXPECT_EQ(line.find("Missing"), std::string::npos) << line;
}

}  // namespace
}  // namespace cc::test
