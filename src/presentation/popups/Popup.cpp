/*
 * Opens and closes a popup on the running scene. Open starts the appearance and, on the map and
 * the board, puts a fading background object behind the popup. Close runs the scene's close rules
 * while the popup still exists, because they look popups up by name, then takes it off the shared
 * uiPopups list and leaves popup and background to a delayed destroy.
 */
#include "presentation/popups/Popup.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/flow/SceneFlow.h"
#include "presentation/popups/AnimePoppup.h"
#include "presentation/popups/PopupRules.h"
#include "progress/Configure.h"

namespace cc {

namespace {
bool onMap(Game& g) { return g.scenes.current() == "Map"; }
bool onBoard(Game& g) { return g.scenes.current() == "Play"; }
}  // namespace

void Popup::Open() {
    Game& g = game();
    GameObject& self = gameObject();
    // An animator already in "Open" is left alone, so the animation does not start over.
    if (auto* a = self.get<Animator>(); a && a->has("Open")) {
        if (a->state() != "Open") a->play("Open");
    } else if (self.localScale.x == 0 || self.localScale.y == 0) {
        // A template without an opening animation still has to appear.
        g.tweens.scaleTo(self, {1, 1, 1}, 0.3).ease(Ease::OutBack);
    }
    if (onMap(g)) g.sceneFlow().popupEnabled = true;
    if (!onMap(g) && !onBoard(g)) return;

    GameObject& bg = g.world.create("PopupBackground", self.parent());
    Sprite& s = bg.addSprite();
    s.color = backgroundColor.withAlpha(0);
    s.size = {Camera::canvasWidth, Camera::canvasHeight};
    // The dimmed screen behind a popup keeps touches from what lies behind; a clear one (the
    // encouraging words over the board) lets them through.
    s.raycastTarget = backgroundColor.a > 0;
    bg.sortingLayer = self.sortingLayer;
    bg.sortingOrder = self.sortingOrder;
    bg.setSiblingIndex(self.siblingIndex());  // just behind the popup
    g.tweens.fadeTo(bg, backgroundColor.a, kBackgroundFadeIn);
    m_background = ObjectRef(&bg);
}

void Popup::Close() {
    if (closing_) return;
    closing_ = true;
    Game& g = game();
    GameObject& self = gameObject();
    if (auto* a = self.get<Animator>(); a && a->state() == "Open" && a->has("Close")) a->play("Close");

    if (onMap(g)) applyMapCloseRules(g);
    else if (onBoard(g)) applyBoardCloseReport(g, self.name());
    if (self.name() == "RatePopup(Clone)") g.configure().rateIncrementer = 0;

    // The popup must leave the list before checkPopUps runs; as the last entry it would still
    // count as the newest and keep its characters showing.
    auto& list = g.configure().uiPopups;
    const ObjectRef me(&self);
    list.erase(std::remove(list.begin(), list.end(), me), list.end());
    checkPopUps(g);

    if (GameObject* bg = m_background.get()) {
        // Closing within the 0.4 s fade-in would leave two fades working on one alpha, so the
        // first is killed. The fade-out ends after 0.2 s, before the object goes at 0.5 s.
        g.tweens.kill(bg->id());
        g.tweens.fadeTo(*bg, 0, kBackgroundFadeOut);
        g.destroyAfter(*bg, kCloseLifetime);
    }
    g.destroyAfter(self, kCloseLifetime);
}

bool Popup::onAction(std::string_view action, GameObject&) {
    if (action != "Close") return false;
    game().audioManager().ButtonClickAudio();
    Close();
    return true;
}

}  // namespace cc
