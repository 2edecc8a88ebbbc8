/*
 * Handles the buttons of the rating offer and the quit question. Both get the store address from
 * one helper, but only the rating offer writes settings: the time when it is created and a flag
 * when its rate button is pressed. Each onAction maps an action name to its handler and returns
 * false for names it does not know.
 */
#include "presentation/settings/UIRatePopup.h"

#include "presentation/audio/AudioManager.h"
#include "presentation/popups/Popup.h"
#include "progress/StoredSettingKeys.h"
#include "progress/Ticks.h"

namespace cc {

std::string storePageAddress(Game& game) { return "market://details?id=" + game.device().appIdentifier(); }

// Stamped when the popup is created, so an offer that is closed unanswered counts too.
void UIRatePopup::create() {
    game().settings().setString(LastRateTimeTicks, ticks::toText(game().calendar().nowTicks()));
}

void UIRatePopup::RateUsButtonClick() {
    game().audioManager().ButtonClickAudio();
    game().device().openUrl(storePageAddress(game()));
    game().settings().setInt(keys::RateUsOpened, 1);
    // The offer is answered: the popup goes away as its close button would make it.
    if (auto* popup = gameObject().get<Popup>()) popup->Close();
}

bool UIRatePopup::onAction(std::string_view action, GameObject&) {
    if (action == "RateUsButtonClick") RateUsButtonClick();
    else if (action == "ButtonClickAudio") game().audioManager().ButtonClickAudio();
    else return false;
    return true;
}

// Unlike the rating offer, this neither stores RateUsOpened nor closes its own popup.
void UIQuitPopup::RateUsButtonClick() {
    game().audioManager().ButtonClickAudio();
    game().device().openUrl(storePageAddress(game()));
}

void UIQuitPopup::QuitButtonClick() {
    game().audioManager().ButtonClickAudio();
    game().device().quit();
}

bool UIQuitPopup::onAction(std::string_view action, GameObject&) {
    if (action == "RateUsButtonClick") RateUsButtonClick();
    else if (action == "QuitButtonClick") QuitButtonClick();
    else if (action == "ButtonClickAudio") game().audioManager().ButtonClickAudio();
    else return false;
    return true;
}

}  // namespace cc
