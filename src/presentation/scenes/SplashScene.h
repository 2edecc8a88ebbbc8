#pragma once
// SplashScene: the first screen. Its touch-to-play button ("TouchStartClick") changes to the
// scene of the SceneTransition on the same object (the map). The social sign-in and sign-out
// buttons stay hidden until the online work brings a social session.

#include "game/Game.h"

namespace cc {

class SplashScene : public GameComponent {
public:
    ObjectRef facebookButton, facebookLogoutButton, loadingParse;

    void start() override;
    void TouchStartClick();
    // Shows the sign-in or sign-out button for the social session; without one both stay hidden.
    void FacebookInteractions();
    bool onAction(std::string_view action, GameObject& source) override;
};

}  // namespace cc
