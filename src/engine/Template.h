#pragma once
// A template: a designer's object tree read from a JSON file at a resource path (the looks,
// layout and texts of a screen, a popup, a piece or an effect). Instantiating it gives the named
// tree; the game finds the parts by name and attaches behaviour through named components.
//
// File format (every key optional but "name"):
//   { "name": "WinPopup", "active": true, "canvas": false,
//     "position": [x, y] or [x, y, z], "rotation": deg, "scale": s or [sx, sy],
//     "layer": 0, "order": 0,
//     "sprite": {"image": "UI/panel", "color": "#ffffffff", "size": [w, h], "pivot": [0.5, 0.5],
//                "raycast": false, "fill": "none|horizontal|vertical|radial", "fillAmount": 1,
//                "fillOrigin": 0, "clockwise": true, "sliced": 24},
//     "text": {"text": "...", "font": "Fonts/Quicksand-Bold", "size": 48, "color": "#fff",
//              "align": "left|center|right", "box": [w, h], "gradient": ["#top", "#bottom"],
//              "outline": "#000000aa" or "shadow": "#00000088", "effectSize": 3},
//     "button": {"action": "Close", "size": [w, h], "pressedScale": 0.93},
//     "collider": {"size": [w, h]},  "mask": {"size": [w, h]},
//     "particles": {"image": "...", "rate": 0, "burst": 20, "lifetime": 1, "speed": 2, ...},
//     "animations": {"Open": [{"tween": "scale", "to": [1, 1], "duration": 0.3,
//                              "ease": "OutBack", "from": [0, 0], "delay": 0, "loops": 1,
//                              "loopType": "restart|pingpong", "target": "Child/Path"}], ...},
//     "defaultAnimation": "Idle",
//     "components": [{"type": "Popup", "backgroundColor": "#000000b0", ...}],
//     "include": "Prefabs/Other"   (instantiate another template here; this node renames it)
//     "children": [ ...nodes... ] }

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Easing.h"
#include "engine/Math.h"
#include "engine/Properties.h"
#include "engine/Tween.h"
#include "engine/Visuals.h"

namespace cc {

// One step of a named animation: a tween on the object or on a child found by path.
struct TweenSpec {
    TweenKind kind = TweenKind::Scale;
    std::string target;  // child path; empty = the animated object itself
    Vec3 to{}, from{};
    float toValue = 0, fromValue = 0;
    bool hasFrom = false;
    double duration = 0.3, delay = 0;
    Ease curve = Ease::Linear;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    int vibrato = 10;
};

struct AnimationClip {
    std::string name;
    std::vector<TweenSpec> steps;
};

struct ComponentSpec {
    std::string type;
    Properties properties;
};

struct TemplateNode {
    enum Set : unsigned { kName = 1, kPosition = 2, kRotation = 4, kScale = 8, kActive = 16 };
    std::string name;
    std::string include;
    unsigned set = 0;  // which of the fields above the file gave (for includes)
    bool active = true;
    bool canvas = false;
    Vec3 position{};
    float rotation = 0;
    Vec3 scale{1, 1, 1};
    int layer = 0, order = 0;
    std::optional<Sprite> sprite;
    std::optional<Text> text;
    std::optional<Button> button;
    std::optional<Collider> collider;
    std::optional<Mask> mask;
    std::optional<ParticleEmitter> particles;
    std::vector<AnimationClip> animations;
    std::string defaultAnimation;
    std::vector<ComponentSpec> components;
    std::vector<TemplateNode> children;
};

struct Template {
    std::string path;
    TemplateNode root;
};

// Parses a template file's text; on failure returns nullptr and says why in `error`.
std::shared_ptr<const Template> parseTemplate(const std::string& path, const std::string& json,
                                              std::string& error);

}  // namespace cc
