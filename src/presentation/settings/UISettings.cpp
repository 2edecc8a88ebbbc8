/*
 * Runs the board's pause popup through the shared board state. SettingsClick opens the popup only
 * from WAITING_USER_SWAP and moves the board to OPENING_POPUP; the close button puts it back,
 * which also lets the popup be opened again. The map, replay and give-up buttons do not restore
 * the waiting state: they leave for the map or replace this popup with the lose popup.
 */
#include "presentation/settings/UISettings.h"

#include "board/Board.h"
#include "presentation/PopupOpener.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/flow/LevelBeingPlayed.h"
#include "presentation/flow/SceneTransition.h"
#include "presentation/popups/Popup.h"
#include "progress/Configure.h"

namespace cc {

namespace {

// Help counts only when its parents are active as well, under either canvas.
bool tutorialOnScreen(Game& game) {
    for (const char* path : {"Canvas/Booster/Help", "CanvasUp/Booster/Help"})
        if (GameObject* help = game.world.find(path); help && help->activeInHierarchy()) return true;
    return false;
}

// The selection of an in-game booster ends as if the player had cancelled it.
void cancelBooster(Board& board) {
    // With no booster selected, the oven item and the booster items are left untouched.
    if (board.booster == BOOSTER_TYPE::NONE) return;
    board.booster = BOOSTER_TYPE::NONE;
    board.ovenTouchItem = {};
    board.boosterItems.clear();
}

}  // namespace

void SettingsClick(Game& game) {
    Board* board = game.board();
    // The null test comes first because the later tests read the board.
    if (!board || board->state != GAME_STATE::WAITING_USER_SWAP || board->lockSwap || tutorialOnScreen(game))
        return;
    game.audioManager().ButtonClickAudio();
    OpenPopup(game, "SettingsPopup");
    board->state = GAME_STATE::OPENING_POPUP;
    cancelBooster(*board);
}

bool UISettings::onAction(std::string_view action, GameObject&) {
    if (action != "SettingsClick") return false;
    SettingsClick();
    return true;
}

void UISettingsPopup::CloseButtonClick() {
    ButtonClickAudio();
    if (game().world.find("Board"))
        if (Board* board = game().board()) board->state = GAME_STATE::WAITING_USER_SWAP;
    if (auto* popup = gameObject().get<Popup>()) popup->Close();
}

void UISettingsPopup::GoToMap() {
    ButtonClickAudio();
    PerformTransition(game(), toMap);
}

void UISettingsPopup::Replay() {
    ButtonClickAudio();
    // Set before the transition and kept in Configure, which outlives the scene: replaying level
    // 12 stores 12 for the map to pick up.
    game().configure().autoPopup = levelBeingPlayed(game());  // the map reopens this level's popup
    PerformTransition(game(), toMap);
}

void UISettingsPopup::OpenLevelFailed() {
    // Keeps the board out of its waiting state while one popup replaces the other, so
    // SettingsClick is refused meanwhile.
    if (Board* board = game().board()) board->state = GAME_STATE::OPENING_POPUP;
    OpenPopup(game(), Board::losePopup);
    game().audioManager().PopupLoseAudio();
    ClosePopup(game(), "SettingsPopup(Clone)");
}

void UISettingsPopup::ButtonClickAudio() { game().audioManager().ButtonClickAudio(); }

bool UISettingsPopup::onAction(std::string_view action, GameObject&) {
    if (action == "CloseButtonClick") CloseButtonClick();
    else if (action == "GoToMap") GoToMap();
    else if (action == "Replay") Replay();
    else if (action == "OpenLevelFailed") OpenLevelFailed();
    else if (action == "ButtonClickAudio") ButtonClickAudio();
    else return false;
    return true;
}

}  // namespace cc
