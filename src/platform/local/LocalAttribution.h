#pragma once
// A stand-in for the attribution service: it records the settings it is given, in order, and
// on initialise writes them as one JSON line to "attribution.jsonl" in the data folder; each
// event after that is a line too. Events before initialise are dropped, as the real one does.

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/AttributionService.h"
#include "platform/local/JsonLineFile.h"

namespace cc {

class Calendar;
class FileStore;

class LocalAttribution : public AttributionService {
public:
    LocalAttribution(FileStore& files, const Calendar& calendar, std::string fileName = "attribution.jsonl")
        : calendar_(calendar), file_(files, std::move(fileName)) {}

    void setLogLevel(std::string_view level) override { set("logLevel", std::string(level)); }
    void setAppIdentifier(std::string_view id) override { set("appIdentifier", std::string(id)); }
    void setRetrieveAttribution(bool on) override { set("retrieveAttribution", on); }
    void setLimitAdTracking(bool on) override { set("limitAdTracking", on); }
    void setPartnerName(std::string_view partner) override { set("partnerName", std::string(partner)); }
    void initialize() override;
    void trackEvent(std::string_view name) override;

    using Setting = std::pair<std::string, std::variant<std::string, bool>>;
    // The settings given so far, in the order given.
    const std::vector<Setting>& settings() const { return settings_; }
    bool initialized() const { return initialized_; }

private:
    void set(std::string key, std::variant<std::string, bool> value) {
        settings_.emplace_back(std::move(key), std::move(value));
    }

    const Calendar& calendar_;
    JsonLineFile file_;
    std::vector<Setting> settings_;
    bool initialized_ = false;
};

}  // namespace cc
