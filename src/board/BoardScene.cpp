#include "board/BoardScene.h"

#include "board/Board.h"

namespace cc {

void buildBoard(Game& game, GameObject& boardRoot) {
    if (boardRoot.get<Board>()) return;
    (void)game;
    boardRoot.add<Board>().Awake();
}

namespace {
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
    root(game, "CanvasUp", Space::Canvas);
    GameObject& board = root(game, "Board", Space::World);
    buildBoard(game, board);
    return board;
}

}  // namespace cc
