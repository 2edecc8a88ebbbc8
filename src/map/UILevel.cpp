/*
 * Turns a button object's name into a level number, dresses the button for the player's progress,
 * and answers its press. The status that setUp stores is what LevelClick later checks, so look and
 * response agree until setUp runs again. A press that goes through loads the level, records the
 * choice, opens the popup and then starts the delayed help.
 */
#include "map/UILevel.h"

#include <charconv>

#include "board/LevelLoader.h"
#include "map/Help.h"
#include "map/MapCamera.h"
#include "map/MenuLevelSelections.h"
#include "presentation/PopupOpener.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/flow/LevelBeingPlayed.h"
#include "presentation/popups/PopupRules.h"
#include "progress/Configure.h"
#include "progress/GameData.h"

namespace cc {

namespace {
void showChild(GameObject& o, std::string_view name, bool on) {
    if (GameObject* c = o.find(name)) c->setActive(on);
}
}  // namespace

void UILevel::setUp() {
    GameObject& o = gameObject();
    const std::string& name = o.name();
    // A name that is not a number leaves level as it was, 0 on a new button.
    std::from_chars(name.data(), name.data() + name.size(), level);
    Game& g = game();
    // levelButtonLook makes the decisions from level, progress and stars; the rest of setUp only
    // applies them, skipping parts the template lacks.
    const LevelButtonLook look = levelButtonLook(level, g.gameData().GetOpendedLevel(),
                                                 g.gameData().GetLevelStar(level), g.configure().maxLevel);
    status = look.status;
    if (o.sprite) {
        const std::string_view face = status == MAP_LEVEL_STATUS::CURRENT  ? kCurrentFace
                                      : status == MAP_LEVEL_STATUS::OPENED ? kOpenedFace
                                                                           : kLockedFace;
        o.sprite->image = std::string(face);
    }
    if (GameObject* number = o.find("Number")) {
        if (number->text) number->text->text = std::to_string(level);
        number->setActive(look.numberShown);
    }
    showChild(o, "Lock", look.lockShown);
    showChild(o, "YellowBanner", look.yellowRibbon);
    showChild(o, "PurpleBanner", look.purpleRibbon);
    if (o.button) o.button->pressedScale = look.pressAnimation ? 0.93f : 1.0f;
    for (int i = 0; i < 3; ++i) {
        GameObject* star = o.find("Star" + std::to_string(i + 1));
        if (!star) continue;
        switch (look.stars[static_cast<std::size_t>(i)]) {
            case StarLook::AsDesigned: break;
            case StarLook::Hidden: star->setActive(false); break;
            case StarLook::Gold:
                star->setActive(true);
                if (star->sprite) star->sprite->image = std::string(kStarGold);
                break;
            case StarLook::Grey:
                star->setActive(true);
                if (star->sprite) star->sprite->image = std::string(kStarGrey);
                break;
        }
    }
}

bool UILevel::onAction(std::string_view action, GameObject&) {
    if (action != "LevelClick") return false;
    LevelClick();
    return true;
}

void UILevel::LevelClick() {
    Game& g = game();
    // A drag of the map that began on a button is a scroll, not a press.
    if (MapCamera* cam = findMapCamera(g); cam && cam->dragged()) return;
    g.audioManager().ButtonClickAudio();
    // A locked level still clicks but goes no further, and neither does a second press while the
    // popup is up.
    if (status == MAP_LEVEL_STATUS::LOCKED || popupPresent(g, "LevelPopup(Clone)")) return;
    g.audioManager().PlayFunVocal(g.audioManager().fun_vocal);
    // A first visitor who taps a level instead of the flag has found the way: the hint goes.
    if (MenuLevelSelections* ground = findGroundController(g); ground && ground->welcomeShown()) {
        ground->dismissWelcome();
        // dismissWelcome does not touch the camera, so the scrolling switched off at the first
        // visit is restored here.
        if (MapCamera* cam = findMapCamera(g)) cam->scrolling = true;
    }
    g.levelLoader().level = level;
    // Loading comes before opening: the popup's start reads the level, cake and target text from
    // the loader.
    g.levelLoader().LoadLevel(false);
    chooseLevel(g, level);
    OpenPopup(g, "LevelPopup");
    g.tasks.start(objectId(), "UILevel.ShowHelp", ShowHelpLater());
}

Task UILevel::ShowHelpLater() {
    // The wait suspends only this task; LevelClick returns meanwhile and the help comes half a
    // second later.
    co_await Seconds(0.5);
    showMapHelp(game());
}

}  // namespace cc
