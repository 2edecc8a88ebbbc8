#pragma once
// The three scenes of the game and the templates each is made of. "Splash" comes first and
// leads to "Map"; "Map" is the hub; "Play" holds the board. Every scene has a canvas root
// "Canvas" with the child "PopUps"; "Play" also has the top canvas "CanvasUp" and the world
// root "Board".

#include <string>
#include <vector>

namespace cc {

class Game;

// The templates a scene instantiates, in order (each one a root of the scene).
const std::vector<std::string>& sceneTemplates(const std::string& scene);

void registerScenes(Game& game);
// The first scene of a run: the splash.
void startFirstScene(Game& game);

}  // namespace cc
