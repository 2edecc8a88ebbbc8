/*
 * Fills in a missing music or sound switch with 1, then saves whether or not either was written.
 */
#include "progress/StoredSettingsStart.h"

#include "platform/SettingsStore.h"
#include "progress/StoredSettingKeys.h"

namespace cc {

void initialiseStoredSettings(SettingsStore& settings) {
    if (!settings.hasKey(keys::music_on)) settings.setInt(keys::music_on, 1);
    if (!settings.hasKey(keys::sound_on)) settings.setInt(keys::sound_on, 1);
    settings.save();
}

}  // namespace cc
