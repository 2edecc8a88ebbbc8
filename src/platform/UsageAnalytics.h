#pragma once
// The engine's usage-analytics service: custom events by name, counted on the engine maker's
// dashboard (screens the players visit, milestones). Fire and forget.

#include <string_view>
#include <vector>

#include "platform/AnalyticsService.h"

namespace cc {

class UsageAnalytics {
public:
    virtual ~UsageAnalytics() = default;
    virtual void customEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

}  // namespace cc
