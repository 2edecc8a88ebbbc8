/*
 * Turns a replay into an indented JSON object and reads one back. Reading checks the required keys
 * first, then the level's range, then each input in turn, and stops at the first problem with
 * false and a reason in `error`. The level source and end frame may be missing.
 */
#include "board/runner/Replay.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace cc {

using json = nlohmann::ordered_json;

namespace {
// These words are the file's format: replayFromText compares against the same three, so both
// places must change together.
const char* kindName(ReplayInput::Kind k) {
    switch (k) {
        case ReplayInput::Kind::Down: return "down";
        case ReplayInput::Kind::Move: return "move";
        case ReplayInput::Kind::Up: break;
    }
    return "up";
}
}  // namespace

std::string replayToText(const Replay& r) {
    json doc;
    doc["format"] = "cookie-cascade replay 1";
    doc["level"] = r.level;
    doc["levelSource"] = r.levelSource;
    doc["seed"] = r.seed;
    json inputs = json::array();
    // The float positions widen to double without loss, so finite ones come back as the same
    // floats.
    for (const ReplayInput& in : r.inputs)
        inputs.push_back({{"frame", in.frame}, {"kind", kindName(in.kind)}, {"x", in.x}, {"y", in.y}});
    doc["inputs"] = std::move(inputs);
    doc["endFrame"] = r.endFrame;
    doc["levelText"] = r.levelText;
    return doc.dump(1) + "\n";
}

bool replayFromText(std::string_view text, Replay& out, std::string& error) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next test catches.
    const json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a replay file (not a JSON object)";
        return false;
    }
    // Treats a missing key and a value of the wrong type alike. It must pass before the reads
    // further down, because indexing a const JSON object needs the key to be there.
    auto need = [&](const char* key, bool (json::*kind)() const noexcept, const char* what) {
        auto it = doc.find(key);
        if (it == doc.end() || !((*it).*kind)()) {
            error = std::string("not a replay file: \"") + key + "\" must be " + what;
            return false;
        }
        return true;
    };
    // A number the replay keeps as a float: one past the float range would become an infinite
    // pointer position, which no file can hold (it is written back as null).
    auto asFloat = [](const json& v, float& out) {
        // The comparison is negated so that NaN would fail too. A value of 1e39 is refused, as the
        // largest float is about 3.4e38.
        const double d = v.get<double>();
        if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return false;
        out = static_cast<float>(d);
        return true;
    };
    if (!need("level", &json::is_number_integer, "an integer") || !need("seed", &json::is_number_unsigned, "a seed") ||
        !need("levelText", &json::is_string, "a text") || !need("inputs", &json::is_array, "a list"))
        return false;
    // The parser holds non-negative integers as unsigned and negative ones as signed, so each is
    // compared in its own type. 3000000000 exceeds 2147483647 and is refused, while -5 takes the
    // signed branch and passes.
    if (const json& level = doc["level"];
        level.is_number_unsigned() ? level.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max())
                                   : (level.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                      level.get<std::int64_t>() > std::numeric_limits<int>::max())) {
        error = "not a replay file: \"level\" is out of range";
        return false;
    }
    // Filled on the side and moved to `out` only at the very end, so a file that fails leaves the
    // caller's replay as it was.
    Replay r;
    r.level = doc["level"].get<int>();
    r.seed = doc["seed"].get<std::uint64_t>();
    r.levelText = doc["levelText"].get<std::string>();
    // An optional key that is missing or of the wrong type is passed over and the default stays;
    // for endFrame that is 0.
    if (auto s = doc.find("levelSource"); s != doc.end() && s->is_string()) r.levelSource = s->get<std::string>();
    if (auto e = doc.find("endFrame"); e != doc.end() && e->is_number_unsigned()) r.endFrame = e->get<std::uint64_t>();
    std::uint64_t last = 0;
    for (const json& in : doc["inputs"]) {
        // Each key is tested for presence before its type, since the type test indexes the object.
        if (!in.is_object() || !in.contains("frame") || !in["frame"].is_number_unsigned() || !in.contains("kind") ||
            !in["kind"].is_string() || !in.contains("x") || !in["x"].is_number() || !in.contains("y") ||
            !in["y"].is_number()) {
            error = "not a replay file: every input needs \"frame\", \"kind\", \"x\" and \"y\"";
            return false;
        }
        ReplayInput i;
        i.frame = in["frame"].get<std::uint64_t>();
        const std::string kind = in["kind"].get<std::string>();
        if (kind == "down") i.kind = ReplayInput::Kind::Down;
        else if (kind == "move") i.kind = ReplayInput::Kind::Move;
        else if (kind == "up") i.kind = ReplayInput::Kind::Up;
        else {
            error = "not a replay file: unknown input kind \"" + kind + "\"";
            return false;
        }
        // Equal frames pass here: 5, 5, 7 is accepted, 5, 4 is not.
        if (i.frame < last) {
            error = "not a replay file: inputs out of frame order";
            return false;
        }
        last = i.frame;
        if (!asFloat(in["x"], i.x) || !asFloat(in["y"], i.y)) {
            error = "not a replay file: an input's \"x\" or \"y\" is out of range";
            return false;
        }
        r.inputs.push_back(i);
    }
    out = std::move(r);
    return true;
}

}  // namespace cc
