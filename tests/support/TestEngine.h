#pragma once
// A bare headless Engine for the engine's own tests: the same stepping helpers as TestGame, but
// none of the game's controllers (whose standing tasks would otherwise show up in the counts).

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "platform/null/NullPlatform.h"

namespace cc::test {

class TestEngine {
public:
    explicit TestEngine(std::uint64_t seed = 1, std::shared_ptr<ResourceStore> resources = nullptr) {
        EngineOptions options;
        options.seed = seed;
        options.resources = resources ? std::move(resources) : std::make_shared<ResourceStore>(defaultResourceRoot());
        engine_ = std::make_unique<Engine>(makeNullPlatform(&parts), std::move(options));
    }

    Engine& game() { return *engine_; }
    Engine* operator->() { return engine_.get(); }
    NullPlatformParts parts;

    void runFrames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine_->frame(dt);
    }
    void runSeconds(double seconds, double dt = 1.0 / 60.0) {
        const Nanos end = engine_->clock.nowNs() + toNanos(seconds);
        while (engine_->clock.nowNs() < end) engine_->frame(dt);
    }
    [[nodiscard]] bool runUntil(const std::function<bool()>& done, double limitSeconds, double dt = 1.0 / 60.0) {
        const Nanos end = engine_->clock.nowNs() + toNanos(limitSeconds);
        while (!done()) {
            if (engine_->clock.nowNs() >= end) return false;
            engine_->frame(dt);
        }
        return true;
    }

private:
    std::unique_ptr<Engine> engine_;
};

}  // namespace cc::test
