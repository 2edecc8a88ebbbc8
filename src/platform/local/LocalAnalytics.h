#pragma once
// A stand-in for the phone analytics service: each event becomes one JSON line in
// "analytics.jsonl" in the app's data folder, with its name, its parameters with their types,
// the user properties as they stand, and the moment. The dependency check answers on the
// service's own thread after a short while, as the real one does; until it has reported
// "available" nothing is recorded.
//
// A line: {"time":"2026-12-18T12:00:00.0000000+00:00","event":"level_start",
//          "parameters":[{"name":"level","type":"integer","value":7}, ...],
//          "user_properties":{"Current_Level":"12"}}

#include <atomic>
#include <chrono>
#include <map>
#include <string>

#include "platform/AnalyticsService.h"
#include "platform/local/JsonLineFile.h"
#include "platform/local/SdkThread.h"

namespace cc {

class Calendar;
class FileStore;

struct LocalAnalyticsOptions {
    std::string fileName = "analytics.jsonl";
    DependencyStatus status = DependencyStatus::Available;  // what the dependency check finds
    std::chrono::milliseconds checkDelay{20};
};

class LocalAnalytics : public AnalyticsService {
public:
    LocalAnalytics(FileStore& files, const Calendar& calendar, LocalAnalyticsOptions options = {});
    ~LocalAnalytics() override;

    void checkAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    std::string defaultApp() override { return "[DEFAULT]"; }
    void setCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    void setUserProperty(std::string_view name, std::string_view value) override;

    // One event as its JSON line (without the newline).
    static std::string line(std::string_view time, std::string_view name,
                            const std::vector<AnalyticsParameter>& parameters,
                            const std::map<std::string, std::string>& userProperties);

private:
    const Calendar& calendar_;
    LocalAnalyticsOptions options_;
    JsonLineFile file_;
    std::map<std::string, std::string> userProperties_;
    std::atomic<bool> available_{false};
    bool collecting_ = true;
    SdkThread thread_;  // last
};

}  // namespace cc
