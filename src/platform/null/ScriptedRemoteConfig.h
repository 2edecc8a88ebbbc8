#pragma once
// Remote config for headless runs: without `serving` a fetch fails as it does with no network,
// so the defaults apply; with `serving` set, a fetch brings those values. It answers at once.

#include <map>
#include <optional>
#include <string>

#include "platform/RemoteConfigTable.h"

namespace cc {

class ScriptedRemoteConfig : public RemoteConfig {
public:
    void setDefaults(const std::vector<std::pair<std::string, ConfigDefault>>& defaults) override {
        table_.setDefaults(defaults);
    }
    void fetch(double cacheExpirationSeconds, std::function<void(const FetchResult&)> done) override {
        ++fetches;
        lastCacheExpiration = cacheExpirationSeconds;
        FetchResult result;
        if (serving) {
            table_.fetched(*serving);
            result.success = true;
        } else {
            result.message = "No network";
        }
        if (done) done(result);
    }
    bool activateFetched() override {
        ++activations;
        return table_.activate();
    }
    ConfigValue getValue(std::string_view key) const override { return table_.get(key); }

    using Values = std::map<std::string, std::string, std::less<>>;
    // From now on a fetch brings these values (as the service's text).
    void serve(Values values) { serving = std::move(values); }

    std::optional<Values> serving;
    int fetches = 0, activations = 0;
    double lastCacheExpiration = -1;

private:
    RemoteConfigTable table_;
};

}  // namespace cc
