#pragma once
// The headless platform: memory settings and files, a manual calendar, silent audio, scripted
// dialogs, a device without network, a captured log; an ad network without ads, analytics,
// usage analytics and attribution that record what they are sent, remote config on defaults,
// a device without a purchase store, web requests without a network.
// `parts` receives typed pointers to each service so a test can look inside and steer them;
// without it nothing can read the audio's record of effects, so none is kept.

#include "platform/Platform.h"
#include "platform/null/CapturedLog.h"
#include "platform/null/ManualCalendar.h"
#include "platform/null/MemoryFileStore.h"
#include "platform/null/MemorySettingsStore.h"
#include "platform/null/NullAdNetwork.h"
#include "platform/null/NullDevice.h"
#include "platform/null/NullPurchaseService.h"
#include "platform/null/NullWebRequests.h"
#include "platform/null/RecordingAnalytics.h"
#include "platform/null/RecordingAttribution.h"
#include "platform/null/RecordingUsageAnalytics.h"
#include "platform/null/ScriptedDialogs.h"
#include "platform/null/ScriptedRemoteConfig.h"
#include "platform/null/SilentAudio.h"

namespace cc {

struct NullPlatformParts {
    CapturedLog* log = nullptr;
    MemorySettingsStore* settings = nullptr;
    MemoryFileStore* files = nullptr;
    ManualCalendar* calendar = nullptr;
    SilentAudio* audio = nullptr;
    ScriptedDialogs* dialogs = nullptr;
    NullDevice* device = nullptr;
    NullAdNetwork* ads = nullptr;
    RecordingAnalytics* analytics = nullptr;
    RecordingUsageAnalytics* usageAnalytics = nullptr;
    RecordingAttribution* attribution = nullptr;
    ScriptedRemoteConfig* remoteConfig = nullptr;
    NullPurchaseService* purchases = nullptr;
    NullWebRequests* web = nullptr;
};

inline Platform makeNullPlatform(NullPlatformParts* parts = nullptr, bool echoLog = false) {
    Platform p;
    auto log = std::make_unique<CapturedLog>(echoLog);
    auto settings = std::make_unique<MemorySettingsStore>();
    auto files = std::make_unique<MemoryFileStore>();
    auto calendar = std::make_unique<ManualCalendar>();
    auto audio = std::make_unique<SilentAudio>(parts != nullptr);
    auto dialogs = std::make_unique<ScriptedDialogs>();
    auto device = std::make_unique<NullDevice>();
    auto ads = std::make_unique<NullAdNetwork>();
    auto analytics = std::make_unique<RecordingAnalytics>();
    auto usageAnalytics = std::make_unique<RecordingUsageAnalytics>();
    auto attribution = std::make_unique<RecordingAttribution>();
    auto remoteConfig = std::make_unique<ScriptedRemoteConfig>();
    auto purchases = std::make_unique<NullPurchaseService>();
    auto web = std::make_unique<NullWebRequests>();
    if (parts)
        *parts = {log.get(),       settings.get(),       files.get(),       calendar.get(),
                  audio.get(),     dialogs.get(),        device.get(),      ads.get(),
                  analytics.get(), usageAnalytics.get(), attribution.get(), remoteConfig.get(), purchases.get(),
                  web.get()};
    p.log = std::move(log);
    p.settings = std::move(settings);
    p.files = std::move(files);
    p.calendar = std::move(calendar);
    p.audio = std::move(audio);
    p.dialogs = std::move(dialogs);
    p.device = std::move(device);
    p.web = std::move(web);
    p.ads = std::move(ads);
    p.analytics = std::move(analytics);
    p.usageAnalytics = std::move(usageAnalytics);
    p.attribution = std::move(attribution);
    p.remoteConfig = std::move(remoteConfig);
    p.purchases = std::move(purchases);
    return p;
}

}  // namespace cc
