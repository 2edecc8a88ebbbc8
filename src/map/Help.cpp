/*
 * Runs the tutorial of a scene by level number and step_. Show and ShowOnMap look up a table row
 * for the current pair, create its overlay and move step_ on to the row's next value. Hide takes
 * the overlay away after the move, and SelfDisactive ends the tutorial by switching the
 * controller's object off.
 */
#include "map/Help.h"

#include <array>

#include "board/Board.h"
#include "board/LevelLoader.h"
#include "map/HelpSteps.h"
#include "progress/Configure.h"
#include "progress/GameData.h"

namespace cc {

namespace {
bool in(int level, std::initializer_list<int> levels) {
    for (int l : levels)
        if (l == level) return true;
    return false;
}
}  // namespace

Help* findHelp(Game& game) {
    GameObject* o = game.world.find("Canvas/Help");
    return o ? o->get<Help>() : nullptr;
}

// Once SelfDisactive has switched the controller off, the activity check keeps later popups from
// showing help again.
void showMapHelp(Game& game) {
    if (Help* h = findHelp(game); h && h->onMap && h->isActiveAndEnabled()) {
        h->setHelp(true);
        h->ShowOnMap();
    }
}

bool mapHelpOnScreen(Game& game) {
    Help* h = findHelp(game);
    return h && h->stepOnScreen();
}

int Help::level() const { return game().levelLoader().level; }

void Help::start() {
    if (onMap) {
        help_ = true;
        return;
    }
    if (boardTutorialLevel(level())) help_ = true;
    else SelfDisactive();
}

bool Help::stepOnScreen() const {
    GameObject* c = current.get();
    return c && c->activeInHierarchy();
}

// On failure it returns nullptr and leaves `current` alone. Callers move step_ only on success, so
// a failed step can be tried again.
GameObject* Help::createOverlay(std::string_view overlay, std::string_view objectName) {
    GameObject* o = game().instantiate(ResourceCatalogue::HelpStep(overlay), &gameObject());
    if (!o) return nullptr;
    o->setName(std::string(objectName));
    o->localScale = {1, 1, 1};
    current = o;
    return o;
}

void Help::Show() {
    Game& g = game();
    const int lv = level();
    if (lv < g.gameData().GetOpendedLevel()) return SelfDisactive();  // already won once
    // A booster level whose condition does not hold ends the tutorial, whereas a missing row below
    // only shows nothing.
    if (auto booster = taughtBooster(lv); booster && !conditionHolds(*booster, g.gameData())) return SelfDisactive();
    const HelpStepRow* row = findHelpStep(boardHelpSteps(), lv, step_);
    if (!row) return;
    if (createOverlay(row->overlay, row->objectName)) step_ = row->stepAfter;
}

// Unlike Show, this returns without ending the controller when nothing fits, so a later level
// popup can try again.
void Help::ShowOnMap() {
    Game& g = game();
    const int lv = level();
    if (g.gameData().GetOpendedLevel() > lv) return;
    const HelpStepRow* row = findHelpStep(mapHelpSteps(), lv, step_);
    if (!row || !conditionHolds(row->condition, g.gameData())) return;
    if (createOverlay(row->overlay, row->objectName)) step_ = row->stepAfter;
}

void Help::ShowBoosterStep() {
    const int lv = level();
    if (!help_ || step_ != 1 || !taughtBooster(lv)) return;
    if (GameObject* c = current.get()) c->setActive(false);
    const std::string overlay = "Level" + std::to_string(lv) + "Step2";
    const std::string name = "Level " + std::to_string(lv) + " Step 2";
    if (createOverlay(overlay, name)) step_ = 2;
}

// On a booster level such as 7, the first call at step 1 only hides the overlay; the call at step
// 2 also ends the tutorial. Levels 300 to 450 need no hiding of their own, because the overlay
// lies under the controller that is switched off.
void Help::Hide() {
    const int lv = level();
    if (in(lv, {1, 2, 3, 4, 5, 7, 12, 15, 18, 25, 100, 150}))
        if (GameObject* c = current.get()) c->setActive(false);
    if (in(lv, {100, 150, 300, 350, 400, 450}) || (taughtBooster(lv) && step_ == 2)) {
        step_ = 0;
        SelfDisactive();
    }
}

void Help::HideOnSwapBack() {
    if (!in(level(), {2, 3})) return;
    // Reset by hand, as SelfDisactive leaves step_ unchanged and the board reads it even without a
    // tutorial.
    step_ = 0;
    SelfDisactive();
}

void Help::SelfDisactive() {
    Game& g = game();
    // On the map board() is nullptr, so no hint watch starts there.
    if (Board* board = g.board()) board->Hint();
    help_ = false;
    gameObject().setActive(false);
}

}  // namespace cc
