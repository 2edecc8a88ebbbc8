#include "engine/TweenEngine.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "engine/Clock.h"
#include "engine/World.h"

namespace cc {

namespace {

// A repeatable value in [-1, 1] for shake step `k` of tween `serial` (no shared generator).
float jitter(std::uint64_t serial, std::uint64_t k, std::uint64_t axis) {
    std::uint64_t z = serial * 0x9e3779b97f4a7c15ULL + k * 0xbf58476d1ce4e5b9ULL + axis * 0x94d049bb133111ebULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1u << 23) - 1.0f;
}

// Smooth noise between shake steps, fading out to nothing at p = 1.
float shake(std::uint64_t serial, float p, int vibrato, std::uint64_t axis) {
    const float steps = p * static_cast<float>(std::max(1, vibrato));
    const auto k = static_cast<std::uint64_t>(steps);
    const float f = steps - static_cast<float>(k);
    const float v = lerp(jitter(serial, k, axis), jitter(serial, k + 1, axis), f);
    return v * (1 - p);
}

template <class Fn>
void forEachFaded(GameObject& o, bool recursive, Fn&& fn) {
    if (o.sprite) fn(o.sprite->color.a);
    if (o.text) fn(o.text->color.a);
    if (!recursive) return;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (GameObject* c = o.child(i)) forEachFaded(*c, true, fn);
}

}  // namespace

// --- TweenRef ---------------------------------------------------------------------------------

TweenRef::TweenRef(TweenEngine& engine, std::uint64_t serial)
    : engine_(&engine), slot_(engine.find(serial)), serial_(serial) {}

TweenRef& TweenRef::delay(double seconds) {
    if (Tween* t = tween()) {
        t->delay = toNanos(std::max(0.0, seconds));
        engine_->settleTimes(*t);
    }
    return *this;
}
TweenRef& TweenRef::loops(int count, LoopType type) {
    if (Tween* t = tween()) {
        t->loops = count == 0 ? 1 : count;
        t->loopType = type;
        engine_->settleTimes(*t);
    }
    return *this;
}
TweenRef& TweenRef::id(std::string name) {
    if (Tween* t = tween()) t->id = std::move(name);
    return *this;
}
TweenRef& TweenRef::recursive(bool on) {
    if (Tween* t = tween()) t->recursive = on;
    return *this;
}
TweenRef& TweenRef::from(Vec3 start) {
    if (Tween* t = tween()) {
        t->from = start;
        t->explicitFrom = true;
    }
    return *this;
}
TweenRef& TweenRef::from(float start) {
    if (Tween* t = tween()) {
        t->fromValue = start;
        t->explicitFrom = true;
    }
    return *this;
}
TweenRef& TweenRef::vibrato(int count) {
    if (Tween* t = tween()) t->vibrato = std::max(1, count);
    return *this;
}
TweenRef& TweenRef::onStart(std::function<void()> fn) {
    if (Tween* t = tween()) {
        t->startCall.clear();
        t->onStart = std::move(fn);
    }
    return *this;
}
TweenRef& TweenRef::onComplete(std::function<void()> fn) {
    if (Tween* t = tween()) {
        t->completeCall.clear();
        t->onComplete = std::move(fn);
    }
    return *this;
}
TweenRef& TweenRef::onUpdate(std::function<void(float)> fn) {
    if (Tween* t = tween()) t->onUpdate = std::move(fn);
    return *this;
}

// --- TweenEngine ------------------------------------------------------------------------------

void TweenEngine::grow() {
    const std::size_t n = slotCount_ == 0 ? 64 : slotCount_;
    blocks_.push_back(std::make_unique<Tween[]>(n));
    slotCount_ += n;
    // order_ and free_ never hold more than every slot: sized here, they never grow elsewhere.
    free_.reserve(slotCount_);
    order_.reserve(slotCount_);
    Tween* block = blocks_.back().get();
    for (std::size_t i = n; i-- > 0;) free_.push_back(&block[i]);  // taken from the back: in order
}

