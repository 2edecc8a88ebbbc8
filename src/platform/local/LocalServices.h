#pragma once
// Puts the local stand-ins of the phone SDKs this build cannot have into a Platform: the ad
// network with its in-game panel, analytics, the engine's usage analytics, attribution and
// remote config. The platform's files, calendar, device and web requests must be set first
// (without web requests, addresses fail as without network); the ad network is
// handed the engine when the Game is made (Platform::engineAttach).

#include "platform/Platform.h"
#include "platform/local/LocalAdNetwork.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalRemoteConfig.h"

namespace cc {

struct LocalServicesOptions {
    LocalAdOptions ads;
    LocalAnalyticsOptions analytics;
    LocalRemoteConfigOptions remoteConfig;
};

struct LocalServices {
    LocalAdNetwork* ads = nullptr;  // for the caller to steer (tests, developer flags)
};

LocalServices installLocalServices(Platform& platform, LocalServicesOptions options = {});

}  // namespace cc
