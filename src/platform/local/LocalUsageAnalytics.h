#pragma once
// A stand-in for the engine's usage-analytics service: each custom event becomes one JSON line
// {"time": ..., "event": name, "parameters": [...]} in "usage-analytics.jsonl" in the data folder.

#include <string>

#include "platform/UsageAnalytics.h"
#include "platform/local/JsonLineFile.h"

namespace cc {

class Calendar;
class FileStore;

class LocalUsageAnalytics : public UsageAnalytics {
public:
    LocalUsageAnalytics(FileStore& files, const Calendar& calendar, std::string fileName = "usage-analytics.jsonl")
        : calendar_(calendar), file_(files, std::move(fileName)) {}

    void customEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) override;

private:
    const Calendar& calendar_;
    JsonLineFile file_;
};

}  // namespace cc
