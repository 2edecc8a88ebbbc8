#pragma once
// Stored settings: small named values (integers, floating-point numbers, texts) that survive
// restarts. A key holds one kind of value; reading it as another kind gives the fallback.

#include <string>
#include <string_view>

namespace cc {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual int getInt(std::string_view key, int fallback = 0) const = 0;
    virtual float getFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string getString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual void deleteKey(std::string_view key) = 0;
    virtual void deleteAll() = 0;
    // Makes every write so far durable (stores that write through may do nothing). Inside a
    // batch the writes become durable when the batch ends.
    virtual void save() = 0;

    // Between these two, a store that commits every write may keep the writes and commit them
    // together when the outermost batch ends (reads see them at once). Batches nest. Use them
    // through SettingsBatch, for a short stretch of work such as one frame.
    virtual void beginBatch() {}
    virtual void endBatch() {}
};

}  // namespace cc
