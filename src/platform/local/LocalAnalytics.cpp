/*
 * Turns events into JSON lines and appends them to a log on the caller's thread, while the
 * dependency check runs on the service's thread. The check's result sets available_, which both
 * logEvent and setUserProperty test; the collection switch stops only logEvent. User properties
 * stay in memory and are written whole into each line, so an event carries the values of its own
 * moment.
 */
#include "platform/local/LocalAnalytics.h"

#include <thread>

#include <nlohmann/json.hpp>

#include "platform/Calendar.h"
#include "platform/FileStore.h"

namespace cc {

using Json = nlohmann::ordered_json;

// file_ takes its name from options_, so options_ must stay declared before it: members are built
// in order of declaration.
LocalAnalytics::LocalAnalytics(FileStore& files, const Calendar& calendar, LocalAnalyticsOptions options)
    : calendar_(calendar), options_(std::move(options)), file_(files, options_.fileName) {}

LocalAnalytics::~LocalAnalytics() = default;

void LocalAnalytics::checkAndFixDependencies(std::function<void(DependencyStatus)> done) {
    const DependencyStatus status = options_.status;
    const auto delay = options_.checkDelay;
    thread_.post([this, status, delay, done = std::move(done)] {
        std::this_thread::sleep_for(delay);  // the check looks at the device's services
        // Set before the callback, so that the callback can already log events. It is atomic
        // because other threads read it.
        available_ = status == DependencyStatus::Available;
        if (done) done(status);
    });
}

void LocalAnalytics::logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    // Such events are dropped, not queued for later.
    if (!available_ || !collecting_) return;
    file_.append(line(JsonLineFile::timeText(calendar_), name, parameters, userProperties_));
}

void LocalAnalytics::setUserProperty(std::string_view name, std::string_view value) {
    // A property set before the check has answered is lost and has to be set again.
    if (!available_) return;
    userProperties_[std::string(name)] = std::string(value);
}

std::string LocalAnalytics::line(std::string_view time, std::string_view name,
                                 const std::vector<AnalyticsParameter>& parameters,
                                 const std::map<std::string, std::string>& userProperties) {
    Json params = Json::array();
    // An array keeps the caller's order and lets a name occur twice, which an object would not.
    for (const auto& p : parameters) {
        Json entry;
        entry["name"] = p.name;
        if (const auto* s = std::get_if<std::string>(&p.value)) {
            entry["type"] = "text";
            entry["value"] = *s;
        } else if (const auto* i = std::get_if<std::int64_t>(&p.value)) {
            entry["type"] = "integer";
            entry["value"] = *i;
        } else {
            // Whatever is left must be a double: std::get throws if the variant holds another
            // type.
            entry["type"] = "float";
            entry["value"] = std::get<double>(p.value);
        }
        params.push_back(std::move(entry));
    }
    Json props = Json::object();
    for (const auto& [k, v] : userProperties) props[k] = v;
    Json doc;
    doc["time"] = time;
    doc["event"] = name;
    doc["parameters"] = std::move(params);
    doc["user_properties"] = std::move(props);
    // Replacement of bad UTF-8 keeps a line for every event, whatever text a caller passed.
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace cc
