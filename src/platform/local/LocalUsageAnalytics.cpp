#include "platform/local/LocalUsageAnalytics.h"

#include "platform/local/LocalAnalytics.h"

namespace cc {

void LocalUsageAnalytics::customEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    // Same line shape as the analytics service's, without user properties (this service has none).
    file_.append(LocalAnalytics::line(JsonLineFile::timeText(calendar_), name, parameters, {}));
}

}  // namespace cc
