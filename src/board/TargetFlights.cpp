#include "board/TargetFlights.h"

#include <algorithm>
#include <cmath>

#include "board/Board.h"
#include "board/UITarget.h"
#include "presentation/audio/AudioManager.h"

namespace cc {

namespace {
constexpr double kLength = 0.4;  // the curve's parameter runs from 0 to 0.4
constexpr double kMiddle = 0.2;

// A smooth curve through (0, a), (0.2, b), (0.4, c): cubic pieces whose slopes at the keys are
// those of the neighbouring keys.
float curve(float a, float b, float c, double t) {
    const double m0 = (b - a) / kMiddle, m1 = (c - a) / kLength, m2 = (c - b) / kMiddle;
    const bool first = t < kMiddle;
    const double p0 = first ? a : b, p1 = first ? b : c, s0 = first ? m0 : m1, s1 = first ? m1 : m2;
    const double u = (first ? t : t - kMiddle) / kMiddle;
    const double u2 = u * u, u3 = u2 * u;
    return static_cast<float>((2 * u3 - 3 * u2 + 1) * p0 + (u3 - 2 * u2 + u) * kMiddle * s0 +
                              (-2 * u3 + 3 * u2) * p1 + (u3 - u2) * kMiddle * s1);
}

}  // namespace

void TargetFlights::add(ObjectId copy, Vec3 from, int slot) {
    flights_.push_back(Flight{copy, from, {}, {}, 0, 0, slot, false, 0});
    ++waiting_;
}

void TargetFlights::start(Board& board, Flight& f) {
    Engine& engine = board.engine();
    board.BalloonAdd();
    // The aim: the slot on the panel, in world space; the top of the screen when there is no panel.
    Vec3 to{0, engine.camera.orthographicSize, 0};
    if (f.slot >= 1 && f.slot <= 4)
        if (GameObject* anchor = board.targetSlots[static_cast<std::size_t>(f.slot - 1)].get())
            to = engine.camera.canvasToWorld(anchor->position().xy());
    ++board.flyingItems;
    f.from = board.root().transformPoint(f.from);
    const float dx = engine.random.range(-2.0f, 2.0f);
    const float dy = engine.random.range(-1.0f, 0.0f);
    f.bulge = {f.from.x + dx, f.from.y + dy};
    f.to = to.xy();
    const double speed = 2 + 0.25 * board.flyingItems;
    f.began = engine.clock.fixedNs();
    f.length = static_cast<Nanos>(std::llround(kLength * speed * 1e9));
    // Fixed steps come every fixedDeltaNs from the one a flight began at: it ends at the first
    // of them at least its length later.
    constexpr Nanos step = Clock::fixedDeltaNs;
    f.arrival = f.began + (f.length + step - 1) / step * step;
    f.started = true;
    --waiting_;
}

void TargetFlights::place(Board& board, const Flight& f, double t) const {
    GameObject* copy = board.engine().world.get(f.copy);
    if (!copy) return;
    const Vec3 world{curve(f.from.x, f.bulge.x, f.to.x, t), curve(f.from.y, f.bulge.y, f.to.y, t), 0};
    const Vec2 canvas = board.engine().camera.worldToCanvas(world);
    if (GameObject* parent = copy->parent()) copy->localPosition = parent->inverseTransformPoint({canvas.x, canvas.y, 0});
}

void TargetFlights::end(Board& board, const Flight& f) {
    board.audio().CollectTargetAudio();
    if (UITarget* panel = board.targetPanel()) panel->UpdateTargetAmount(f.slot);
    if (GameObject* copy = board.engine().world.get(f.copy)) board.engine().world.destroy(*copy);
    --board.flyingItems;
}

Nanos TargetFlights::nextArrival() const {
    Nanos best = INT64_MAX;
    for (const Flight& f : flights_)
        if (f.started) best = std::min(best, f.arrival);
    return best;
}

void TargetFlights::fixedStep(Board& board) {
    if (flights_.empty()) return;
    const Nanos now = board.engine().clock.fixedNs();
    const World& world = board.engine().world;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < flights_.size(); ++k) {
        Flight& f = flights_[k];
        if (!f.started) start(board, f);
        const Nanos elapsed = now - f.began;
        if (elapsed >= f.length) {
            place(board, f, kLength);
            end(board, f);
            continue;
        }
        // A flight without a picture (the headless game's) changes nothing between its start and
        // its end: the step does not work out a point of its curve for it.
        if (world.alive(f.copy)) place(board, f, kLength * static_cast<double>(elapsed) / static_cast<double>(f.length));
        if (kept != k) flights_[kept] = f;
        ++kept;
    }
    flights_.resize(kept);
}

}  // namespace cc
