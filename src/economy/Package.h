#pragma once
// Package: the package popup (`PackagePopup`) that lists the player's booster stock. When it
// opens each of its eight labels reads "x" and the stock of its booster. Template component
// {"type": "Package"}; labels "SingleBreaker/Count", "RowBreaker/Count", "ColumnBreaker/Count",
// "RainbowBreaker/Count", "OvenBreaker/Count", "BeginFiveMoves/Count", "BeginRainbow/Count",
// "BeginBombBreaker/Count" (a missing one is left out).

#include "game/Game.h"

namespace cc {

class Package : public GameComponent {
public:
    ObjectRef singleBreaker, rowBreaker, colBreaker, rainbowBreaker, ovenBreaker;
    ObjectRef beginFiveMoves, beginRainbow, beginBombBreaker;

    void start() override;
};

}  // namespace cc
