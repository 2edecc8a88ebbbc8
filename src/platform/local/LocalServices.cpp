/*
 * Fills the service slots of a platform, which then owns what is built; the returned ad network
 * pointer is good only while that service stays installed.
 */
#include "platform/local/LocalServices.h"

#include "engine/Engine.h"
#include "platform/local/LocalAttribution.h"
#include "platform/local/LocalUsageAnalytics.h"
#include "platform/null/NullWebRequests.h"

namespace cc {

LocalServices installLocalServices(Platform& platform, LocalServicesOptions options) {
    LocalServices out;
    auto ads = std::make_unique<LocalAdNetwork>(std::move(options.ads));
    out.ads = ads.get();
    LocalAdNetwork* network = ads.get();
    platform.ads = std::move(ads);
    // Moving the unique_ptr does not move the object, so the plain pointer stays valid here as
    // long as platform.ads is not replaced.
    platform.engineAttach.push_back([network](Engine& engine) { network->attach(engine); });
    platform.analytics = std::make_unique<LocalAnalytics>(*platform.files, *platform.calendar, options.analytics);
    platform.usageAnalytics = std::make_unique<LocalUsageAnalytics>(*platform.files, *platform.calendar);
    platform.attribution = std::make_unique<LocalAttribution>(*platform.files, *platform.calendar);
    // This must come before the remote config, which takes the web service by reference; one that
    // is already set is kept.
    if (!platform.web) platform.web = std::make_unique<NullWebRequests>();  // addresses fail as offline
    platform.remoteConfig = std::make_unique<LocalRemoteConfig>(*platform.files, *platform.device, *platform.web,
                                                                std::move(options.remoteConfig));
    return out;
}

}  // namespace cc
