/*
 * Writes the settings gathered so far as one JSON line at the first initialize, then a line for
 * each event; initialized_ keeps that first line from being repeated and events from coming before
 * it.
 */
#include "platform/local/LocalAttribution.h"

#include <nlohmann/json.hpp>

namespace cc {

using Json = nlohmann::ordered_json;

void LocalAttribution::initialize() {
    if (initialized_) return;
    initialized_ = true;
    Json settings = Json::object();
    // A setting given twice appears once, at its first place with its last value. Settings given
    // after this point are kept in settings_ but not written.
    for (const auto& [k, v] : settings_) {
        if (const bool* b = std::get_if<bool>(&v))
            settings[k] = *b;
        else
            settings[k] = std::get<std::string>(v);
    }
    Json doc;
    doc["time"] = JsonLineFile::timeText(calendar_);
    doc["initialize"] = std::move(settings);
    file_.append(doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void LocalAttribution::trackEvent(std::string_view name) {
    if (!initialized_) return;
    Json doc;
    doc["time"] = JsonLineFile::timeText(calendar_);
    doc["event"] = name;
    file_.append(doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace cc
