/*
 * Binds the play scene's two characters and gift box to the board at start, then on each update
 * shows or hides the chosen character to match the tutorial.
 */
#include "presentation/scenes/PlayMascots.h"

#include "board/Board.h"

namespace cc {

namespace {
// True while a tutorial step of the board is on screen.
bool tutorialStepShown(Game& game) {
    GameObject* help = game.world.find("Canvas/Help");
    // A step can be active in itself under a hidden Help, so the parent is tested first.
    if (!help || !help->activeInHierarchy()) return false;
    for (std::size_t i = 0; i < help->childCount(); ++i)
        if (GameObject* step = help->child(i); step && step->activeSelf()) return true;
    return false;
}
}  // namespace

void PlayMascots::start() {
    GameObject& root = gameObject();
    GameObject* mascots[2] = {root.find("Coco"), root.find("Pip")};
    Board* board = game().board();
    const int index = board ? board->playerIndex : 0;
    for (int i = 0; i < 2; ++i) {
        if (!mascots[i]) continue;
        mascots[i]->setActive(i == index);
        // Only an empty slot is filled, so a mascot the board already holds is kept.
        if (board && !board->player[static_cast<std::size_t>(i)].get()) board->player[static_cast<std::size_t>(i)] = mascots[i];
    }
    shown_ = mascots[index];
    if (GameObject* gift = root.find("GiftBox"); gift && board && !board->GiftBox.get()) board->GiftBox = gift;
}

void PlayMascots::update() {
    GameObject* mascot = shown_.get();
    if (!mascot) return;
    const bool show = !tutorialStepShown(game());
    // Acts only on a change, so setActive is not called on each frame.
    if (mascot->activeSelf() != show) mascot->setActive(show);
}

}  // namespace cc
