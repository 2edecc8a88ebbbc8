#pragma once
// CoinLabel: a text that shows the coin balance and follows every change of it, whoever makes
// it (a purchase, a video, a gift, a spend on the board). Template component {"type":
// "CoinLabel"} on an object with a text, or {"type": "CoinLabel", "text": "Coins/Text"} naming
// the text below it. It looks once per drawn frame; headless frames that are skipped draw
// nothing, so it lets the engine skip them.

#include <string>

#include "game/Game.h"

namespace cc {

class CoinLabel : public GameComponent {
public:
    CoinLabel() : GameComponent(kLateUpdate) {}

    std::string textPath;  // below the object; empty: the object's own text

    void start() override { refresh(); }
    void lateUpdate() override { refresh(); }
    bool needsFrame() const override { return false; }
    // Shows the balance now.
    void refresh();

private:
    int shown_ = -1;
};

}  // namespace cc
