/*
 * Looks up the splash screen's optional children, hides them, and turns the start button's action
 * into a click sound and a scene change.
 */
#include "presentation/scenes/SplashScene.h"

#include "presentation/audio/AudioManager.h"
#include "presentation/flow/SceneTransition.h"

namespace cc {

void SplashScene::start() {
    facebookButton = ObjectRef(gameObject().findInChildren("FacebookButton"));
    facebookLogoutButton = ObjectRef(gameObject().findInChildren("FacebookLogoutButton"));
    loadingParse = ObjectRef(gameObject().findInChildren("LoadingParse"));
    // The lookup may find nothing, so each use is guarded and a template without the child still
    // works.
    if (loadingParse) loadingParse->setActive(false);
    FacebookInteractions();
}

void SplashScene::FacebookInteractions() {
    // No social session exists yet in this build: neither button may offer a sign-in that
    // cannot happen.
    if (facebookButton) facebookButton->setActive(false);
    if (facebookLogoutButton) facebookLogoutButton->setActive(false);
}

void SplashScene::TouchStartClick() {
    game().audioManager().ButtonClickAudio();
    // Without a SceneTransition on this object the press only plays the sound.
    if (auto* t = gameObject().get<SceneTransition>()) t->PerformTransition();
}

bool SplashScene::onAction(std::string_view action, GameObject&) {
    if (action != "TouchStartClick") return false;
    TouchStartClick();
    return true;
}

}  // namespace cc
