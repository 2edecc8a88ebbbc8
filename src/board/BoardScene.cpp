/*
 * Puts a Board on the scene's board root and a Booster on its bar, looking first for what is
 * already there, so a repeated build adds nothing twice.
 */
#include "board/BoardScene.h"

#include "board/Board.h"
#include "board/Booster.h"

namespace cc {

void buildBoard(Game& game, GameObject& boardRoot) {
    // A root that already has its Board returns here, before the bar step, so a bar that appears
    // later needs its own attachBoosterBar call.
    if (boardRoot.get<Board>()) return;
    Board& board = boardRoot.add<Board>();
    board.Awake();
    attachBoosterBar(game, board);
}

void attachBoosterBar(Game& game, Board& board) {
    if (board.boosterScript.get()) return;
    for (ObjectId id : game.world.roots())
        if (GameObject* o = game.world.get(id); o && o->name() == "CanvasUp")
            if (GameObject* bar = o->find("Booster"); bar && !bar->get<Booster>()) {
                bar->add<Booster>().attach(board);
                return;
            }
}

namespace {
// Matches by name alone: `space` applies just to a root created here, and an existing one keeps
// its own.
GameObject& root(Game& game, const char* name, Space space) {
    for (ObjectId id : game.world.roots())
        if (GameObject* o = game.world.get(id); o && o->name() == name) return *o;
    GameObject& o = game.world.create(name);
    o.setSpace(space);
    return o;
}
}  // namespace

GameObject& buildBarePlayScene(Game& game) {
    GameObject& canvas = root(game, "Canvas", Space::Canvas);
    if (!canvas.find("PopUps")) game.world.create("PopUps", &canvas);
    // Comes before buildBoard, which looks for the bar under this root; a newly created one has no
    // "Booster" child, so no bar is attached.
    root(game, "CanvasUp", Space::Canvas);
    GameObject& board = root(game, "Board", Space::World);
    buildBoard(game, board);
    return board;
}

}  // namespace cc
