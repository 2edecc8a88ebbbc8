#pragma once
// BoardTutorial: what the board asks of the tutorial controller of the play scene. The tutorial's
// component (on the object "Canvas/Help") implements it; without one no tutorial is running.

namespace cc {

class BoardTutorial {
public:
    virtual ~BoardTutorial() = default;
    // A tutorial is pending or running on this level.
    virtual bool help() const = 0;
    // The number of the step shown last (0 before the first).
    virtual int step() const = 0;
    // Shows the next step.
    virtual void Show() = 0;
    // Hides the current step at the start of a swap (and may end the tutorial).
    virtual void Hide() = 0;
    // The start of a swap that is undone.
    virtual void HideOnSwapBack() = 0;
};

}  // namespace cc
