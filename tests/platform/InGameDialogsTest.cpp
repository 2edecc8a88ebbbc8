// Native popups on the desktop. Headless they never show: each is logged, and questions take the
// scripted answers in order, then the default. In a window they are the game's own panel over
// everything: frames go on while one shows, a tap on a button answers it on the main loop, the
// back key answers with the last button, touches never reach the scene behind, one shows at a
// time, and a scene change leaves it standing.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/null/NullPlatform.h"
#include "platform/sdl/DialogPanel.h"
#include "platform/sdl/InGameDialogs.h"

namespace cc {
namespace {

TEST(InGameDialogsTest, HeadlessPopupsAreLoggedAndAnsweredFromTheScript) {
    CapturedLog log;
    DialogScript script;
    script.answers = {true, false};
    script.defaultAnswer = true;
    InGameDialogs dialogs(InGameDialogs::Mode::Headless, log, script);
    dialogs.message("Network", "No Internet Access", "OK");
    EXPECT_TRUE(log.contains("Dialog: Network: No Internet Access"));

    std::vector<bool> answers;
    for (int i = 0; i < 4; ++i)
        dialogs.question("Quit", "Do you want to quit?", "Yes", "No", [&](bool yes) { answers.push_back(yes); });
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true, true}));
    EXPECT_TRUE(log.contains("-> No"));
    dialogs.question("Quit", "again", "Yes", "No", nullptr);  // no callback: nothing to call
    EXPECT_EQ(dialogs.shown(), nullptr);
}

// An engine with the window's popups attached and a scene with a button behind them.
class WindowDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform p = makeNullPlatform(&parts);
        auto d = std::make_unique<InGameDialogs>(InGameDialogs::Mode::Window, *parts.log);
        dialogs = d.get();
        p.dialogs = std::move(d);
        p.engineAttach.push_back([this](Engine& e) { dialogs->attach(e); });
        engine = std::make_unique<Engine>(std::move(p));
        for (auto& attach : engine->platform().engineAttach) attach(*engine);
        engine->scenes.add("Behind", [this](Engine& e) {
            GameObject& canvas = e.world.create("Canvas");
            canvas.setSpace(Space::Canvas);
            GameObject& b = e.world.create("Button", &canvas);
            b.addSprite().size = {1080, 1920};
            b.addButton().action = "Behind";
            b.add<Counter>(&behindTaps);
        });
        engine->scenes.load("Behind");
        run(2);
    }

    struct Counter : Component {
        explicit Counter(int* n) : taps(n) {}
        bool onAction(std::string_view, GameObject&) override { return ++*taps, true; }
        int* taps;
    };

    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine->frame(1.0 / 60);
    }
    // A press and release on the named part of the popup on screen, through the engine's pointer.
    void tap(std::string_view part) {
        GameObject* shown = dialogs->shown();
        ASSERT_TRUE(shown);
        GameObject* target = shown->find(part);
        ASSERT_TRUE(target && target->activeInHierarchy()) << part;
        const Vec3 at = target->position();
        tapAt({at.x, at.y});
    }
    void tapAt(Vec2 at) {
        engine->input.pointerDown(at);
        run(1);
        engine->input.pointerUp(at);
        run(1);
    }
    std::string textOf(std::string_view part) {
        GameObject* o = dialogs->shown() ? dialogs->shown()->find(part) : nullptr;
        return o && o->text ? o->text->text : "(none)";
    }

    NullPlatformParts parts;
    InGameDialogs* dialogs = nullptr;
    std::unique_ptr<Engine> engine;
    int behindTaps = 0;
};

TEST_F(WindowDialogsTest, AQuestionIsAnsweredByATapWhileFramesGoOn) {
    std::vector<bool> answers;
    std::uint64_t answeredAtFrame = 0;
    engine->dialogs().question("Facebook Logout", "Are you sure!..Want to logout from Facebook?", "Log Out", "Cancel",
                               [&](bool yes) {
                                   answers.push_back(yes);
                                   answeredAtFrame = engine->clock.frameCount();
                               });
    EXPECT_TRUE(answers.empty());  // returned at once, unanswered
    ASSERT_TRUE(dialogs->shown());
    EXPECT_EQ(dialogs->shown()->sortingLayer, InGameDialogs::kSortingLayer);
    EXPECT_EQ(textOf("Panel/Title/Text"), "Facebook Logout");
    EXPECT_EQ(textOf("Panel/Text"), "Are you sure!..Want to logout from Facebook?");
    EXPECT_EQ(textOf("Panel/TwoButtons/First/Text"), "Log Out");
    EXPECT_EQ(textOf("Panel/TwoButtons/Second/Text"), "Cancel");
    EXPECT_FALSE(dialogs->shown()->find(DialogPanel::kOneButtonRow)->activeSelf());

    const std::uint64_t before = engine->clock.frameCount();
    run(30);  // the open animation plays; the game runs on
    EXPECT_EQ(engine->clock.frameCount(), before + 30);
    tapAt({0, 800});  // outside the panel: nothing behind is touched, nothing answered
    tap("Panel");
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(behindTaps, 0);

    tap("Panel/TwoButtons/First");
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(answeredAtFrame, engine->clock.frameCount());  // inside a frame of the main loop
    EXPECT_EQ(dialogs->shown(), nullptr);
    EXPECT_EQ(engine->world.find("Dialog"), nullptr);
    EXPECT_EQ(behindTaps, 0);
    EXPECT_TRUE(parts.log->contains("Dialog answered: Log Out"));
}

TEST_F(WindowDialogsTest, OneAtATimeTheBackKeyAnswersWithTheLastButtonAndSceneChangesLeaveThemStanding) {
    std::vector<std::string> heard;
    engine->dialogs().message("Network", "No Internet Access", "OK");
    engine->dialogs().question("Quit", "Leave the game?", "Yes", "No", [&](bool yes) { heard.push_back(yes ? "yes" : "no"); });
    EXPECT_EQ(dialogs->waiting(), 1u);
    EXPECT_EQ(textOf("Panel/Title/Text"), "Network");
    EXPECT_FALSE(dialogs->shown()->find(DialogPanel::kTwoButtonRow)->activeSelf());
    EXPECT_EQ(textOf("Panel/OneButton/Ok/Text"), "OK");

    engine->scenes.load("Behind");  // the scene behind is built anew; the popup stays
    run(20);
    ASSERT_TRUE(dialogs->shown());
    EXPECT_EQ(textOf("Panel/Title/Text"), "Network");

    tap("Panel/OneButton/Ok");  // the message goes, the question takes its place
    ASSERT_TRUE(dialogs->shown());
    EXPECT_EQ(textOf("Panel/Title/Text"), "Quit");
    EXPECT_EQ(dialogs->waiting(), 0u);

    EXPECT_TRUE(dialogs->cancelShown());  // the back key
    EXPECT_EQ(heard, std::vector<std::string>{"no"});
    EXPECT_FALSE(dialogs->cancelShown());  // nothing on screen: the key is the game's
    run(2);
    EXPECT_EQ(behindTaps, 0);

    // An answer that asks again gets its popup at once.
    engine->dialogs().question("Again?", "", "Yes", "No", [&](bool) {
        engine->dialogs().message("Done", "Thanks", "OK");
    });
    run(20);
    tap("Panel/TwoButtons/Second");
    EXPECT_EQ(textOf("Panel/Title/Text"), "Done");
}

}  // namespace
}  // namespace cc
