#pragma once
// A headless game for presentation tests: scenes reduced to their canvas ("Canvas/PopUps") so
// popups can be opened on "Map" or "Play" without the full scene art, small popup templates
// put in the resources, and a recorder of screen reports.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "presentation/ScreenReports.h"
#include "support/TestGame.h"

namespace cc::test {

struct ScreenLog : ScreenReports {
    explicit ScreenLog(std::vector<std::string>& out) : screens(out) {}
    void ChangeScreen(const std::string& name) override { screens.push_back(name); }
    std::vector<std::string>& screens;
};

// A popup template: Popup behaviour, an "Open" and a "Close" animation, a close button, and
// optionally animated characters "Baker" and "Cookie".
std::string popupTemplate(const std::string& name, bool withCharacters = false);

class PresentationFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // Replaces a scene by a bare one (a canvas with "PopUps") and enters it.
    void enterBare(const std::string& scene);
    void putPopup(const std::string& name, bool withCharacters = false);
    Game& game() { return tg->game(); }
    GameObject* find(const std::string& path) { return game().world.find(path); }

    std::shared_ptr<ResourceStore> store = sourceResources();
    std::unique_ptr<TestGame> tg;
    std::vector<std::string> screens;
};

}  // namespace cc::test
