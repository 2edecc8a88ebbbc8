#pragma once
// One batch of settings writes for the life of a scope (see SettingsStore::beginBatch): the
// host wraps each frame in one, so the values a frame sets are committed together at its end.

#include "platform/SettingsStore.h"

namespace cc {

class SettingsBatch {
public:
    explicit SettingsBatch(SettingsStore& store) : store_(store) { store_.beginBatch(); }
    ~SettingsBatch() { store_.endBatch(); }
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;

private:
    SettingsStore& store_;
};

}  // namespace cc