Tween& TweenEngine::make(GameObject* target, TweenKind kind, double duration) {
    if (free_.empty()) grow();
    Tween* t = free_.back();
    free_.pop_back();
    if (target) t->target = target->id();
    t->kind = kind;
    t->duration = toNanos(std::max(0.0, duration));
    t->serial = nextSerial_++;
    // settleTimes() for a fresh tween (no delay, one run), which every tween made goes through.
    const Nanos now = clock_.nowNs();
    t->created = t->startsAt = now;
    t->endsAt = t->duration > INT64_MAX - now ? INT64_MAX : now + t->duration;
    order_.push_back(t);
    eventJoins(now);
    return *t;
}

void TweenEngine::settleTimes(Tween& t) {
    t.startsAt = t.created + t.delay;
    if (t.loops <= 0) {
        t.endsAt = INT64_MAX;
    } else {
        // A long run of loops may end past any time the clock can hold: then it ends never.
        const Nanos room = INT64_MAX - t.startsAt;
        const bool past = t.duration > (t.loops == 1 ? room : room / t.loops);  // most: one run, no division
        t.endsAt = past ? INT64_MAX : t.startsAt + t.duration * t.loops;
    }
    timingChanged();
}

TweenRef TweenEngine::add(Tween tween) {
    Tween& t = make(nullptr, tween.kind, 0);
    const std::uint64_t serial = t.serial;
    const Nanos created = t.created;
    t = std::move(tween);
    t.serial = serial;
    t.created = created;
    t.over = t.finished || t.killed;
    t.plain = false;  // the pass finds out at its first visit
    if (!t.local && movesPosition(t.kind)) worldMoveRan_ = true;  // for the next look, as for a setting
    dead_ = dead_ || t.over;
    settleTimes(t);
    return TweenRef(*this, t);
}

TweenRef TweenEngine::moveTo(GameObject& target, Vec3 to, double duration) {
    Tween& t = make(&target, TweenKind::Move, duration);
    t.to = to;
    return TweenRef(*this, t);
}
TweenRef TweenEngine::movePath(GameObject& target, std::vector<Vec3> points, double duration) {
    Tween& t = make(&target, TweenKind::MovePath, duration);
    t.path = std::move(points);
    return TweenRef(*this, t);
}
TweenRef TweenEngine::rotateTo(GameObject& target, float degrees, double duration) {
    Tween& t = make(&target, TweenKind::Rotate, duration);
    t.toValue = degrees;
    return TweenRef(*this, t);
}
TweenRef TweenEngine::scaleTo(GameObject& target, Vec3 to, double duration) {
    Tween& t = make(&target, TweenKind::Scale, duration);
    t.to = to;
    return TweenRef(*this, t);
}
TweenRef TweenEngine::punchScale(GameObject& target, Vec3 punch, double duration) {
    Tween& t = make(&target, TweenKind::PunchScale, duration);
    t.punch = punch;
    return TweenRef(*this, t);
}
TweenRef TweenEngine::shakePosition(GameObject& target, Vec3 strength, double duration) {
    Tween& t = make(&target, TweenKind::ShakePosition, duration);
    t.punch = strength;
    t.local = true;
    return TweenRef(*this, t);
}
TweenRef TweenEngine::shakeRotation(GameObject& target, float degrees, double duration) {
    Tween& t = make(&target, TweenKind::ShakeRotation, duration);
    t.punch = {0, 0, degrees};
    return TweenRef(*this, t);
}
TweenRef TweenEngine::fadeTo(GameObject& target, float alpha, double duration) {
    Tween& t = make(&target, TweenKind::Fade, duration);
    t.toValue = alpha;
    return TweenRef(*this, t);
}
TweenRef TweenEngine::fillTo(GameObject& target, float amount, double duration) {
    Tween& t = make(&target, TweenKind::Fill, duration);
    t.toValue = amount;
    return TweenRef(*this, t);
}
TweenRef TweenEngine::value(GameObject* target, float from, float to, double duration) {
    Tween& t = make(target, TweenKind::Value, duration);
    t.fromValue = from;
    t.toValue = to;
    t.explicitFrom = true;
    return TweenRef(*this, t);
}

Tween* TweenEngine::find(std::uint64_t serial) {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
        if ((*it)->serial == serial) return (*it)->over ? nullptr : *it;
    return nullptr;
}

void TweenEngine::retire(Tween& t, bool finished) {
    (finished ? t.finished : t.killed) = true;
    t.over = true;
    t.plain = false;
    dead_ = true;
    eventLeaves(t.begun ? t.endsAt : t.startsAt);
}

