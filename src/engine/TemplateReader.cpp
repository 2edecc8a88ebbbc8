// Reads template files. Every value is checked for its kind before use, so a damaged file gives a
// message naming the template and the key rather than a crash.

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Template.h"

namespace cc {

namespace {

using Json = nlohmann::json;

// Walks the parsed JSON and fills a TemplateNode tree from it. The small readers (number, string,
// vec and so on) take one key each, the part readers (sprite, text, tweenSpec and so on) chain
// them, and node calls those and then itself for the children. A false result means the message is
// already in error, so callers just pass it up and the whole reading ends. An instance serves one
// parseTemplate call: it holds references to that call's arguments, and its depth is not restored
// after a failure.
struct Reader {
    const std::string& path;
    std::string& error;
    // Levels of node calls now open; the root counts as 1.
    int depth = 0;

    // Gives false in all cases, so that a check can end with "return fail(...)". The first message
    // is kept and later ones are dropped, which is why error has to be empty when the reading
    // starts.
    bool fail(const std::string& where, const std::string& what) {
        if (error.empty()) error = "template " + path + ": " + where + ": " + what;
        return false;
    }

    // Sets the contract the other keyed readers share: a missing key is a success that leaves out
    // as it was, so the default must be in out before the call. False is kept for a key that is
    // there with the wrong kind of value. j is expected to be an object.
    bool number(const Json& j, const char* key, float& out, const std::string& where) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_number()) return fail(where + "." + key, "expected a number");
        out = it->get<float>();
        return true;
    }
    // The type of the destination picks this overload: a TweenSpec's duration and delay are
    // doubles and so come here.
    bool number(const Json& j, const char* key, double& out, const std::string& where) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_number()) return fail(where + "." + key, "expected a number");
        // The double values are times in seconds; past 1e9 (some 30 years) the clock cannot count them.
        const double d = it->get<double>();
        // 1e9 seconds are 1e18 nanoseconds, which a signed 64-bit count (up to about 9.2e18) still
        // holds. The limit is on the size of the number, whatever its sign.
        if (!std::isfinite(d) || std::fabs(d) > 1e9) return fail(where + "." + key, "number out of range");
        out = d;
        return true;
    }
    bool integer(const Json& j, const char* key, int& out, const std::string& where) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_number()) return fail(where + "." + key, "expected a number");
        const double d = it->get<double>();
        // Checked before the cast, because converting a double that does not fit an int is
        // undefined behaviour; 1e9 is below the 2147483647 a 32-bit int holds.
        if (d < -1e9 || d > 1e9) return fail(where + "." + key, "number out of range");
        // The fraction is cut off rather than refused: 2.7 becomes 2 and -2.7 becomes -2.
        out = static_cast<int>(d);
        return true;
    }
    bool boolean(const Json& j, const char* key, bool& out, const std::string& where) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        // Strictly a JSON flag: "active": 1 or "active": "true" is refused.
        if (!it->is_boolean()) return fail(where + "." + key, "expected true or false");
        out = it->get<bool>();
        return true;
    }
    bool string(const Json& j, const char* key, std::string& out, const std::string& where) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_string()) return fail(where + "." + key, "expected a text");
        out = it->get<std::string>();
        return true;
    }
    bool string(const Json& j, const char* key, SharedText& out, const std::string& where) {
        // Works on a plain string that starts as a copy of out, so a missing key writes the same
        // text back. The call below picks the std::string overload, as text is one, and not this
        // function again.
        std::string text = out;
        if (!string(j, key, text, where)) return false;
        out = std::move(text);
        return true;
    }
    bool color(const Json& j, const char* key, Color& out, const std::string& where) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        // The kind is tested first, since get_ref on anything but a string would throw. The same
        // message covers a wrong kind and a text parseColor turns down.
        if (!it->is_string() || !parseColor(it->get_ref<const std::string&>().c_str(), out))
            return fail(where + "." + key, "expected a colour like \"#rrggbbaa\"");
        return true;
    }
    // [x, y] or [x, y, z]; a single number s means [s, s] (scales).
    bool vec(const Json& j, const char* key, Vec3& out, const std::string& where, bool& given) {
        auto it = j.find(key);
        if (it == j.end()) return true;
        // Set as soon as the key exists and never cleared here, so the caller must pass in false
        // and may reuse the flag only after resetting it.
        given = true;
        if (it->is_number()) {
            const float s = it->get<float>();
            // z keeps what the caller put there: with a node's default scale of (1, 1, 1),
            // "scale": 0.5 gives (0.5, 0.5, 1).
            out = {s, s, out.z};
            return true;
        }
        if (!it->is_array() || it->size() < 2 || it->size() > 3)
            return fail(where + "." + key, "expected [x, y] or [x, y, z]");
        // All elements are checked before any is stored, so a list such as [1, "a"] fails without
        // leaving out half changed.
        for (const auto& v : *it)
            if (!v.is_number()) return fail(where + "." + key, "expected numbers");
        out.x = (*it)[0].get<float>();
        out.y = (*it)[1].get<float>();
        if (it->size() == 3) out.z = (*it)[2].get<float>();
        return true;
    }
    // Goes through vec and so takes its short forms too: "size": 24 gives (24, 24). In a list of
    // three the last number is checked for its kind and then dropped.
    bool vec2(const Json& j, const char* key, Vec2& out, const std::string& where) {
        Vec3 v{out.x, out.y, 0};
        bool given = false;
        if (!vec(j, key, v, where, given)) return false;
        out = {v.x, v.y};
        return true;
    }

    // Tells three cases apart: false for a wrong kind, true with a null out for a missing key,
    // true with out set when the object is there. Clearing out first lets node use one pointer for
    // part after part without seeing the previous one. The pointer leads into j and is good only
    // while that document lives.
    bool object(const Json& j, const char* key, const std::string& where, const Json*& out) {
        out = nullptr;
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_object()) return fail(where + "." + key, "expected an object");
        out = &*it;
        return true;
    }

    bool sprite(const Json& j, Sprite& s, const std::string& where) {
        std::string fill = "none";
        float sliced = 0;
        bool raycast = s.raycastTarget;
        // Each read stops the chain at the first bad key, and a key the file leaves out keeps the
        // Sprite's own default.
        if (!string(j, "image", s.image, where) || !color(j, "color", s.color, where) ||
            !vec2(j, "size", s.size, where) || !vec2(j, "pivot", s.pivot, where) ||
            !boolean(j, "raycast", raycast, where) || !boolean(j, "visible", s.visible, where) ||
            !boolean(j, "flipX", s.flipX, where) || !boolean(j, "flipY", s.flipY, where) ||
            !string(j, "fill", fill, where) || !number(j, "fillAmount", s.fillAmount, where) ||
            !integer(j, "fillOrigin", s.fillOrigin, where) ||
            !boolean(j, "clockwise", s.fillClockwise, where) || !number(j, "sliced", sliced, where))
            return false;
        s.raycastTarget = raycast;  // read as a plain bool: the picture's flag is no bool&
        // One number is both the switch and the border: "sliced": 24 turns slicing on with a
        // border of 24, while 0, a negative number or no key leaves both fields at their defaults.
        if (sliced > 0) {
            s.sliced = true;
            s.sliceBorder = sliced;
        }
        // The words are compared exactly, capitals included. Without the key, fill still holds
        // "none" and lands here.
        if (fill == "none") s.fill = FillMethod::None;
        else if (fill == "horizontal") s.fill = FillMethod::Horizontal;
        else if (fill == "vertical") s.fill = FillMethod::Vertical;
        else if (fill == "radial") s.fill = FillMethod::Radial360;
        else return fail(where + ".fill", "expected none, horizontal, vertical or radial");
        return true;
    }

    bool text(const Json& j, Text& t, const std::string& where) {
        std::string align = "center";
        if (!string(j, "text", t.text, where) || !string(j, "font", t.font, where) ||
            !number(j, "size", t.size, where) || !color(j, "color", t.color, where) ||
            !string(j, "align", align, where) || !vec2(j, "box", t.box, where) ||
            !number(j, "effectSize", t.effectSize, where) || !boolean(j, "visible", t.visible, where))
            return false;
        if (align == "left") t.align = TextAlign::Left;
        else if (align == "center") t.align = TextAlign::Center;
        else if (align == "right") t.align = TextAlign::Right;
        else return fail(where + ".align", "expected left, center or right");
        if (auto g = j.find("gradient"); g != j.end()) {
            // The order matters: the list and its length are established before elements 0 and 1
            // are touched, and their kind before get_ref. The gradient flag goes up only after
            // both colours have been read.
            if (!g->is_array() || g->size() != 2 || !(*g)[0].is_string() || !(*g)[1].is_string() ||
                !parseColor((*g)[0].get_ref<const std::string&>().c_str(), t.gradientTop) ||
                !parseColor((*g)[1].get_ref<const std::string&>().c_str(), t.gradientBottom))
                return fail(where + ".gradient", "expected [\"#top\", \"#bottom\"]");
            t.gradient = true;
        }
        // color gives true for a missing key as well as for a good one, so the key's presence has
        // to be asked separately to choose the effect. With both keys given the outline wins and
        // "shadow" is not looked at.
        if (j.contains("outline")) {
            t.effect = TextEffect::Outline;
            if (!color(j, "outline", t.effectColor, where)) return false;
        } else if (j.contains("shadow")) {
            t.effect = TextEffect::Shadow;
            if (!color(j, "shadow", t.effectColor, where)) return false;
        }
        return true;
    }

    bool particles(const Json& j, ParticleEmitter& p, const std::string& where) {
        return string(j, "image", p.image, where) && number(j, "rate", p.rate, where) &&
               integer(j, "burst", p.burst, where) && number(j, "lifetime", p.lifetime, where) &&
               number(j, "speed", p.speed, where) && number(j, "speedJitter", p.speedJitter, where) &&
               number(j, "direction", p.direction, where) && number(j, "spread", p.spread, where) &&
               vec2(j, "gravity", p.gravity, where) && color(j, "startColor", p.startColor, where) &&
               color(j, "endColor", p.endColor, where) && number(j, "startSize", p.startSize, where) &&
               number(j, "endSize", p.endSize, where) && number(j, "duration", p.duration, where) &&
               boolean(j, "loop", p.loop, where) && boolean(j, "playOnStart", p.playOnStart, where) &&
               boolean(j, "worldSpace", p.worldSpace, where);
    }

    // Reads the common keys first, then settles the kind, because the kind decides whether "to"
    // and "from" are numbers or vectors. "tween" has no default: without it kind stays empty,
    // matches no row of the table and is refused as unknown.
    bool tweenSpec(const Json& j, TweenSpec& s, const std::string& where) {
        if (!j.is_object()) return fail(where, "expected an object");
        std::string kind, curve = "linear", loopType = "restart";
        if (!string(j, "tween", kind, where) || !string(j, "target", s.target, where) ||
            !number(j, "duration", s.duration, where) || !number(j, "delay", s.delay, where) ||
            !string(j, "ease", curve, where) || !integer(j, "loops", s.loops, where) ||
            !string(j, "loopType", loopType, where) || !integer(j, "vibrato", s.vibrato, where))
            return false;
        static constexpr std::pair<const char*, TweenKind> kinds[] = {
            {"move", TweenKind::Move},           {"scale", TweenKind::Scale},
            {"rotate", TweenKind::Rotate},       {"punchScale", TweenKind::PunchScale},
            {"shake", TweenKind::ShakePosition}, {"shakeRotation", TweenKind::ShakeRotation},
            {"fade", TweenKind::Fade},           {"fill", TweenKind::Fill},
        };
        bool known = false;
        for (const auto& [name, k] : kinds)
            if (kind == name) {
                s.kind = k;
                known = true;
            }
        if (!known) return fail(where + ".tween", "unknown tween \"" + kind + "\"");
        // The name is looked up here, while reading, so a misspelt easing is reported with its
        // place in the file and the animation later has a ready Ease value.
        const auto e = easeFromName(curve);
        if (!e) return fail(where + ".ease", "unknown easing \"" + curve + "\"");
        s.curve = *e;
        if (loopType == "restart") s.loopType = LoopType::Restart;
        else if (loopType == "pingpong") s.loopType = LoopType::PingPong;
        else return fail(where + ".loopType", "expected restart or pingpong");
        // Scalar tweens take numbers, the others vectors.
        const bool scalar = s.kind == TweenKind::Rotate || s.kind == TweenKind::Fade ||
                            s.kind == TweenKind::Fill || s.kind == TweenKind::ShakeRotation;
        if (scalar) {
            if (!number(j, "to", s.toValue, where)) return false;
            // number does not tell whether the key was there, hence the separate question. It
            // matters because "from": 0 is a real starting value and must differ from no "from" at
            // all.
            if (j.contains("from")) {
                s.hasFrom = true;
                if (!number(j, "from", s.fromValue, where)) return false;
            }
        } else {
            // Has to come before the reads, which leave z alone for two numbers: "to": [1.2, 1.2]
            // ends as (1.2, 1.2, 1). It also makes a scale step without "to" aim at (1, 1, 1).
            if (s.kind == TweenKind::Scale) s.to = s.from = {1, 1, 1};  // "[x, y]" keeps z at 1
            bool given = false;
            if (!vec(j, "to", s.to, where, given)) return false;
            // vec only ever raises the flag, so without this reset a step that has "to" but no
            // "from" would end with hasFrom set.
            given = false;
            if (!vec(j, "from", s.from, where, given)) return false;
            s.hasFrom = given;
        }
        return true;
    }

    // Keeps a component as a type name and a bag of properties. Nothing here knows which types or
    // properties exist, so the check is limited to the kind of each value.
    bool components(const Json& j, std::vector<ComponentSpec>& out, const std::string& where) {
        auto it = j.find("components");
        if (it == j.end()) return true;
        if (!it->is_array()) return fail(where + ".components", "expected a list");
        for (std::size_t i = 0; i < it->size(); ++i) {
            const Json& c = (*it)[i];
            const std::string at = where + ".components[" + std::to_string(i) + "]";
            if (!c.is_object()) return fail(at, "expected an object");
            ComponentSpec spec;
            if (!string(c, "type", spec.type, at)) return false;
            // Catches both a missing "type" and an empty one.
            if (spec.type.empty()) return fail(at, "missing \"type\"");
            for (auto p = c.begin(); p != c.end(); ++p) {
                if (p.key() == "type") continue;
                const Json& v = p.value();
                if (v.is_boolean()) spec.properties.set(p.key(), v.get<bool>());
                else if (v.is_number()) spec.properties.set(p.key(), v.get<double>());
                else if (v.is_string()) spec.properties.set(p.key(), v.get<std::string>());
                else if (v.is_array() && std::all_of(v.begin(), v.end(), [](const Json& e) { return e.is_number(); })) {
                    std::vector<double> list;
                    for (const auto& e : v) list.push_back(e.get<double>());
                    spec.properties.set(p.key(), std::move(list));
                } else if (v.is_array() && std::all_of(v.begin(), v.end(), [](const Json& e) { return e.is_string(); })) {
                    std::vector<std::string> list;
                    for (const auto& e : v) list.push_back(e.get<std::string>());
                    spec.properties.set(p.key(), std::move(list));
                } else {
                    return fail(at + "." + p.key(), "expected a number, flag, text or list of one kind");
                }
            }
            out.push_back(std::move(spec));
        }
        return true;
    }

    // Fills n, which the caller has just made with its defaults, from one JSON object and recurses
    // into its children. where is the label used in messages and grows with the tree, for instance
    // "WinPopup/Title.sprite.size".
    bool node(const Json& j, TemplateNode& n, const std::string& where) {
        // Bounds the recursion so that a deeply nested file cannot exhaust the stack: 64 levels
        // pass and the 65th fails.
        if (++depth > 64) return fail(where, "nested too deeply");
        if (!j.is_object()) return fail(where, "expected an object");
        // The values alone cannot show whether the file gave them ("rotation": 0 equals the
        // default), so presence is recorded as bits. Position and scale get theirs further down,
        // from the flags vec raises.
        if (j.contains("name")) n.set |= TemplateNode::kName;
        if (j.contains("rotation")) n.set |= TemplateNode::kRotation;
        if (j.contains("active")) n.set |= TemplateNode::kActive;
        bool posGiven = false, scaleGiven = false;
        if (!string(j, "name", n.name, where) || !string(j, "include", n.include, where) ||
            !boolean(j, "active", n.active, where) || !boolean(j, "canvas", n.canvas, where) ||
            !vec(j, "position", n.position, where, posGiven) ||
            !number(j, "rotation", n.rotation, where) || !vec(j, "scale", n.scale, where, scaleGiven) ||
            !integer(j, "layer", n.layer, where) || !integer(j, "order", n.order, where) ||
            !string(j, "defaultAnimation", n.defaultAnimation, where))
            return false;
        if (posGiven) n.set |= TemplateNode::kPosition;
        if (scaleGiven) n.set |= TemplateNode::kScale;
        // A node with an include may go without a name. The include is kept as a path here; this
        // reader does not open the other template.
        if (n.name.empty() && n.include.empty()) return fail(where, "missing \"name\"");
        const Json* part = nullptr;
        if (!object(j, "sprite", where, part)) return false;
        // emplace makes the part with its defaults and the reader then overwrites what the file
        // gives. So "sprite": {} yields a default sprite, while no key leaves the optional empty.
        if (part && !sprite(*part, n.sprite.emplace(), where + ".sprite")) return false;
        if (!object(j, "image", where, part)) return false;  // a canvas picture: same part
        // When a node has both keys, this emplace replaces the part read from "sprite" with a
        // fresh one, so nothing of the first is carried over.
        if (part && !sprite(*part, n.sprite.emplace(), where + ".image")) return false;
        if (!object(j, "text", where, part)) return false;
        if (part && !text(*part, n.text.emplace(), where + ".text")) return false;
        if (!object(j, "button", where, part)) return false;
        if (part) {
            Button& b = n.button.emplace();
            if (!string(*part, "action", b.action, where + ".button") ||
                !vec2(*part, "size", b.size, where + ".button") ||
                !boolean(*part, "interactable", b.interactable, where + ".button") ||
                !number(*part, "pressedScale", b.pressedScale, where + ".button"))
                return false;
        }
        if (!object(j, "collider", where, part)) return false;
        if (part && !vec2(*part, "size", n.collider.emplace().size, where + ".collider")) return false;
        if (!object(j, "mask", where, part)) return false;
        if (part && !vec2(*part, "size", n.mask.emplace().size, where + ".mask")) return false;
        if (!object(j, "particles", where, part)) return false;
        if (part && !particles(*part, n.particles.emplace(), where + ".particles")) return false;
        if (!object(j, "animations", where, part)) return false;
        if (part) {
            // nlohmann's default object is a sorted map, so clips arrive in the order of their
            // names, not of the file: "Close" comes before "Open" however they were written. The
            // steps inside a clip are a list and keep their order.
            for (auto a = part->begin(); a != part->end(); ++a) {
                const std::string at = where + ".animations." + a.key();
                if (!a.value().is_array()) return fail(at, "expected a list of tweens");
                AnimationClip clip;
                clip.name = a.key();
                for (std::size_t i = 0; i < a.value().size(); ++i)
                    if (!tweenSpec(a.value()[i], clip.steps.emplace_back(), at + "[" + std::to_string(i) + "]"))
                        return false;
                n.animations.push_back(std::move(clip));
            }
        }
        if (!components(j, n.components, where)) return false;
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array()) return fail(where + ".children", "expected a list");
            for (std::size_t i = 0; i < it->size(); ++i) {
                // The reference stays good through the recursive call, because that call adds to
                // c.children and not to n.children, which could otherwise move its elements.
                TemplateNode& c = n.children.emplace_back();
                const Json& cj = (*it)[i];
                std::string label = where + "/";
                // The name is needed before node has checked the child, so its kind is tested
                // here. A child without a usable name is labelled by its index, giving
                // "WinPopup/[2]" for the third.
                if (cj.is_object() && cj.contains("name") && cj["name"].is_string())
                    label += cj["name"].get<std::string>();
                else
                    label += "[" + std::to_string(i) + "]";
                if (!node(cj, c, label)) return false;
            }
        }
        // Balances the increment at the top, so depth measures nesting and not the number of
        // nodes: a hundred siblings count as one level.
        --depth;
        return true;
    }
};

}  // namespace

std::shared_ptr<const Template> parseTemplate(const std::string& path, const std::string& text,
                                              std::string& error) {
    // Drops what an earlier call may have left, since fail writes only into an empty error.
    error.clear();
    // The last argument turns exceptions off: bad text gives a discarded value, which is tested
    // next, instead of a throw.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "template " + path + ": not valid JSON";
        return nullptr;
    }
    auto t = std::make_shared<Template>();
    t->path = path;
    Reader r{path, error};
    std::string label = "root";
    // The checks come before the lookup because operator[] on a non-const Json adds a missing key,
    // or throws when j is not an object or null. A root of the wrong kind keeps the label "root",
    // and node then reports it.
    if (j.is_object() && j.contains("name") && j["name"].is_string()) label = j["name"].get<std::string>();
    // On failure the partly filled template goes away with t, so a caller gets a complete tree or
    // nullptr.
    if (!r.node(j, t->root, label)) return nullptr;
    return t;
}

}  // namespace cc
