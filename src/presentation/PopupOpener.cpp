/*
 * Builds a popup from its template under the scene's popup holder, registers it, then starts its
 * opening through the Popup component. The free OpenPopup does all of this, and the PopupOpener
 * component only checks for a canvas before calling it. ClosePopup finds a popup again by the
 * cloned name given here.
 */
#include "presentation/PopupOpener.h"

#include "presentation/ScreenReports.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/flow/LevelBeingPlayed.h"
#include "presentation/flow/SceneFlow.h"
#include "presentation/popups/AnimePoppup.h"
#include "presentation/popups/Popup.h"
#include "presentation/popups/PopupRules.h"
#include "progress/Configure.h"

namespace cc {

GameObject* OpenPopup(Game& game, std::string_view templateName) {
    GameObject* popUps = game.world.find("Canvas/PopUps");
    if (!popUps) {
        game.log().write("Can not open popup " + std::string(templateName) + ": no Canvas/PopUps in this scene");
        return nullptr;
    }
    GameObject* popup = game.instantiate("Prefabs/Popups/" + std::string(templateName), popUps, false);
    if (!popup) return nullptr;
    const std::string name = std::string(templateName) + "(Clone)";
    popup->setName(name);
    popup->setActive(true);

    Configure& config = game.configure();
    config.uiPopups.emplace_back(popup);
    checkPopUps(game);

    // The scale is set before Open() runs, so a growing popup starts from nothing; z stays 1.
    if (!opensAtFullSize(name)) popup->localScale = {0, 0, 1};
    if (name == "CompletedPopup(Clone)" && game.sceneFlow().completedPopupOpened)
        game.sceneFlow().completedPopupOpened(game, *popup);

    Popup* behaviour = popup->get<Popup>();
    if (!behaviour) behaviour = &popup->add<Popup>();
    behaviour->Open();

    if (name == "WinPopup(Clone)") {
        // Wins on levels not won before in this run count towards the rating offer.
        const int level = levelBeingPlayed(game);
        // rateTemp keeps the highest level counted so far: at 5, winning level 6 stores 6 and adds
        // one, while winning 6 again or level 4 adds nothing.
        if (config.rateTemp < level) {
            config.rateTemp = level;
            config.rateIncrementer += 1;
        }
    }
    if (auto screen = openedScreenName(game, name)) reportScreen(game, *screen);
    return popup;
}

void ClosePopup(Game& game, std::string_view cloneName) {
    GameObject* popup = game.world.find("Canvas/PopUps/" + std::string(cloneName));
    if (!popup) return;
    // A popup without a Popup component is left as it is.
    if (Popup* p = popup->get<Popup>(); p && !p->closing()) p->Close();
}

void PopupOpener::start() {
    if (!m_canvas) m_canvas = ObjectRef(game().world.find("Canvas"));
}

GameObject* PopupOpener::OpenPopup() {
    if (!m_canvas) m_canvas = ObjectRef(game().world.find("Canvas"));
    if (!m_canvas) return nullptr;
    // The cc:: is needed because the member of the same name hides the free function here.
    return cc::OpenPopup(game(), popupPrefab);
}

bool PopupOpener::onAction(std::string_view action, GameObject&) {
    // False leaves other actions unclaimed; OpenPopup counts as handled even when no popup could
    // be opened.
    if (action != "OpenPopup") return false;
    OpenPopup();
    return true;
}

}  // namespace cc
