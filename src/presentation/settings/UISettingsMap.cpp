/*
 * Refreshes the map's settings popup whenever its components are enabled: one hides the social
 * buttons, the other writes the version and empties the ID line. Both answer only the click-sound
 * action.
 */
#include "presentation/settings/UISettingsMap.h"

#include "presentation/audio/AudioManager.h"

namespace cc {

void UISettingsMap::onEnable() {
    // Searched only while the reference is empty, so later openings reuse the object already
    // found.
    if (!facebookButton) facebookButton = ObjectRef(gameObject().findInChildren("FacebookButton"));
    if (!facebookLogoutButton) facebookLogoutButton = ObjectRef(gameObject().findInChildren("FacebookLogoutButton"));
    FacebookInteractions();
}

void UISettingsMap::FacebookInteractions() {
    if (facebookButton) facebookButton->setActive(false);
    if (facebookLogoutButton) facebookLogoutButton->setActive(false);
    if (GameObject* login = game().world.find("FacebookLogin")) login->localScale = {1, 1, 1};
}

bool UISettingsMap::onAction(std::string_view action, GameObject&) {
    if (action != "ButtonClickAudio") return false;
    game().audioManager().ButtonClickAudio();
    return true;
}

void UISettingsPopupMap::onEnable() {
    if (!versionNum) versionNum = ObjectRef(gameObject().findInChildren("VersionNum"));
    if (!parseID) parseID = ObjectRef(gameObject().findInChildren("ParseID"));
    // Clears whatever text the template carries; a missing object or text part is skipped.
    if (GameObject* id = parseID.get(); id && id->text) id->text->text.clear();
    // For app version 1.2 the line reads "Version : 1.2".
    if (GameObject* v = versionNum.get(); v && v->text) v->text->text = "Version : " + game().device().appVersion();
}

bool UISettingsPopupMap::onAction(std::string_view action, GameObject&) {
    if (action != "ButtonClickAudio") return false;
    game().audioManager().ButtonClickAudio();
    return true;
}

}  // namespace cc
