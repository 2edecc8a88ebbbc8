#pragma once
// The per-popup rules of opening and closing, by the popup's object name ("LifePopup(Clone)"):
// which popups appear at full size at once, which screen name an opening reports, and what
// closing a popup on the map or the board decides about covering popups and the screen left.

#include <optional>
#include <string>
#include <string_view>

namespace cc {

class Game;

// True for the popups that appear at full size at once (target, success, completed, failed
// animation and the three encouragements); every other popup grows from scale 0.
bool opensAtFullSize(std::string_view cloneName);

// The screen name reported when the popup opens; nullopt for popups that report nothing.
std::optional<std::string> openedScreenName(Game& game, std::string_view cloneName);

// True when an active object of this name exists (a popup is found by its bare name).
bool popupPresent(Game& game, std::string_view name);

// On the map: recomputes the map's covered flag after `cloneName` starts closing (the closing
// popup still counts as present) and reports the screen the player returns to.
void applyMapCloseRules(Game& game);
// On the board: closing one of the pause or booster popups reports "Level -<n> Playing".
void applyBoardCloseReport(Game& game, std::string_view cloneName);

}  // namespace cc
