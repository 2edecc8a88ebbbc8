// A template as the engine reads it and then uses it: parsed, instantiated (its includes of
// packaged templates and of itself resolved), its animations played for a few frames, a touch
// tested against it, and destroyed. Each input gets a fresh engine, so one input's objects,
// tasks and tweens cannot hide or cause another's fault.

#include <memory>

#include "FuzzHarness.h"
#include "FuzzTargets.h"
#include "engine/Engine.h"

namespace cc::fuzz {

namespace {

constexpr std::string_view kTarget = "template";
constexpr std::string_view kPath = "Fuzz/Template";  // also what an input includes to include itself

}  // namespace

int fuzzTemplate(const std::uint8_t* data, std::size_t size) {
    const std::string json(text(data, size));
    std::string error;
    const auto parsed = parseTemplate(std::string(kPath), json, error);
    if (!parsed) {
        check(!error.empty(), kTarget, "a refused template gave no reason");
        return 0;
    }
    const std::shared_ptr<ResourceStore> store = sourceTree();
    store->put(ResourceKind::Template, std::string(kPath), json);  // for its includes of itself
    EngineOptions options;
    options.resources = store;
    Engine engine(quietPlatform(), std::move(options));
    GameObject& root = engine.instantiate(parsed, nullptr, true);
    for (int i = 0; i < 2; ++i) engine.frame(0.25);
    for (int i = 0; i < 2; ++i) engine.advance(0.25);  // the headless runs' virtual time, skipping quiet frames
    engine.hitTest({0, 0});
    engine.hitTest({300, -500});
    engine.world.destroy(root);
    engine.frame(0.25);
    return 0;
}

}  // namespace cc::fuzz
