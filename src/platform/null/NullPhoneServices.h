#pragma once
// Fills the phone-SDK services a Platform was made without with the headless ones, so a Game
// made from any platform runs: no ads to show, analytics that go nowhere but memory, remote
// config on its defaults.

#include "platform/Platform.h"
#include "platform/null/NullAdNetwork.h"
#include "platform/null/RecordingAnalytics.h"
#include "platform/null/RecordingAttribution.h"
#include "platform/null/RecordingUsageAnalytics.h"
#include "platform/null/ScriptedRemoteConfig.h"

namespace cc {

inline void fillMissingPhoneServices(Platform& p) {
    if (!p.ads) p.ads = std::make_unique<NullAdNetwork>();
    if (!p.analytics) p.analytics = std::make_unique<RecordingAnalytics>();
    if (!p.usageAnalytics) p.usageAnalytics = std::make_unique<RecordingUsageAnalytics>();
    if (!p.attribution) p.attribution = std::make_unique<RecordingAttribution>();
    if (!p.remoteConfig) p.remoteConfig = std::make_unique<ScriptedRemoteConfig>();
}

}  // namespace cc
