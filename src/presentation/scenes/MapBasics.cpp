/*
 * Drives the map scene from its start: it opens the level popup another screen asked for through
 * autoPopup, answers the back key and starts the newest opened level. The back key depends on
 * popupEnabled, the flag that Popup::Open raises and the map close rules recompute.
 */
#include "presentation/scenes/MapBasics.h"

#include <array>

#include "presentation/PopupOpener.h"
#include "presentation/ScreenReports.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/flow/LevelBeingPlayed.h"
#include "presentation/flow/SceneFlow.h"
#include "presentation/flow/SceneTransition.h"
#include "presentation/popups/PopupRules.h"
#include "progress/Configure.h"
#include "progress/GameData.h"

namespace cc {

void MapBasics::start() {
    Game& g = game();
    // For the first second on the map the back key does not open the quit popup.
    nextTime_quitpopup = static_cast<float>(g.clock.time()) + 1;
    g.sceneFlow().popupEnabled = false;
    reportScreen(g, "Game Map");
    // Zero means no request, and a number past maxLevel is ignored.
    const int level = g.configure().autoPopup;
    if (level > 0 && level <= g.configure().maxLevel)
        g.tasks.start(objectId(), "MapBasics.AutoPopup", AutoPopup(level));
}

Task MapBasics::AutoPopup(int level) {
    co_await EndOfFrame();
    Game& g = game();
    chooseLevel(g, level);
    // Cleared once used, so the next visit to the map does not open the same popup again.
    g.configure().autoPopup = 0;
    OpenPopup(g, "LevelPopup");
}

void MapBasics::update() {
    if (game().input.backPressed()) BackKey();
}

void MapBasics::BackKey() {
    Game& g = game();
    if (g.sceneFlow().loading()) return;
    if (g.sceneFlow().popupEnabled) {
        // Only the first active popup in this order closes per key press. With the life and level
        // popups both open, the life popup goes first.
        static constexpr std::array<std::string_view, 12> kOrder{
            "RatePopup", "BeginBooster1Popup", "BeginBooster2Popup", "BeginBooster3Popup",
            "DailyRewardsPopup", "SettingsPopupMap", "ShopPopupMap", "LuckySpinPopup",
            "LifePopup", "PackagePopup", "LevelPopup", "QuitPopup"};
        for (std::string_view name : kOrder) {
            const std::string clone = std::string(name) + "(Clone)";
            GameObject* popup = g.world.find("Canvas/PopUps/" + clone);
            if (!popup || !popup->activeInHierarchy()) continue;
            if (name == "LuckySpinPopup") {
                // While the wheel turns its close button is not pressable, and nothing closes.
                GameObject* close = popup->findInChildren("Close");
                // Returns instead of continuing, so popups later in the order stay open too.
                if (close && close->button && !close->button->interactable) return;
            }
            ClosePopup(g, clone);
            return;
        }
        return;
    }
    if (!popupPresent(g, "Canvas/PopUps/QuitPopup(Clone)") && g.clock.time() > nextTime_quitpopup)
        OpenPopup(g, "QuitPopup");
}

void MapBasics::PlayLevel() {
    Game& g = game();
    g.audioManager().ButtonClickAudio();
    // The level must be chosen before the change to the board scene begins.
    chooseLevel(g, g.gameData().GetOpendedLevel());
    PerformTransition(g, "Play");
}

bool MapBasics::onAction(std::string_view action, GameObject&) {
    if (action != "PlayLevel") return false;
    PlayLevel();
    return true;
}

}  // namespace cc
