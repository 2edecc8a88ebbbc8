/*
 * Reads the attribution settings from an optional JSON resource and picks the identifier to send.
 * Loading starts from the struct's defaults and replaces a field only when its key is present with
 * the expected type, so a failed read leaves the defaults in place.
 */
#include "telemetry/AttributionSettings.h"

#include <nlohmann/json.hpp>

#include "game/Game.h"

namespace cc {

const std::string& AttributionSettings::identifierForDevice() const {
    // A Kindle identifier alone is not enough: without the flag the Android one is tried. The
    // returned reference is to a member, so it must not outlive this object.
    if (!kindleId.empty() && kindleDevice) return kindleId;
    if (!androidId.empty()) return androidId;
    return editorId;
}

AttributionSettings AttributionSettings::load(Game& game) {
    AttributionSettings s;
    // Optional: a build without the file simply has no such settings (and no log line about it).
    if (!game.resources.exists(ResourceKind::Text, "config/Attribution")) return s;
    const auto text = game.resources.text("config/Attribution");
    if (!text) return s;
    // The last argument turns parse exceptions off; a syntax error yields a discarded value
    // instead.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        game.log().write("config/Attribution is not a JSON object; attribution starts without settings");
        return s;
    }
    auto str = [&](const char* key, std::string& out) {
        // A value of another type counts as missing: a numeric "logLevel" keeps "Info".
        if (auto it = doc.find(key); it != doc.end() && it->is_string()) out = it->get<std::string>();
    };
    auto flag = [&](const char* key, bool& out) {
        if (auto it = doc.find(key); it != doc.end() && it->is_boolean()) out = it->get<bool>();
    };
    str("editorId", s.editorId);
    str("iosId", s.iosId);
    str("androidId", s.androidId);
    str("kindleId", s.kindleId);
    str("windowsId", s.windowsId);
    str("macId", s.macId);
    str("linuxId", s.linuxId);
    str("webId", s.webId);
    str("partnerName", s.partnerName);
    str("logLevel", s.logLevel);
    flag("retrieveAttribution", s.retrieveAttribution);
    flag("limitAdTracking", s.limitAdTracking);
    flag("kindleDevice", s.kindleDevice);
    return s;
}

}  // namespace cc
