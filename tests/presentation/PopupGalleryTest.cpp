// Every popup of the game drawn in its scene, one screenshot each, for people to look at
// (build/.../tests/presentation/screenshots/popups). The test itself checks that each popup
// opens from its template and that nothing it draws is missing.

#include <gtest/gtest.h>

#include "WindowCamera.h"
#include "platform/null/NullPlatform.h"
#include "presentation/PopupOpener.h"
#include "presentation/flow/LoadingScreen.h"
#include "support/TestGame.h"

namespace cc::test {
namespace {

TEST(PopupGallery, EveryPopupOpensAndDrawsWithNothingMissing) {
    TestGame tg;
    Game& game = tg.game();
    WindowCamera camera(game, "popups");
    ASSERT_TRUE(camera.ok());
    for (const auto& [scene, popups] : {std::pair{"Map", &mapPopupTemplates()}, std::pair{"Play", &boardPopupTemplates()}}) {
        game.scenes.load(scene);
        tg.runFrames(2);
        camera.shot(std::string(scene) + "_scene");
        for (const std::string& name : *popups) {
            ASSERT_NE(OpenPopup(game, name), nullptr) << name;
            tg.runSeconds(0.6);
            camera.shot(name);
            ClosePopup(game, name + "(Clone)");
            tg.runSeconds(0.6);
        }
    }
    for (const std::string& line : tg.parts.log->lines()) {
        EXPECT_EQ(line.find("Missing"), std::string::npos) << line;
        EXPECT_EQ(line.find("Unknown component"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace cc::test
