#pragma once
// Wires the presentation layer into a new Game: the template component types of popups, audio
// and settings, and the three scenes ("Splash", "Map", "Play").

namespace cc {

class Game;

void registerPresentation(Game& game);

}  // namespace cc
