#include "economy/CoinShop.h"

#include <string_view>

#include "economy/ShopManager.h"
#include "game/Game.h"
#include "map/MapScene.h"
#include "presentation/PopupOpener.h"
#include "presentation/popups/PopupRules.h"

namespace cc {

bool onBoardScene(Game& game) { return game.scenes.current() == "Play"; }

GameObject* OpenCoinShop(Game& game) {
    if (onBoardScene(game)) {
        if (popupPresent(game, "ShopPopupPlay(Clone)")) return nullptr;
        return OpenPopup(game, ShopManager::kPlayShop);
    }
    if (MapScene* map = findMapScene(game)) {
        map->CoinButtonClick();
        GameObject* shop = game.world.find("Canvas/PopUps/ShopPopupMap(Clone)");
        return shop && shop->activeInHierarchy() ? shop : nullptr;
    }
    // A map scene without its controller (headless tools): the same rules.
    for (std::string_view covering : {"ShopPopupMap(Clone)", "DailyRewardsPopup(Clone)", "InvitePopup(Clone)", "RatePopup(Clone)"})
        if (popupPresent(game, covering)) return nullptr;
    // While the wheel turns its close button is not pressable, and the coin button is ignored.
    if (GameObject* wheel = game.world.find("Canvas/PopUps/LuckySpinPopup(Clone)"))
        if (GameObject* close = wheel->findInChildren("Close"); close && close->button && !close->button->interactable)
            return nullptr;
    return OpenPopup(game, ShopManager::kMapShop);
}

void refreshMapCoinLabel(Game& game) {
    if (MapScene* map = findMapScene(game)) map->UpdateCoinAmountLabel();
}

}  // namespace cc
