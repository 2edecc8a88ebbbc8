/*
 * Registers a scene built from two templates and picks the scene a fresh game opens with.
 * Registration stores only a builder, so it must come before startFirstScene, which may fall back
 * to "Demo".
 */
#include "app/DemoScene.h"

#include "engine/ParticleSystem.h"
#include "game/Game.h"

namespace cc::app {

namespace {

// Answers the demo's button: the button bounces, sparks fly, the middle cookie jumps.
class DemoController : public GameComponent {
public:
    bool onAction(std::string_view action, GameObject& source) override {
        if (action != "DemoTap") return false;
        Game& g = game();
        g.tweens.punchScale(source, {0.18f, 0.18f, 0}, 0.45).id("tap");
        if (GameObject* burst = gameObject().find("Button/Burst"); burst && burst->particles)
            playParticles(*burst->particles);
        if (GameObject* cookie = g.world.find("DemoWorld/Cookies/Middle"))
            g.tweens.punchScale(*cookie, {0.35f, 0.35f, 0}, 0.6).id("tap");
        ++taps_;
        // The first tap shows "Sweet!", the third "Sweet! x3"; a canvas without a hint still
        // counts its taps.
        if (GameObject* hint = gameObject().find("Hint"); hint && hint->text)
            hint->text->text = taps_ == 1 ? "Sweet!" : "Sweet! x" + std::to_string(taps_);
        return true;
    }

private:
    int taps_ = 0;
};

}  // namespace

void registerDemoScene(Game& game) {
    game.scenes.add("Demo", [](Engine& e) {
        e.instantiate("Demo/World");
        // The controller sits on the canvas because its lookups, such as "Button/Burst", are paths
        // below its own object.
        if (GameObject* canvas = e.instantiate("Demo/Canvas")) canvas->add<DemoController>();
    });
}

void startFirstScene(Game& game) {
    if (game.scenes.changing() || !game.scenes.current().empty()) return;
    game.scenes.load(game.scenes.has("Splash") ? "Splash" : "Demo");
    game.scenes.applyPending(game);  // built before the first frame, so the first frame shows it
}

}  // namespace cc::app
