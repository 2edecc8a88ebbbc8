#pragma once
// A small scene that shows the front end at work until the game's own scenes exist: cookies in
// the world (through the camera), a title with gradient and outline, sparkles, a radial fill, a
// masked ticker and a button that answers a tap. Its looks live in assets/Demo/.

namespace cc {
class Game;
}

namespace cc::app {

// Registers the scene "Demo".
void registerDemoScene(Game& game);
// Builds "Splash" when the game has it, else "Demo", before the first frame (unless a scene
// is already there or on its way).
void startFirstScene(Game& game);

}  // namespace cc::app
