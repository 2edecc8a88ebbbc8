#pragma once
// Attaching the board to the play scene. The play scene's builder calls buildBoard with the
// scene's world root "Board"; the board builds the level that the LevelLoader holds when the
// scene starts (the next frame) and then runs its opening sequence.

namespace cc {

class Game;
class GameObject;

void buildBoard(Game& game, GameObject& boardRoot);

class Board;
// The booster bar "CanvasUp/Booster" of the scene, when there is one, joins the board.
void attachBoosterBar(Game& game, Board& board);

// The roots a play scene needs when the scene's own templates are not there (headless tools and
// tests): "Canvas" with "PopUps", "CanvasUp", and the world root "Board" with the board attached.
// Roots that already exist are kept. Returns the board's root.
GameObject& buildBarePlayScene(Game& game);

}  // namespace cc
