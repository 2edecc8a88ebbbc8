#pragma once
// A stand-in for the remote-config service. A fetch reads a JSON object of values
// ({"AdsLive": true, "Ad_LevelWin_Counter": 2, ...}) from the source named in its settings: an
// https address (asked through the platform's web requests, which allow plain http only to this
// machine), a file path, or (no source) "remote_config.json" in the app's data folder. It needs
// network access, as the real service does. The work runs on the service's own thread and the
// answer comes back there; a fetch that fails leaves the registered
// defaults (or the last activated values) in force.

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/RemoteConfigTable.h"
#include "platform/local/SdkThread.h"

namespace cc {

class Device;
class FileStore;
class WebRequests;

struct LocalRemoteConfigOptions {
    std::string source;  // address or file path; empty: dataFileName in the data folder
    std::string dataFileName = "remote_config.json";
};

class LocalRemoteConfig : public RemoteConfig {
public:
    // `web` must outlive the service (the Platform declares it first).
    LocalRemoteConfig(FileStore& files, const Device& device, WebRequests& web, LocalRemoteConfigOptions options = {});
    ~LocalRemoteConfig() override;

    void setDefaults(const std::vector<std::pair<std::string, ConfigDefault>>& defaults) override;
    void fetch(double cacheExpirationSeconds, std::function<void(const FetchResult&)> done) override;
    bool activateFetched() override;
    ConfigValue getValue(std::string_view key) const override;

    using Values = std::map<std::string, std::string, std::less<>>;
    // The values of a JSON object, as text; nullopt (and why) when it is not one.
    static std::optional<Values> parse(const std::string& json, std::string& error);

private:
    void fetched(std::optional<std::string> text, std::string error, std::function<void(const FetchResult&)> done);
    // Web answers arrive on the web service's thread, maybe after this service is gone: they
    // reach it only through this, which the destructor empties first.
    struct Alive {
        std::mutex mutex;
        LocalRemoteConfig* self = nullptr;
    };

    FileStore& files_;
    const Device& device_;
    WebRequests& web_;
    std::shared_ptr<Alive> alive_;
    LocalRemoteConfigOptions options_;
    mutable std::mutex mutex_;
    RemoteConfigTable table_;
    std::optional<std::chrono::steady_clock::time_point> lastFetch_;
    SdkThread thread_;  // last
};

}  // namespace cc
