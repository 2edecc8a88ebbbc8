#pragma once
// A headless game for the economy's tests, with the local test store in place of the phone's
// and a data folder and settings that outlive the game, so a test can stop the game and start
// it again as a player would. Scenes are bare canvases ("Canvas/PopUps"; the play scene also has
// the booster bar "CanvasUp"), so the popups run on their real templates without the map's or
// the board's own work.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/Game.h"
#include "platform/local/LocalStore.h"
#include "platform/null/NullPlatform.h"

namespace cc::test {

class EconomyFixture : public ::testing::Test {
protected:
    void TearDown() override { game.reset(); }

    // Starts (or starts again) the game with the store's options; the store's other settings
    // come from its packaged catalogue. The device has network unless `network` is false.
    void start(LocalStoreOptions options = fastStore(), bool network = true);
    // Stops the game as quitting does; files and settings stay.
    void stop() { game.reset(); }
    static LocalStoreOptions fastStore();

    // Enters a bare "Map" or "Play" scene.
    void enter(const std::string& scene);
    GameObject* openPopup(const std::string& name);
    // Closes an open popup ("LuckySpinPopup(Clone)") and waits until it has gone.
    void closePopup(const std::string& cloneName);
    GameObject* find(const std::string& path) { return game->world.find(path); }
    std::string text(const std::string& path);
    bool shown(const std::string& path);
    // Runs a button's action as a tap on it does.
    void press(const std::string& path);

    void frames(int n = 1);
    void seconds(double s, double dt = 1.0 / 60);
    [[nodiscard]] bool until(const std::function<bool()>& done, double limit = 10);

    int coins();
    void setCoins(int c);

    MemoryFileStore files;          // the data folder
    MemorySettingsStore settings;   // the stored settings
    std::int64_t calendarTicks = ManualCalendar::kDefaultTicks;
    std::unique_ptr<Game> game;
    NullPlatformParts parts;
    LocalStore* store = nullptr;
};

}  // namespace cc::test
