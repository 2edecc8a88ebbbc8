#pragma once
// A headless Game for tests, with the frame-stepping helpers every test uses. Time is virtual:
// nothing waits for the wall clock, and a run that does not reach its goal fails instead of hanging.

#include <cstdint>
#include <functional>

#include "game/Game.h"
#include "platform/null/NullPlatform.h"

namespace cc::test {

constexpr double kFrame = 1.0 / 60.0;

class TestGame {
public:
    explicit TestGame(std::uint64_t seed = 1, std::shared_ptr<ResourceStore> resources = nullptr);

    Game& game() { return *game_; }
    Game* operator->() { return game_.get(); }
    NullPlatformParts parts;

    // Advances `n` frames of `dt` seconds each.
    void runFrames(int n, double dt = kFrame);
    // Advances at least `seconds` of game time in frames of `dt`.
    void runSeconds(double seconds, double dt = kFrame);
    // Advances frames until `done` holds (checked after each frame). False when `limitSeconds` of
    // game time pass first; use with ASSERT_TRUE so a stuck run fails rather than hangs.
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, double limitSeconds, double dt = kFrame);

private:
    std::unique_ptr<Game> game_;
};

// The shared resources of the source tree (assets/ and data/), for tests that use real files.
std::shared_ptr<ResourceStore> sourceResources();
// The folder of test fixtures (tests/fixtures).
std::filesystem::path fixturesDir();

}  // namespace cc::test
