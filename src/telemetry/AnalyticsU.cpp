/*
 * Fans each screen name or milestone out to usage analytics, attribution and, through
 * GameAnalytics, the analytics service, and configures attribution before initialising it.
 */
#include "telemetry/AnalyticsU.h"

#include "game/Game.h"
#include "telemetry/AttributionSettings.h"
#include "telemetry/GameAnalytics.h"

namespace cc {

void AnalyticsU::ChangeScreen(const std::string& newScreenName) {
    game_.platform().usageAnalytics->customEvent(newScreenName);
    TrackData(newScreenName);
}

void AnalyticsU::TrackData(const std::string& menu) {
    game_.platform().usageAnalytics->customEvent(menu);
    game_.platform().attribution->trackEvent(menu);
    // The holder may be absent; the other two services still get the event. Its TrackData only
    // logs, so a screen change that came from GameAnalytics does not loop back.
    if (GameAnalytics* analytics = game_.gameAnalytics()) analytics->TrackData(menu);
}

void AnalyticsU::StartAttribution(const AttributionSettings& settings) {
    AttributionService& service = *game_.platform().attribution;
    service.setLogLevel(settings.logLevel);
    service.setAppIdentifier(settings.identifierForDevice());
    service.setRetrieveAttribution(settings.retrieveAttribution);
    service.setLimitAdTracking(settings.limitAdTracking);
    service.setPartnerName(settings.partnerName);
    service.initialize();
}

}  // namespace cc