void leftParentSpace(TweenEngine& engine, const Tween&) {
    // The next look goes through the tweens, as after a phase that moved one in world space.
    engine.worldMoveRan_ = true;
}

void TweenEngine::kill(ObjectId target) {
    for (Tween* t : order_)
        if (!t->over && t->target == target) retire(*t, false);
    compact();
}
void TweenEngine::kill(ObjectId target, std::string_view id) {
    for (Tween* t : order_)
        if (!t->over && t->target == target && t->id == id) retire(*t, false);
    compact();
}
void TweenEngine::killAll(std::string_view id) {
    for (Tween* t : order_)
        if (!t->over && t->id == id) retire(*t, false);
    compact();
}

void TweenEngine::complete(ObjectId target) {
    // Slots stay put and order_ only grows while busy: the tweens of the target as of this call
    // are the first n entries that match, and tweens its callbacks add are not completed.
    ++busy_;
    const std::size_t n = order_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Tween& t = *order_[i];
        if (t.target != target || t.over || t.loops <= 0) continue;
        GameObject* obj = world_.get(target);
        if (!obj) continue;
        if (!t.begun) {
            begin(t, obj);
            // Its start callback may have stopped it or destroyed its target.
            if (t.over || !(obj = world_.get(target))) continue;
        }
        const bool backAtStart = t.loopType == LoopType::PingPong && t.loops % 2 == 0;
        const float p = backAtStart ? 0.0f : 1.0f;
        apply(t, obj, p, ease(t.curve, p));
        retire(t, true);
        callComplete(t);
    }
    --busy_;
    compact();
}

bool TweenEngine::isTweening(ObjectId target) const {
    return std::any_of(order_.begin(), order_.end(), [&](const Tween* t) {
        return t->target == target && !t->over;
    });
}
bool TweenEngine::isTweening(ObjectId target, std::string_view id) const {
    return std::any_of(order_.begin(), order_.end(), [&](const Tween* t) {
        return t->target == target && t->id == id && !t->over;
    });
}
std::size_t TweenEngine::count() const {
    return static_cast<std::size_t>(std::count_if(order_.begin(), order_.end(), [&](const Tween* t) {
        return !t->over && (!t->target.valid() || world_.alive(t->target));
    }));
}

void TweenEngine::begin(Tween& t, GameObject* o) {
    t.begun = true;
    eventLeaves(t.startsAt);
    eventJoins(t.endsAt);
    if (o) {
        switch (t.kind) {
            case TweenKind::Move:
            case TweenKind::MovePath:
                if (!t.explicitFrom) t.from = t.local ? o->localPosition : o->position();
                break;
            case TweenKind::ShakePosition:
                t.from = o->localPosition;
                break;
            case TweenKind::Rotate:
            case TweenKind::ShakeRotation:
                if (!t.explicitFrom) t.fromValue = o->localRotation;
                break;
            case TweenKind::Scale:
            case TweenKind::PunchScale:
                if (!t.explicitFrom) t.from = o->localScale;
                break;
            case TweenKind::Fade:
                t.baseAlphas.clear();
                forEachFaded(*o, t.recursive, [&](float& a) { t.baseAlphas.push_back(a); });
                break;
            case TweenKind::Fill:
                if (!t.explicitFrom) t.fromValue = o->sprite ? o->sprite->fillAmount : 0.0f;
                break;
            case TweenKind::Value:
                break;
        }
    }
    if (t.kind == TweenKind::MovePath) {
        t.pathLengths.assign(1, 0.0f);
        Vec3 prev = t.from;
        for (const Vec3& p : t.path) {
            t.pathLengths.push_back(t.pathLengths.back() + distance(prev, p));
            prev = p;
        }
    }
    // Runs once: taken out of the slot so that the callback may even set a new one on its tween.
    if (t.startCall) {
        TweenCall fn = t.startCall;
        t.startCall.clear();
        fn();
    } else if (auto fn = std::move(t.onStart)) {
        fn();
    }
}

void TweenEngine::callComplete(Tween& t) {
    // Called in place: an ended tween takes no new callbacks, and its slot waits for compact().
    if (t.completeCall) t.completeCall();
    else if (t.onComplete) t.onComplete();
}

