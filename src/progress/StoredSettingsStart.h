#pragma once
// The stored settings set up at start: the music and sound switches are turned on for a player
// who never chose (music first, then sound); a choice already stored is left alone.

namespace cc {

class SettingsStore;

void initialiseStoredSettings(SettingsStore& settings);

}  // namespace cc
