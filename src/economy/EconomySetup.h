#pragma once
// Wires the economy into a new Game: the template component types of the shops, the package
// popup, the coin labels, the booster purchase popups, the daily rewards and the lucky spin.

namespace cc {

class Game;

void registerEconomy(Game& game);

}  // namespace cc
