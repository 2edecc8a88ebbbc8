#pragma once
// Analytics for headless runs: keeps the events and user properties it is sent, in memory, for
// tests to read. The dependency check answers at once with `status`.

#include <map>
#include <string>
#include <vector>

#include "platform/AnalyticsService.h"

namespace cc {

class RecordingAnalytics : public AnalyticsService {
public:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
        std::map<std::string, std::string> userProperties;  // as they were when it was sent
    };

    void checkAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        ++checks;
        if (done) done(status);
    }
    std::string defaultApp() override { return "[DEFAULT]"; }
    void setCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override {
        if (!collectionEnabled) return;
        events.push_back({std::string(name), parameters, userProperties});
    }
    void setUserProperty(std::string_view name, std::string_view value) override {
        userProperties[std::string(name)] = std::string(value);
    }

    // The events of one name, oldest first.
    std::vector<Event> named(std::string_view name) const {
        std::vector<Event> out;
        for (const auto& e : events)
            if (e.name == name) out.push_back(e);
        return out;
    }

    DependencyStatus status = DependencyStatus::Available;
    bool collectionEnabled = true;
    int checks = 0;
    std::vector<Event> events;
    std::map<std::string, std::string> userProperties;
};

}  // namespace cc
