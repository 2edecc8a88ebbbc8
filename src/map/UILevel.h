#pragma once
// UILevel: one level button of the map. Its number is the button object's name; its look (face,
// ribbons, stars, padlock) is set from the opened level when it is made. Pressing an unlocked
// level chooses it, loads its description and opens the level popup.
//
// Template parts: the root's sprite is the face; children "Number" (text), "Star1".."Star3",
// "Lock", "YellowBanner", "PurpleBanner".

#include <string>
#include <string_view>

#include "game/Game.h"
#include "map/MapRules.h"

namespace cc {

class UILevel : public GameComponent {
public:
    static constexpr std::string_view kOpenedFace = "Sprites/Map/level_done";
    static constexpr std::string_view kCurrentFace = "Sprites/Map/level_current";
    static constexpr std::string_view kLockedFace = "Sprites/Map/level_locked";
    static constexpr std::string_view kStarGold = "Sprites/UI/Icons/star_gold";
    static constexpr std::string_view kStarGrey = "Sprites/UI/Icons/star_empty";

    int level = 0;
    MAP_LEVEL_STATUS status = MAP_LEVEL_STATUS::LOCKED;

    // The set-up: number from the name, status and look from the progress.
    void setUp();
    void start() override { setUp(); }
    bool onAction(std::string_view action, GameObject& source) override;

    // The press of the button.
    void LevelClick();

private:
    Task ShowHelpLater();
};

}  // namespace cc
