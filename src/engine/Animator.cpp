/*
 * Plays named clips by turning each step into a tween on this object or a named descendant. play()
 * stops the running clip, starts the tweens and counts those that can end; their callbacks count
 * back down, and the last one calls `done`. `playSerial_` rises with every stop, which lets
 * callbacks of an earlier clip recognise that they are out of date.
 */
#include "engine/Animator.h"

#include "engine/Engine.h"

namespace cc {

Animator::Animator(std::shared_ptr<const Template> owner, const std::vector<AnimationClip>& clips,
                   std::string defaultClip)
    : owner_(std::move(owner)), clips_(clips), defaultClip_(std::move(defaultClip)) {}

const AnimationClip* Animator::findClip(std::string_view name) const {
    for (const auto& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

void Animator::start() {
    // A clip played before start() has set `state_`, and the default must not replace it.
    if (!defaultClip_.empty() && state_.empty()) play(defaultClip_);
}

void Animator::stop() {
    Engine& e = engine();
    const std::string id = "animator";
    e.tweens.kill(objectId(), id);
    // The loop serves as an if and runs at most once. Tweens sit on the steps' targets, so each
    // target is visited; the id spares tweens that others started on the same objects.
    for (const auto* clip = findClip(state_); clip; clip = nullptr)
        for (const auto& step : clip->steps)
            if (GameObject* t = step.target.empty() ? &gameObject() : gameObject().find(step.target))
                e.tweens.kill(t->id(), id);
    pendingSteps_ = 0;
    ++playSerial_;
}

void Animator::play(std::string_view name, std::function<void()> done) {
    const AnimationClip* clip = findClip(name);
    // An unknown name leaves the running clip playing and drops `done` uncalled.
    if (!clip) return;
    // Must come before `state_` changes, because stop() finds the old clip's targets by that name.
    stop();
    state_ = clip->name;
    Engine& e = engine();
    const std::uint64_t serial = playSerial_;
    const ObjectRef self(&gameObject());
    // Shared, because each step's callback holds it and only the last to finish calls it.
    auto finished = std::make_shared<std::function<void()>>(std::move(done));
    for (const auto& step : clip->steps) {
        GameObject* target = step.target.empty() ? &gameObject() : gameObject().find(step.target);
        if (!target) continue;
        TweenRef r = [&] {
            switch (step.kind) {
                case TweenKind::Move: return e.tweens.moveTo(*target, step.to, step.duration).local();
                case TweenKind::Rotate: return e.tweens.rotateTo(*target, step.toValue, step.duration);
                case TweenKind::PunchScale: return e.tweens.punchScale(*target, step.to, step.duration);
                case TweenKind::ShakePosition: return e.tweens.shakePosition(*target, step.to, step.duration);
                case TweenKind::ShakeRotation: return e.tweens.shakeRotation(*target, step.toValue, step.duration);
                case TweenKind::Fade: return e.tweens.fadeTo(*target, step.toValue, step.duration);
                case TweenKind::Fill: return e.tweens.fillTo(*target, step.toValue, step.duration);
                default: return e.tweens.scaleTo(*target, step.to, step.duration);
            }
        }();
        r.id("animator").delay(step.delay).ease(step.curve).loops(step.loops, step.loopType).vibrato(step.vibrato);
        if (step.hasFrom) {
            // Rotation, fade and fill start from a single number, the other kinds from a vector.
            const bool scalar = step.kind == TweenKind::Rotate || step.kind == TweenKind::Fade ||
                                step.kind == TweenKind::Fill;
            if (scalar) r.from(step.fromValue);
            else r.from(step.from);
        }
        if (step.loops < 0) continue;  // endless steps never finish the clip
        ++pendingSteps_;
        // The object is looked up afresh, as it may be gone by then. With two finite steps the
        // count goes 2, 1, 0, and `done` runs at 0.
        r.onComplete([self, serial, finished] {
            GameObject* o = self.get();
            if (!o) return;
            auto* a = o->get<Animator>();
            if (!a || a->playSerial_ != serial) return;
            if (--a->pendingSteps_ == 0 && *finished) (*finished)();
        });
    }
    // A clip without steps has no callback to wait for and finishes at once.
    if (pendingSteps_ == 0 && *finished && clip->steps.empty()) (*finished)();
}

}  // namespace cc
