#pragma once
// The map's two small popups. UIRatePopup ("RatePopup") asks for a store rating: opening it
// stamps "LastRateTimeTicks", its rate button opens the store page and remembers that it was
// opened. UIQuitPopup ("QuitPopup") asks before the app ends; it also offers the store page.

#include <string>
#include <string_view>

#include "game/Game.h"
#include "progress/StoredSettingKeys.h"

namespace cc {

// The store page of this app: "market://details?id=" followed by its identifier.
std::string storePageAddress(Game& game);

class UIRatePopup : public GameComponent {
public:
    static constexpr std::string_view LastRateTimeTicks = keys::LastRateTimeTicks.name;

    // At creation: the moment of this offer, as ticks text.
    void create();
    void RateUsButtonClick();
    bool onAction(std::string_view action, GameObject& source) override;
};

class UIQuitPopup : public GameComponent {
public:
    void RateUsButtonClick();
    void QuitButtonClick();
    bool onAction(std::string_view action, GameObject& source) override;
};

}  // namespace cc
