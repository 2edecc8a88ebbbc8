/*
 * Stores each setting as a variant that remembers which of the three types was last set. A getter
 * looks the key up and then asks the variant for its own type, giving the caller's fallback when
 * either step fails. Setters replace value and type together.
 */
#include "platform/null/MemorySettingsStore.h"

namespace cc {

bool MemorySettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int MemorySettingsStore::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // No conversion between types: after setFloat("a", 2), getInt("a", 5) gives 5, though
    // hasKey("a") is true.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float MemorySettingsStore::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string MemorySettingsStore::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

void MemorySettingsStore::setInt(std::string_view key, int value) { values_.insert_or_assign(std::string(key), value); }
void MemorySettingsStore::setFloat(std::string_view key, float value) { values_.insert_or_assign(std::string(key), value); }
void MemorySettingsStore::setString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}
// Deleting an unknown key does nothing.
void MemorySettingsStore::deleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}
void MemorySettingsStore::deleteAll() { values_.clear(); }

}  // namespace cc
