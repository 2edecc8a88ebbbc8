#pragma once
// BoardEffects: the looks the board's rules ask for as they happen: explosions, beams, the
// rainbow sparkle, rings, and the pictures of the copies flying to the target panel. They are
// made from the catalogue's templates only while the game is drawn (or when asked to always be
// made): they are looks only, the rules never wait on them, and a headless run has nobody to show
// them to, so it spends nothing on them. The catalogue paths are worked out once per board, so a
// request builds no text.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/Template.h"

namespace cc {

class Engine;

class BoardEffects {
public:
    // The engine and the board's root (effects are placed in board space below it).
    void bind(Engine& engine, ObjectId boardRoot);

    // Effects are made even when nothing draws the game (a test that looks at them).
    bool alwaysShow = false;
    bool shown() const;

    // The effect of `path` at a board position, turned by `rotation` degrees; nullptr when effects
    // are not shown or the template is missing.
    GameObject* show(const std::string& path, Vec3 at, float rotation = 0);
    // A picture of the template `path` on a canvas, at a canvas point, its world-unit size scaled
    // to pixels times `scale`, named `name`; nullptr when not shown.
    GameObject* showOnCanvas(const std::string& path, GameObject& canvas, Vec2 at, float scale,
                             std::string_view name);

    // Catalogue paths, by colour 1 to 6 (entry 0 empty).
    std::array<std::string, 7> cookieExplosion, breakerExplosion, colRowBreaker, columnBeam, bigColumnBeam;
    std::string rainbow;  // "Effects/Rainbow", also the catalogue's RainbowExplosion
    std::string ring, marshmallowExplosion, chocolateExplosion, missile;

private:
    const std::shared_ptr<const Template>& templateOf(const std::string& path);

    Engine* engine_ = nullptr;
    ObjectId root_;
    std::unordered_map<std::string, std::shared_ptr<const Template>> templates_;
};

}  // namespace cc
