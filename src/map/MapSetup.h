#pragma once
// The map layer's part of start-up and of the scenes: its template components, the map scene's
// objects, and what the board scene gets from it (the tutorial controller and the background
// bands).

namespace cc {

class Game;

// Registers the map, level popup, lives and tutorial components with the template reader.
void registerMapComponents(Game& game);
// Builds the map scene: the world of grounds with the view, the head-up canvas, the music.
void buildMapScene(Game& game);
// Adds the map layer's parts to a freshly built board scene: "Canvas/Help" under the popups and
// the background bands on "PlayBackground".
void attachPlayScene(Game& game);

}  // namespace cc
