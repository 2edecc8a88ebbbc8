// The board's frame step (back key routing, input gating, return to play), the opening sequence
// with the target popup, and the regeneration of a board that has no possible move.

#include <algorithm>

#include "board/Board.h"
#include "board/BoardTutorial.h"
#include "board/LevelLoader.h"
#include "engine/Animator.h"
#include "presentation/audio/AudioManager.h"
#include "progress/Configure.h"

namespace cc {

// --- the frame step -------------------------------------------------------------------------

void Board::update() {
    FrameStep();
    DragSteps();
}

bool Board::needsFrame() const {
    // Presses, releases and the back key arrive as input, which the engine never skips; between
    // them only a drag still looking for its direction, a flight about to start or a pending return
    // to play needs every frame. (A flight under way only has to end before anything reads the
    // counter, and the fixed steps of the frame that reads it come first.) A drag that has chosen
    // its direction waits for its swap's tweens, which end it: until then its step only refreshes
    // deltaPosition, which nothing else reads, so those frames may go unrun; so may the step that
    // drops a finished drag from the list.
    const bool deciding = std::any_of(dragged_.begin(), dragged_.end(), [this](ItemRef ref) {
        const Item* piece = get(ref);
        return piece && piece->drag && piece->swapDirection == Vec3{};
    });
    return deciding || flights_.startWaiting() || (state == GAME_STATE::DESTROYING_ITEMS && !lockSwap && countersIdle());
}

void Board::FrameStep() {
    Input& input = engine().input;
    if (input.backPressed()) BackKey();
    if (acceptsInput()) {
        if (game().configure().touchIsSwallowed) {
            GameObject* help = engine().world.find("Help");
            if (help && help->activeInHierarchy()) return;
        }
        if (booster == BOOSTER_TYPE::NONE) {
            PressAndRelease();
        } else if (input.pressed()) {
            if (Item* piece = ItemUnderPointer()) BoosterPress(*piece);
        }
    }
    if (state == GAME_STATE::DESTROYING_ITEMS && !lockSwap && countersIdle()) state = GAME_STATE::WAITING_USER_SWAP;
}

bool Board::helpOnScreen() const {
    for (GameObject* o : {findInScene("Canvas", "Help"), findInScene("CanvasUp", "Booster/Help")})
        if (o && o->activeInHierarchy()) return true;
    return false;
}

namespace {
// Runs the action of a popup's button whose action contains `word` ("Close", "Exit", "Map"),
// as pressing it would. False when the popup has no such button.
bool pressPopupButton(GameObject& popup, std::string_view word) {
    std::vector<GameObject*> pending{&popup};
    while (!pending.empty()) {
        GameObject* o = pending.back();
        pending.pop_back();
        if (o->button && o->button->action.find(word) != std::string::npos) {
            const std::string action = o->button->action;
            return o->sendAction(action);
        }
        for (std::size_t k = 0; k < o->childCount(); ++k)
            if (GameObject* c = o->child(k)) pending.push_back(c);
    }
    return false;
}
}  // namespace

void Board::BackKey() {
    if (helpOnScreen()) return;  // a tutorial step is on screen
    auto popup = [&](std::string_view clone) { return popupObject(clone); };
    if (popup("RewardedPopup(Clone)")) {
        ClosePopup("RewardedPopup(Clone)");
        return;
    }
    if (GameObject* settings = popup("SettingsPopup(Clone)")) {
        // Its close button returns the board to play.
        pressPopupButton(*settings, "Close");
        state = GAME_STATE::WAITING_USER_SWAP;
        ClosePopup("SettingsPopup(Clone)");
        return;
    }
    if (popup("ShopPopupPlay(Clone)")) {
        ClosePopup("ShopPopupPlay(Clone)");
        return;
    }
    for (const char* clone : {"SingleBoosterPopup(Clone)", "RainbowBoosterPopup(Clone)", "RowBoosterPopup(Clone)",
                              "OvenBoosterPopup(Clone)", "ColumnBoosterPopup(Clone)"}) {
        if (GameObject* p = popup(clone)) {
            pressPopupButton(*p, "Close");
            ClosePopup(clone);
            return;
        }
    }
    if (GameObject* lose = popup("LosePopup(Clone)"); lose && !mapBtnClicked) {
        pressPopupButton(*lose, "Exit");
        ClosePopup("LosePopup(Clone)");
        return;
    }
    if (GameObject* win = popup("WinPopup(Clone)"); win && !mapBtnClicked) {
        pressPopupButton(*win, "Map");
        ClosePopup("WinPopup(Clone)");
        return;
    }
    if (lockSwap || state != GAME_STATE::WAITING_USER_SWAP) return;
    // Open the settings as the settings button does.
    if (GameObject* button = findInScene("CanvasUp", "Group/Settings"); button && button->button) {
        const std::string action = button->button->action;
        button->sendAction(action);
    } else {
        state = GAME_STATE::OPENING_POPUP;
        OpenPopup("SettingsPopup");
    }
}

void Board::PressAndRelease() {
    const Input& input = engine().input;
    if (input.pressed()) {
        Item* piece = ItemUnderPointer();
        if (piece && piece->Movable()) {
            piece->drag = true;
            piece->mousePostion = pointerPosition();
            piece->deltaPosition = {};
            movingGingerbread = generatingGingerbread = skipGenerateGingerbread = false;
            dragged_.push_back(piece->ref());
        }
    }
    if (input.released()) {
        if (Item* piece = ItemUnderPointer()) {
            piece->drag = false;
            piece->swapDirection = {};
        }
    }
}

void Board::DragSteps() {
    for (std::size_t k = 0; k < dragged_.size();) {
        Item* piece = get(dragged_[k]);
        if (!piece || !piece->drag) {
            dragged_.erase(dragged_.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        piece->DragStep();
        ++k;
    }
}

void Board::playMascot(std::string_view clip) {
    if (GameObject* mascot = player[static_cast<std::size_t>(playerIndex)].get())
        if (Animator* a = mascot->get<Animator>(); a && a->has(clip)) a->play(clip);
}

// --- the opening sequence -------------------------------------------------------------------

void Board::TargetPopup() { startTask("StartTargetPopup", StartTargetPopup()); }

Task Board::StartTargetPopup() {
    state = GAME_STATE::OPENING_POPUP;
    co_await Seconds(0.5);
    audio().PopupTargetAudio();
    audio().PlaySound(audio().laughClip_02);
    OpenPopup(targetPopup);
    co_await Seconds(1.9);
    ClosePopup("TargetPopup(Clone)");
    co_await Seconds(0.5);
    state = GAME_STATE::WAITING_USER_SWAP;
    if (BoardTutorial* help = tutorial(); help && help->help()) help->Show();
    else Hint();
    if (game().configure().beginFiveMoves) startTask("Plus5MovesPopup", Plus5MovesPopup());
}

Task Board::Plus5MovesPopup() {
    game().configure().beginFiveMoves = false;
    OpenPopup(plus5MovesPopup);
    co_await Seconds(1);
    ClosePopup("Plus5MovesPopup(Clone)");
}

// --- a board without moves ------------------------------------------------------------------

namespace {
constexpr int kMaxRegenerations = 100;  // recolourings tried, one a frame, before giving up
}  // namespace

bool Board::hasRecolourablePiece() const {
    for (const Node& n : nodes)
        if (n.item && n.item->Movable() && n.item->IsCookie()) return true;
    return false;
}

Task Board::NoMatchesRegenerate() {
    state = GAME_STATE::NO_MATCHES_REGENERATING;
    lockSwap = true;
    audio().PopupNoMatchesAudio();
    OpenPopup(noMatchesPopup);
    co_await Seconds(1);
    ClosePopup("NoMatchesdPopup(Clone)");
    co_await Seconds(0.5);
    // Slide the whole board one screen width to the left and back.
    const Camera& camera = engine().camera;
    const float away = -(Camera::aspect() * camera.orthographicSize * 2);
    const Vec3 home = gameObject().localPosition;
    engine().tweens.moveTo(gameObject(), {away, home.y, home.z}, 0.5).local().ease(Ease::OutBack);
    co_await Seconds(0.5);
    NoMoveRegenerate();
    // Bounded: some boards have no move whatever their colours (one colour in use, shapes where
    // no three line up); then the board is left as it is rather than recoloured forever.
    for (int tries = 0; !GetHintByColor(); ++tries) {
        if (tries == kMaxRegenerations) {
            regenerationFailed_ = true;
            game().log().write("Level " + std::to_string(levelLoader().level) +
                               ": no possible move even after recolouring the board");
            break;
        }
        NoMoveRegenerate();
        co_await NextFrame();
    }
    engine().tweens.moveTo(gameObject(), {0, home.y, home.z}, 0.5).local().ease(Ease::OutBack);
    co_await Seconds(0.5);
    state = GAME_STATE::WAITING_USER_SWAP;
    FindMatches();
    --checkHintCall;
}

void Board::NoMoveRegenerate() {
    LevelLoader& level = levelLoader();
    for (Node& n : nodes)
        if (n.item && n.item->Movable() && n.item->IsCookie()) n.item->ChangeSpriteAndType(level.RandomColor());
}

std::vector<int>& Board::Shuffle(std::vector<int>& list) {
    Random& random = engine().random;
    for (int n = static_cast<int>(list.size()); n >= 2; --n) {
        const int k = random.range(0, n);
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
    }
    return list;
}

}  // namespace cc
