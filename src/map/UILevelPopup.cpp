/*
 * Shows the chosen level's details and lets the player pick starting boosters before spending a
 * life to play. start reads the level from LevelLoader, so the level must be loaded before the
 * popup is opened. The picks are kept as flags in Configure rather than in the popup, cleared by
 * start and flipped by BeginBoosterClick, so they do not depend on the popup staying alive.
 * Numbers 1 to 3 stand for the same booster in stock, unlockLevel, chosen and, less one, in the
 * slots array.
 */
#include "map/UILevelPopup.h"

#include "board/LevelLoader.h"
#include "economy/Life.h"
#include "map/Help.h"
#include "map/MapScene.h"
#include "presentation/PopupOpener.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/flow/LevelBeingPlayed.h"
#include "presentation/flow/SceneTransition.h"
#include "presentation/popups/PopupRules.h"
#include "progress/Configure.h"
#include "progress/GameData.h"

namespace cc {

namespace {
void setText(const ObjectRef& ref, const std::string& text) {
    if (GameObject* o = ref.get(); o && o->text) o->text->text = text;
}
void show(const ObjectRef& ref, bool on) {
    if (GameObject* o = ref.get()) o->setActive(on);
}
// Open popups are looked up by their instance name, the template name plus "(Clone)".
bool anyOpen(Game& g, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (popupPresent(g, std::string(n) + "(Clone)")) return true;
    return false;
}
}  // namespace

UILevelPopup* findLevelPopup(Game& game) {
    GameObject* o = game.world.find("Canvas/PopUps/LevelPopup(Clone)");
    return o ? o->get<UILevelPopup>() : nullptr;
}

int UILevelPopup::stock(int n) const {
    const GameData& d = game().gameData();
    // A number other than 1 or 2 falls to the third booster, so callers keep n within 1 to 3.
    return n == 1 ? d.GetBeginFiveMoves() : n == 2 ? d.GetBeginRainbow() : d.GetBeginBombBreaker();
}

int UILevelPopup::unlockLevel(int n) const {
    const Configure& c = game().configure();
    return n == 1 ? c.beginFiveMovesLevel : n == 2 ? c.beginRainbowLevel : c.beginBombBreakerLevel;
}

// Returns a reference into Configure, so BeginBoosterClick changes the stored choice by assigning
// to it.
bool& UILevelPopup::chosen(int n) const {
    Configure& c = game().configure();
    return n == 1 ? c.beginFiveMoves : n == 2 ? c.beginRainbow : c.beginBombBreaker;
}

void UILevelPopup::start() {
    Game& g = game();
    GameObject& o = gameObject();
    Configure& c = g.configure();
    const LevelLoader& loader = g.levelLoader();
    const int level = loader.level;
    levelText = o.find("Title/Text");
    cake = o.find("Cake");
    targetText = o.find("Targets/Text");
    FBLeaderboard = o.find("FBLeaderboard");
    for (int i = 0; i < 3; ++i) stars[static_cast<std::size_t>(i)] = o.find("Star" + std::to_string(i + 1) + "/Gold");

    setText(levelText, "Level " + std::to_string(level));
    c.beginFiveMoves = c.beginRainbow = c.beginBombBreaker = false;
    const int earned = g.gameData().GetLevelStar(level);
    for (int i = 0; i < 3; ++i) show(stars[static_cast<std::size_t>(i)], i < earned);
    // A cake number below 1 falls back to the first cake; number 3 gives "cake_3_4".
    if (GameObject* picture = cake.get(); picture && picture->sprite)
        picture->sprite->image = ResourceCatalogue::Cake(loader.cake < 1 ? std::string("cake_1_4")
                                                                         : "cake_" + std::to_string(loader.cake) + "_4");
    setText(targetText, loader.targetText);

    const int opened = g.gameData().GetOpendedLevel();
    for (int n = 1; n <= 3; ++n) {
        Slot& s = slots[static_cast<std::size_t>(n - 1)];
        GameObject* b = o.find("Boosters/Booster" + std::to_string(n));
        if (!b) continue;
        s.booster = b;
        s.image = b->find("Icon");
        s.tick = b->find("Selected");
        s.add = b->find("Add");
        s.number = b->find("Count/Text");
        s.locked = b->find("Locked");
        s.lockedText = b->find("Locked/Text");
        setText(s.number, std::to_string(stock(n)));
        // Unlocking goes by the opened level, not by the level being shown, so replaying an early
        // level still offers the boosters unlocked since.
        s.avaialbe = unlockLevel(n) <= opened;
        show(s.tick, false);
        if (s.avaialbe) {
            // An unlocked booster shows the add mark only at zero stock, and the badge below shows
            // only above zero, so start never shows both.
            show(s.add, stock(n) < 1);
            show(s.locked, false);
        } else {
            show(s.add, false);
            show(s.locked, true);
            if (GameObject* img = s.image.get(); img && img->sprite) img->sprite->color.a = 0.5f;
            setText(s.lockedText, "Unlock\nLevel " + std::to_string(unlockLevel(n)));
        }
        // The stock badge shows only where there is stock to show.
        if (GameObject* count = b->find("Count")) count->setActive(s.avaialbe && stock(n) >= 1);
    }
    if (!c.FBLeaderboard) show(FBLeaderboard, false);
}

bool UILevelPopup::onAction(std::string_view action, GameObject&) {
    if (action == "Play" || action == "PlayButtonClick") PlayButtonClick();
    else if (action == "SelectBooster1") BeginBoosterClick(1);
    else if (action == "SelectBooster2") BeginBoosterClick(2);
    else if (action == "SelectBooster3") BeginBoosterClick(3);
    else if (action == "FBLoginOnLevelPopup") FBLoginOnLevelPopup();
    else if (action == "ButtonClickAudio") game().audioManager().ButtonClickAudio();
    else return false;
    return true;
}

void UILevelPopup::BeginBoosterClick(int n) {
    Game& g = game();
    if (n < 1 || n > 3) return;
    if (anyOpen(g, {"BeginBooster1Popup", "BeginBooster2Popup", "BeginBooster3Popup"})) return;
    Slot& s = slots[static_cast<std::size_t>(n - 1)];
    if (!s.avaialbe) return;
    const int level = g.levelLoader().level;
    // This runs before the stock check, so the tap ends the help's step 1 even when it only opens
    // the booster's popup.
    if (level == 10 || level == 20 || level == 23)
        if (Help* help = findHelp(g); help && help->step() == 1) help->SelfDisactive();
    g.audioManager().ButtonClickAudio();
    if (stock(n) < 1) {
        OpenPopup(g, "BeginBooster" + std::to_string(n) + "Popup");
        return;
    }
    bool& choice = chosen(n);
    choice = !choice;
    show(s.tick, choice);
    // The count badge gives way to the tick while the booster is chosen. Stock is not reduced
    // here, so a second tap simply undoes the choice.
    if (GameObject* count = s.booster->find("Count")) count->setActive(!choice);
    setText(s.number, std::to_string(stock(n)));
}

void UILevelPopup::PlayButtonClick() { playChosenLevel(game()); }

// Works from the loader's level and the shared life count alone, so it needs no level popup to be
// open.
void playChosenLevel(Game& g) {
    g.audioManager().ButtonClickAudio();
    if (g.configure().life < 1) {
        // With no life left the board is not entered; the lives popup opens unless one of these is
        // already up.
        if (!anyOpen(g, {"LifePopup", "ShopPopupMap", "DailyRewardsPopup", "LuckySpinPopup", "InvitePopup", "RatePopup"}))
            OpenPopup(g, "LifePopup");
        return;
    }
    ReduceLife(g, 1);
    chooseLevel(g, g.levelLoader().level);
    PerformTransition(g, "Play");
}

void UILevelPopup::FBLoginOnLevelPopup() {
    Game& g = game();
    // Offline the player gets a message; online the tap is only logged.
    if (!g.device().networkReachable()) {
        g.dialogs().message("Network", "No Internet Access", "OK");
        return;
    }
    g.log().write("Social sign-in is not available in this build");
}

}  // namespace cc
