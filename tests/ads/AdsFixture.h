#pragma once
// A headless game with the local ad network (its own thread, its in-game panel, delays on the
// game clock) in place of the headless one, the device online, a bare "Map" and "Play" scene
// (a canvas with "PopUps") and the reward popup's template. Grants stand in for the screens
// that are not built yet: each one records what it was paid.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "game/Game.h"
#include "platform/local/LocalAdNetwork.h"
#include "platform/null/NullPlatform.h"

namespace cc::test {

// Short delays so a whole watch takes a few seconds of game time.
LocalAdOptions quickAds();

class AdsFixture : public ::testing::Test {
protected:
    void SetUp() override { make(quickAds()); }
    // A fresh game; `beforeGame` may steer the headless services first.
    void make(LocalAdOptions options, const std::function<void()>& beforeGame = {});

    Game& game() { return *game_; }
    AdsManager& ads() { return game_->ads(); }
    void runFrames(int n);
    void runSeconds(double seconds);
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, double limitSeconds = 30);
    // Enters a bare scene (a canvas with "PopUps") by that name.
    void enter(const std::string& scene);
    // Taps the ad panel's close button through the pointer, as a player does.
    void tapClose();
    // Watches a rewarded video to its end: tap, countdown, close. False when something stalls.
    [[nodiscard]] bool watch(AD_REWARD reward);
    GameObject* find(const std::string& path) { return game_->world.find(path); }

    std::shared_ptr<ResourceStore> store;
    NullPlatformParts parts;
    LocalAdNetwork* network = nullptr;
    std::unique_ptr<Game> game_;
    std::map<AD_REWARD, std::vector<int>> paid;  // what each test grant received
};

}  // namespace cc::test
