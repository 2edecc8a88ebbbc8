#pragma once
// The map's settings popup ("SettingsPopupMap"): the sound and music switches, the version
// line, and the social sign-in and sign-out buttons. UISettingsMap owns the social part, which
// stays hidden until the online work brings a social session; UISettingsPopupMap fills the
// information lines each time the popup shows.

#include "game/Game.h"

namespace cc {

class UISettingsMap : public GameComponent {
public:
    ObjectRef facebookButton, facebookLogoutButton;
    bool clicking3 = false;
    bool isFBLogout = false;

    void onEnable() override;
    // Shows the sign-in or sign-out button for the social session; without one both stay hidden.
    void FacebookInteractions();
    bool onAction(std::string_view action, GameObject& source) override;
};

class UISettingsPopupMap : public GameComponent {
public:
    ObjectRef versionNum, parseID;

    void onEnable() override;
    bool onAction(std::string_view action, GameObject& source) override;
};

}  // namespace cc
