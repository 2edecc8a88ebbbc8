#pragma once
// The engine's usage analytics for headless runs: the custom events it was sent, in order.

#include <string>
#include <vector>

#include "platform/UsageAnalytics.h"

namespace cc {

class RecordingUsageAnalytics : public UsageAnalytics {
public:
    void customEvent(std::string_view name, const std::vector<AnalyticsParameter>&) override {
        events.emplace_back(name);
    }
    std::vector<std::string> events;
};

}  // namespace cc