void TweenEngine::place(const Tween& t, GameObject& o, Vec3 v) {
    if (t.local) {
        o.localPosition = v;
    } else {
        o.setPosition(v);
        worldMoveRan_ = true;  // see hasWorldMovesUnderParents
    }
}

void TweenEngine::apply(Tween& t, GameObject* o, float p, float e) {
    switch (t.kind) {
        case TweenKind::Move: {
            place(t, *o, lerp(t.from, t.to, e));
            break;
        }
        case TweenKind::MovePath: {
            Vec3 v = t.from;
            if (!t.path.empty()) {
                const float total = t.pathLengths.back();
                const float at = total * e;
                std::size_t seg = 1;
                while (seg + 1 < t.pathLengths.size() && t.pathLengths[seg] < at) ++seg;
                const Vec3 a = seg == 1 ? t.from : t.path[seg - 2];
                const Vec3 b = t.path[seg - 1];
                const float len = t.pathLengths[seg] - t.pathLengths[seg - 1];
                v = len > 0 ? lerp(a, b, std::clamp((at - t.pathLengths[seg - 1]) / len, 0.0f, 1.0f))
                            : b;
                if (p >= 1) v = t.path.back();
            }
            place(t, *o, v);
            break;
        }
        case TweenKind::Rotate:
            o->localRotation = lerp(t.fromValue, t.toValue, e);
            break;
        case TweenKind::Scale:
            o->localScale = lerp(t.from, t.to, e);
            break;
        case TweenKind::PunchScale: {
            const float wave = std::sin(p * static_cast<float>(t.vibrato) * std::numbers::pi_v<float>) * (1 - p);
            o->localScale = p >= 1 ? t.from : t.from + t.punch * wave;
            break;
        }
        case TweenKind::ShakePosition: {
            if (p >= 1) {
                o->localPosition = t.from;
                break;
            }
            const Vec3 off{t.punch.x * shake(t.serial, p, t.vibrato, 0),
                           t.punch.y * shake(t.serial, p, t.vibrato, 1),
                           t.punch.z * shake(t.serial, p, t.vibrato, 2)};
            o->localPosition = t.from + off;
            break;
        }
        case TweenKind::ShakeRotation:
            o->localRotation = p >= 1 ? t.fromValue : t.fromValue + t.punch.z * shake(t.serial, p, t.vibrato, 3);
            break;
        case TweenKind::Fade: {
            std::size_t i = 0;
            forEachFaded(*o, t.recursive, [&](float& a) {
                const float base = i < t.baseAlphas.size() ? t.baseAlphas[i] : a;
                a = lerp(base, t.toValue, e);
                ++i;
            });
            break;
        }
        case TweenKind::Fill:
            if (o->sprite) o->sprite->fillAmount = lerp(t.fromValue, t.toValue, e);
            break;
        case TweenKind::Value:
            break;
    }
}

