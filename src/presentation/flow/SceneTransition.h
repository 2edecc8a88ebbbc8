#pragma once
// SceneTransition: the change from one scene to another ("Splash", "Map", "Play") behind the
// loading screen. As a component ({"type": "SceneTransition", "scene": "Map"}) it is the target
// a button or screen hands to; the free function is the same change for code.

#include <string>
#include <string_view>

#include "game/Game.h"

namespace cc {

// Changes to `scene`: shows the social login object only on the map, hides the board's popups
// at once (or, leaving the map, stamps `exitDateTime`), starts the loading screen and empties
// `uiPopups`. Does nothing for an unknown scene or while another change is loading.
void PerformTransition(Game& game, std::string_view scene);

class SceneTransition : public GameComponent {
public:
    std::string scene;  // the target scene (designer value)

    void PerformTransition() { cc::PerformTransition(game(), scene); }
    bool onAction(std::string_view action, GameObject& source) override;
};

}  // namespace cc
