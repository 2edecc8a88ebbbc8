/*
 * Turns requests for board looks into game objects made from templates. bind comes first: until
 * then shown() is false, and show and showOnCanvas return nullptr without touching the engine.
 * Both go through templateOf, which keeps each template it has looked up, then place the new
 * object under the board root or the given canvas.
 */
#include "board/BoardEffects.h"

#include "engine/Engine.h"
#include "progress/ResourceCatalogue.h"

namespace cc {

void BoardEffects::bind(Engine& engine, ObjectId boardRoot) {
    engine_ = &engine;
    root_ = boardRoot;
    using RC = ResourceCatalogue;
    // Entry 0 is left alone, so asking for colour 0 passes an empty path and show returns nullptr.
    for (int c = 1; c <= 6; ++c) {
        const auto k = static_cast<std::size_t>(c);
        cookieExplosion[k] = RC::CookieExplosion(c);
        breakerExplosion[k] = RC::BreakerExplosion(c);
        colRowBreaker[k] = RC::ColRowBreaker(c);
        columnBeam[k] = RC::ColumnBreakerAnimation(c);
        bigColumnBeam[k] = RC::BigColumnBreakerAnimation(c);
    }
    rainbow = RC::RainbowExplosion();
    ring = RC::RingExplosion();
    marshmallowExplosion = RC::MarshmallowExplosion();
    chocolateExplosion = RC::ChocolateExplosion();
    missile = "Prefabs/PlayScene/Booster/Missile";
}

bool BoardEffects::shown() const { return engine_ && (alwaysShow || engine_->drawHook); }

const std::shared_ptr<const Template>& BoardEffects::templateOf(const std::string& path) {
    auto it = templates_.find(path);
    // A failed lookup is stored too, as a null pointer, so a missing template is not searched for
    // again. Callers check shown() first, because engine_ is used here untested.
    if (it == templates_.end()) it = templates_.emplace(path, engine_->resources.getTemplate(path)).first;  // logs once
    return it->second;
}

GameObject* BoardEffects::show(const std::string& path, Vec3 at, float rotation) {
    if (!shown() || path.empty()) return nullptr;
    const auto& t = templateOf(path);
    GameObject* root = engine_->world.get(root_);
    if (!t || !root) return nullptr;
    GameObject& o = engine_->instantiate(t, root, false);
    o.localPosition = at;
    o.localRotation = rotation;
    return &o;
}

GameObject* BoardEffects::showOnCanvas(const std::string& path, GameObject& canvas, Vec2 at, float scale,
                                       std::string_view name) {
    if (!shown() || path.empty()) return nullptr;
    const auto& t = templateOf(path);
    if (!t) return nullptr;
    GameObject& o = engine_->instantiate(t, &canvas, false);
    o.setName(std::string(name));
    o.collider.reset();  // a picture passing over the screen takes no touch
    // With 100 pixels per unit and scale 0.5, s is 50, so a template scale of 2 becomes 100.
    const float s = engine_->camera.pixelsPerUnit() * scale;
    o.localScale = {o.localScale.x * s, o.localScale.y * s, 1};
    o.localPosition = canvas.inverseTransformPoint({at.x, at.y, 0});
    return &o;
}

}  // namespace cc