void TweenEngine::update() {
    ++busy_;
    worldMoveRan_ = false;  // every running move is visited: one in world space sets it again
    const Nanos now = clock_.nowNs();
    // Tweens its callbacks add go to the end of order_ and begin next frame; the slots do not
    // move, so `t` stays valid whatever the callbacks do.
    const std::size_t n = order_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Tween& t = *order_[i];
        // Most visits are to a piece falling, swapping or shrinking away between its start and
        // its end: its new position, scale or turn is all there is to do, as the general visit
        // below would work it out (the same progress and lerp). Its end or the loss of its target
        // go the general way. One unsigned compare also keeps a time before its start (which a
        // plain tween cannot have once begun, as its start time takes no setting) out of this path.
        if (t.plain) {
            GameObject* o = world_.get(t.target);
            const Nanos local = now - t.startsAt;
            if (o && static_cast<std::uint64_t>(local) < static_cast<std::uint64_t>(t.duration)) {
                const float p = static_cast<float>(static_cast<double>(local) / static_cast<double>(t.duration));
                if (t.kind == TweenKind::Move) o->localPosition = lerp(t.from, t.to, p);
                else if (t.kind == TweenKind::Scale) o->localScale = lerp(t.from, t.to, p);
                else o->localRotation = lerp(t.fromValue, t.toValue, p);
                continue;
            }
        }
        if (t.over) continue;
        GameObject* o = nullptr;
        if (t.target.valid() && !(o = world_.get(t.target))) {
            retire(t, false);  // its target is gone: it dies without callbacks
            continue;
        }
        const Nanos local = now - t.startsAt;
        if (local < 0) continue;
        if (!t.begun) {
            const bool calls = t.startCall || t.onStart;
            begin(t, o);
            // Only a start callback can have killed it or destroyed its target.
            if (calls) {
                if (t.over) continue;
                if (t.target.valid() && !(o = world_.get(t.target))) {
                    retire(t, false);
                    continue;
                }
            }
        }
        // Progress, always within 0..1. One run (most tweens, and every tween of no duration)
        // is the general case with cycle 0 before the end and 1 from it, spelled out.
        bool done = false;
        float p = 1;
        if (t.loops == 1) {
            if (local >= t.duration) done = true;
            else p = static_cast<float>(static_cast<double>(local) / static_cast<double>(t.duration));
        } else if (t.duration <= 0) {
            done = true;
        } else {
            const Nanos cycle = local < t.duration ? 0 : local / t.duration;
            if (t.loops > 0 && cycle >= t.loops) {
                done = true;
                p = (t.loopType == LoopType::PingPong && (t.loops - 1) % 2 == 1) ? 0.0f : 1.0f;
            } else {
                p = static_cast<float>(static_cast<double>(local - cycle * t.duration) /
                                       static_cast<double>(t.duration));
                if (t.loopType == LoopType::PingPong && cycle % 2 == 1) p = 1 - p;
            }
        }
        const float e = t.curve == Ease::Linear ? p : ease(t.curve, p);  // the clamp would keep p
        // Most tweens move a piece within its parent: answered before the switch over the kinds.
        if (o && t.kind == TweenKind::Move && t.local) o->localPosition = lerp(t.from, t.to, e);
        else if (o) apply(t, o, p, e);
        if (t.onUpdate) {
            const float v = t.kind == TweenKind::Value ? lerp(t.fromValue, t.toValue, e) : e;
            // Held outside the slot while it runs, in case it sets a new one on its own tween.
            auto fn = std::move(t.onUpdate);
            fn(v);
            if (!t.onUpdate) t.onUpdate = std::move(fn);
        }
        // A callback may have ended it already (killed, or completed and called back).
        if (done && !t.over) {
            retire(t, true);
            callComplete(t);
        } else if (!done && !t.over) {
            t.plain = o && t.loops == 1 && t.curve == Ease::Linear && !t.onUpdate &&
                      ((t.kind == TweenKind::Move && t.local) || t.kind == TweenKind::Scale ||
                       t.kind == TweenKind::Rotate);
        }
    }
    --busy_;
    compact();
}

// Drops the dead tweens from the order, keeping the others' order, and recycles their slots.
// Waits while a phase or complete() runs, as their callbacks may still be inside a slot.
void TweenEngine::compact() {
    if (busy_ > 0 || !dead_) return;
    dead_ = false;
    ++busy_;  // a callback's captures are destroyed here: should one kill tweens, no nested pass
    std::size_t kept = 0;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        Tween* t = order_[i];
        if (t->over) {
            t->reset();
            free_.push_back(t);
        } else {
            order_[kept++] = t;
        }
    }
    order_.resize(kept);
    --busy_;
}

bool TweenEngine::findWorldMoveUnderParent() const {
    return std::any_of(order_.begin(), order_.end(), [&](const Tween* t) {
        if (t->over || !t->begun || t->local || !movesPosition(t->kind)) return false;
        const GameObject* o = world_.get(t->target);
        return o && o->parent();
    });
}

bool TweenEngine::hasRunning() const {
    const Nanos now = clock_.nowNs();
    return std::any_of(order_.begin(), order_.end(), [&](const Tween* t) {
        return !t->over && (t->begun || now >= t->startsAt);
    });
}

Nanos TweenEngine::nextEvent() const {
    if (eventKnown_) return nextEvent_;
    Nanos best = INT64_MAX;
    for (const Tween* t : order_)
        if (!t->over) best = std::min(best, t->begun ? t->endsAt : t->startsAt);
    nextEvent_ = best;
    eventKnown_ = true;
    return best;
}

}  // namespace cc
