#pragma once
// Opening and closing popups, the one way every layer does it. A popup is made from the template
// "Prefabs/Popups/<templateName>", named "<templateName>(Clone)" and placed under "Canvas/PopUps"
// of the current scene; closing runs its Popup::Close. A button opens one with the template
// component {"type": "PopupOpener", "popupPrefab": "ShopPopupMap"} and the action "OpenPopup".

#include <string>
#include <string_view>

#include "game/Game.h"

namespace cc {

// Opens a popup with the whole opening procedure: listed in uiPopups (and the animated
// characters decided), grown from scale 0 unless it appears at full size, dimmed background,
// opening animation, rating counter for the win popup, screen report. nullptr (and one log
// line) when the scene has no "Canvas/PopUps" or the template is missing.
GameObject* OpenPopup(Game& game, std::string_view templateName);

// Closes "Canvas/PopUps/<cloneName>" when it is open and not already closing.
void ClosePopup(Game& game, std::string_view cloneName);

// A button's popup source: opens `popupPrefab` when its button runs "OpenPopup".
class PopupOpener : public GameComponent {
public:
    std::string popupPrefab;
    ObjectRef m_canvas;

    void start() override;
    GameObject* OpenPopup();
    bool onAction(std::string_view action, GameObject& source) override;
};

}  // namespace cc
