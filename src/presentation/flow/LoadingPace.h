#pragma once
// LoadingPace: how much of a frame the loading screen spends loading before it lets the frame be
// drawn. The counted pace loads a fixed number of resources a frame, so a headless run changes
// scene after the same frames every time (replays and tests rely on that); the timed pace loads
// until its budget of the frame is used, on a clock the app hands in (game logic reads no wall
// clock), so a fast machine loads a scene in a frame or two and a slow one still sees the bar move.

#include <cstdint>
#include <functional>
#include <utility>

namespace cc {

class LoadingPace {
public:
    virtual ~LoadingPace() = default;
    // The loading screen starts its share of a frame.
    virtual void beginSlice() {}
    // Asked after each resource loaded, with the number loaded in this share: true ends it.
    virtual bool sliceFull(int loadedThisSlice) = 0;
};

class CountedLoadingPace final : public LoadingPace {
public:
    explicit CountedLoadingPace(int perFrame) : perFrame_(perFrame < 1 ? 1 : perFrame) {}
    bool sliceFull(int loadedThisSlice) override { return loadedThisSlice >= perFrame_; }

private:
    int perFrame_;
};

class TimedLoadingPace final : public LoadingPace {
public:
    // `nowNs`: a monotonic clock in nanoseconds; `budgetNs`: the loading share of a frame.
    TimedLoadingPace(std::function<std::int64_t()> nowNs, std::int64_t budgetNs)
        : nowNs_(std::move(nowNs)), budgetNs_(budgetNs) {}
    void beginSlice() override { began_ = nowNs_(); }
    bool sliceFull(int) override { return nowNs_() - began_ >= budgetNs_; }

private:
    std::function<std::int64_t()> nowNs_;
    std::int64_t budgetNs_;
    std::int64_t began_ = 0;
};

}  // namespace cc
