#pragma once
// Named animations of an object, made of tweens described in its template ("Open", "Close",
// "Idle", "Cheer"...). Playing one stops the one before; the state is the last one played.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Template.h"

namespace cc {

class Animator : public Component {
public:
    // `clips` belong to `owner` (the template), which the animator keeps alive.
    Animator(std::shared_ptr<const Template> owner, const std::vector<AnimationClip>& clips,
             std::string defaultClip);

    bool has(std::string_view clip) const { return findClip(clip) != nullptr; }
    // Starts a clip; `done` runs when every step of it has finished (never for endless loops).
    void play(std::string_view clip, std::function<void()> done = {});
    void stop();
    const std::string& state() const { return state_; }
    bool playing() const { return pendingSteps_ > 0; }

    void start() override;

private:
    const AnimationClip* findClip(std::string_view name) const;

    std::shared_ptr<const Template> owner_;
    const std::vector<AnimationClip>& clips_;
    std::string defaultClip_;
    std::string state_;
    int pendingSteps_ = 0;
    std::uint64_t playSerial_ = 0;
};

}  // namespace cc
