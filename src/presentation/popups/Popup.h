#pragma once
// Popup: the behaviour every popup template carries ("components": [{"type": "Popup",
// "backgroundColor": "#000000b0"}]). Opening dims the screen behind the popup with a fading
// "PopupBackground"; closing plays the popup's "Close" animation, updates what the map knows
// about covering popups, reports the screen the player returns to, and removes the popup and
// its background 0.5 s later. Open popups are listed, oldest first, in Configure::uiPopups.

#include <string_view>

#include "engine/Math.h"
#include "game/Game.h"

namespace cc {

class Popup : public GameComponent {
public:
    static constexpr double kBackgroundFadeIn = 0.4;
    static constexpr double kBackgroundFadeOut = 0.2;
    static constexpr double kCloseLifetime = 0.5;

    Color backgroundColor{0, 0, 0, 0.69f};
    ObjectRef m_background;

    // Dims the screen behind the popup (map and board) and marks the map as covered.
    void Open();
    // Closes the popup; a second call while it is already closing does nothing.
    void Close();
    bool closing() const { return closing_; }

    // "Close" buttons of the popup's template close it.
    bool onAction(std::string_view action, GameObject& source) override;

private:
    bool closing_ = false;
};

}  // namespace cc
