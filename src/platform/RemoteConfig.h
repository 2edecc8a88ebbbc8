#pragma once
// The remote-config service: named values the maker changes on a console without an app update.
// The game registers defaults, asks for a fetch, activates what was fetched and reads values.
// A value that neither the service nor the defaults know reads as false / 0 / "".

#include <charconv>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace cc {

// One value as the service holds it (as text), with where it came from.
struct ConfigValue {
    enum class Source { Static, Default, Remote };
    std::string raw;
    Source source = Source::Static;

    bool asBool() const { return raw == "true" || raw == "1" || raw == "True" || raw == "TRUE"; }
    double asDouble() const {
        double v = 0;
        const auto r = std::from_chars(raw.data(), raw.data() + raw.size(), v);
        return r.ec == std::errc() ? v : 0.0;
    }
    std::int64_t asLong() const {
        std::int64_t v = 0;
        const auto r = std::from_chars(raw.data(), raw.data() + raw.size(), v);
        return r.ec == std::errc() ? v : 0;
    }
    const std::string& asString() const { return raw; }
};

using ConfigDefault = std::variant<bool, std::int64_t, double, std::string>;

struct FetchResult {
    bool success = false;
    std::string message;  // why it failed
};

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    virtual void setDefaults(const std::vector<std::pair<std::string, ConfigDefault>>& defaults) = 0;
    // Asks the service for its values unless the last fetch is younger than the expiration.
    // Asynchronous: `done` may run on another thread, once.
    virtual void fetch(double cacheExpirationSeconds, std::function<void(const FetchResult&)> done) = 0;
    // Makes the last fetched values the ones read; false when nothing new was fetched.
    virtual bool activateFetched() = 0;
    virtual ConfigValue getValue(std::string_view key) const = 0;
};

}  // namespace cc
