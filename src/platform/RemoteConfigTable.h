#pragma once
// The bookkeeping every remote-config service does alike: registered defaults, the values of
// the last fetch waiting to be activated, and the active values. Not thread-safe by itself; a
// service that fetches on another thread guards it.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/RemoteConfig.h"

namespace cc {

class RemoteConfigTable {
public:
    void setDefaults(const std::vector<std::pair<std::string, ConfigDefault>>& defaults) {
        defaults_.clear();
        for (const auto& [key, value] : defaults) defaults_[key] = toRaw(value);
    }
    // A fetch brought these values (text as the service sends it).
    void fetched(std::map<std::string, std::string, std::less<>> values) { pending_ = std::move(values); }
    bool activate() {
        if (!pending_) return false;
        active_ = std::move(*pending_);
        pending_.reset();
        return true;
    }
    ConfigValue get(std::string_view key) const {
        if (auto it = active_.find(key); it != active_.end()) return {it->second, ConfigValue::Source::Remote};
        if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ConfigValue::Source::Default};
        return {};
    }

    static std::string toRaw(const ConfigDefault& value) {
        struct Visit {
            std::string operator()(bool b) const { return b ? "true" : "false"; }
            std::string operator()(std::int64_t i) const { return std::to_string(i); }
            std::string operator()(double d) const {
                char buf[32];
                const auto r = std::to_chars(buf, buf + sizeof buf, d);
                return std::string(buf, r.ptr);
            }
            std::string operator()(const std::string& s) const { return s; }
        };
        return std::visit(Visit{}, value);
    }

private:
    std::map<std::string, std::string, std::less<>> defaults_, active_;
    std::optional<std::map<std::string, std::string, std::less<>>> pending_;
};

}  // namespace cc
