/*
 * Records a requested scene change and carries it out later, when applyPending() is called.
 */
#include "engine/SceneManager.h"

#include "engine/Engine.h"

namespace cc {

bool SceneManager::load(std::string name) {
    if (!has(name)) return false;
    // A second request in the same frame replaces the first.
    pending_ = std::move(name);
    return true;
}

void SceneManager::applyPending(Engine& engine) {
    if (pending_.empty()) return;
    const std::string from = current_;
    const std::string to = std::move(pending_);
    // Cleared before onChange and the builder run, so a load() made by either is kept for the next
    // call.
    pending_.clear();
    engine.world.destroyScene();
    engine.world.sweep();
    engine.input.clear();
    current_ = to;
    if (onChange) onChange(from, to);
    builders_.at(to)(engine);
}

}  // namespace cc
