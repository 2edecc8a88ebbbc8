#pragma once
// The game's scenes ("Splash", "Map", "Play"), each built by a function. Loading one takes
// effect at the end of the frame: the old scene's objects are destroyed (and with them their
// tasks and tweens), then the new scene is built. Persistent roots and the Game context stay.

#include <functional>
#include <string>
#include <unordered_map>

namespace cc {

class Engine;

class SceneManager {
public:
    using Builder = std::function<void(Engine&)>;

    void add(std::string name, Builder build) { builders_[std::move(name)] = std::move(build); }
    bool has(const std::string& name) const { return builders_.count(name) != 0; }
    // Asks for a scene change at the end of this frame; false when no such scene exists.
    bool load(std::string name);
    const std::string& current() const { return current_; }
    const std::string& pending() const { return pending_; }
    bool changing() const { return !pending_.empty(); }
    // Runs after the old scene is gone and before the new one is built.
    std::function<void(const std::string& from, const std::string& to)> onChange;

    // Called by the engine at the end of a frame.
    void applyPending(Engine& engine);

private:
    std::unordered_map<std::string, Builder> builders_;
    std::string current_, pending_;
};

}  // namespace cc
