#pragma once
// The platform services a Game is made with. The app wires real implementations (SDL, SQLite,
// files in the pref path); tests and headless tools wire the null ones.

#include <functional>
#include <memory>
#include <vector>

#include "platform/AdNetwork.h"
#include "platform/AnalyticsService.h"
#include "platform/AttributionService.h"
#include "platform/AudioOutput.h"
#include "platform/Calendar.h"
#include "platform/Device.h"
#include "platform/Dialogs.h"
#include "platform/FileStore.h"
#include "platform/Log.h"
#include "platform/Purchases.h"
#include "platform/Notifications.h"
#include "platform/RemoteConfig.h"
#include "platform/SettingsStore.h"
#include "platform/UsageAnalytics.h"
#include "platform/WebRequests.h"

namespace cc {

class Engine;

struct Platform {
    std::unique_ptr<Log> log;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<FileStore> files;
    std::unique_ptr<Calendar> calendar;
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<Dialogs> dialogs;
    std::unique_ptr<Device> device;
    std::unique_ptr<WebRequests> web;  // before the services that ask it, so it outlives them
    // Phone SDKs (declared after the services above, which their stand-ins may use).
    std::unique_ptr<AdNetwork> ads;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<UsageAnalytics> usageAnalytics;
    std::unique_ptr<AttributionService> attribution;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<PurchaseService> purchases;  // the in-app purchase store
    std::unique_ptr<Notifications> notifications;  // local notifications (lives full again)
    // Services that show things in the game's own window (the local ad network's panel) get the
    // engine here once it exists; the Game runs these first thing in its constructor.
    std::vector<std::function<void(Engine&)>> engineAttach;
};

}  // namespace cc
