#pragma once
// Life: the lives bar of the map (the object "LifeBar"). The lives themselves (`life`, `timer`,
// `exitDateTime`) live in the Configure record and outlive the bar; the bar settles the time spent
// away when it appears, counts down to the next life every frame, and shows the count and the
// countdown. Every change of lives, from any scene, goes through the functions below so the bar,
// when there is one, shows it at once.

#include <cstdint>
#include <optional>
#include <string>

#include "game/Game.h"

namespace cc {

class Life : public GameComponent {
public:
    Life() : GameComponent(kUpdate) {}

    float oneLifeRecoveryTime = 0;  // R, seconds to regain one life
    bool runTimer = false;          // false until the time away has been settled
    ObjectRef lifeText, timerText;

    // The creation steps: first-start lives, then the stored state when no countdown is held.
    void start() override;
    void update() override;

    // Settles the time since `exitDateTime`; true when the countdown must run.
    bool CheckRecoveryTime();
    // Advances the countdown by `seconds` (a frame, or the whole time away).
    void CalculateTimer(double seconds);
    void AddLife(int n);
    void ReduceLife(int n);

    // The countdown as shown: "mm:ss", or "hh:mm:ss" when a life takes an hour or more.
    std::string countdownText() const;

private:
    void showLives();
    void setTimerText(const std::string& text);
};

// The lives bar of the scene on screen, if any.
Life* findLifeBar(Game& game);

// Lives from anywhere (the win popup, the level popup, the lives popup): through the bar when it
// exists, otherwise on the record alone.
void AddLife(Game& game, int n);
void ReduceLife(Game& game, int n);

// `exitDateTime` as a moment; the never-set text, and any text that cannot be read, give nullopt.
std::optional<std::int64_t> exitMoment(const std::string& text);
// The never-set text: the earliest moment in the stored form.
std::string neverSetDateTime();
// Now in the stored form.
std::string nowDateTime(Game& game);

}  // namespace cc
