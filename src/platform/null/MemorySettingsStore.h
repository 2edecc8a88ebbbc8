/*
 * Declares a settings store whose values live in one map and vanish with the object. Setters take
 * effect at once for later reads, so saving has nothing to write and only raises a counter that
 * tests can compare.
 */
#pragma once
// Stored settings kept in memory: the headless and test store. Same typing rules as the real one.

#include <map>
#include <string>
#include <variant>

#include "platform/SettingsStore.h"

namespace cc {

class MemorySettingsStore : public SettingsStore {
public:
    bool hasKey(std::string_view key) const override;
    int getInt(std::string_view key, int fallback = 0) const override;
    float getFloat(std::string_view key, float fallback = 0) const override;
    std::string getString(std::string_view key, std::string_view fallback = {}) const override;
    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    void save() override { ++saves_; }

    int saves() const { return saves_; }
    std::size_t size() const { return values_.size(); }

private:
    using Value = std::variant<int, float, std::string>;
    // One entry per key whatever its type, so setting a key as another type replaces the old value
    // rather than adding a second.
    std::map<std::string, Value, std::less<>> values_;
    int saves_ = 0;
};

}  // namespace cc
