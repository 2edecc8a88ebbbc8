/*
 * Builds a Game on the null platform and moves it on by calling frame() in loops. The time-limited
 * loops take a deadline from the game's own clock on entry and compare against it before every
 * frame.
 */
#include "support/TestGame.h"

namespace cc::test {

TestGame::TestGame(std::uint64_t seed, std::shared_ptr<ResourceStore> resources) {
    EngineOptions options;
    options.seed = seed;
    options.resources = resources ? std::move(resources) : std::make_shared<ResourceStore>(defaultResourceRoot());
    game_ = std::make_unique<Game>(makeNullPlatform(&parts), std::move(options));
}

void TestGame::runFrames(int n, double dt) {
    for (int i = 0; i < n; ++i) game_->frame(dt);
}

void TestGame::runSeconds(double seconds, double dt) {
    const Nanos end = game_->clock.nowNs() + toNanos(seconds);
    while (game_->clock.nowNs() < end) game_->frame(dt);
}

bool TestGame::runUntil(const std::function<bool()>& done, double limitSeconds, double dt) {
    const Nanos end = game_->clock.nowNs() + toNanos(limitSeconds);
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // that turns true in the last allowed frame still counts as reached.
    while (!done()) {
        if (game_->clock.nowNs() >= end) return false;
        game_->frame(dt);
    }
    return true;
}

std::shared_ptr<ResourceStore> sourceResources() {
    return std::make_shared<ResourceStore>(defaultResourceRoot());
}

std::filesystem::path fixturesDir() { return CC_TEST_FIXTURES; }

}  // namespace cc::test
