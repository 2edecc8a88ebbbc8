// Headless native popups never block: each is logged, and questions take the scripted answers
// in order, then the default.

#include <gtest/gtest.h>

#include "platform/null/CapturedLog.h"
#include "platform/sdl/SdlDialogs.h"

namespace cc {
namespace {

TEST(SdlDialogsTest, HeadlessPopupsAreLoggedAndAnsweredFromTheScript) {
    CapturedLog log;
    DialogScript script;
    script.answers = {true, false};
    script.defaultAnswer = true;
    SdlDialogs dialogs(nullptr, log, script);
    dialogs.message("Network", "No Internet Access", "OK");
    EXPECT_TRUE(log.contains("Dialog: Network: No Internet Access"));

    std::vector<bool> answers;
    for (int i = 0; i < 4; ++i)
        dialogs.question("Quit", "Do you want to quit?", "Yes", "No", [&](bool yes) { answers.push_back(yes); });
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true, true}));
    EXPECT_TRUE(log.contains("-> No"));
    dialogs.question("Quit", "again", "Yes", "No", nullptr);  // no callback: nothing to call
}

}  // namespace
}  // namespace cc
