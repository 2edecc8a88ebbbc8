#pragma once
// The platform services a Game is made with. The app wires real implementations (SDL, SQLite,
// files in the pref path); tests and headless tools wire the null ones.

#include <memory>

#include "platform/AudioOutput.h"
#include "platform/Calendar.h"
#include "platform/Device.h"
#include "platform/Dialogs.h"
#include "platform/FileStore.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

namespace cc {

struct Platform {
    std::unique_ptr<Log> log;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<FileStore> files;
    std::unique_ptr<Calendar> calendar;
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<Dialogs> dialogs;
    std::unique_ptr<Device> device;
};

}  // namespace cc
