/*
 * Fetches remote values from a data-folder file, a web address or a plain file path, and brings
 * the text to fetched on the service's thread. There it is parsed and put into table_, which
 * activateFetched and getValue then work on. mutex_ guards the table and the time of the last
 * successful fetch, since the caller's and the service's threads share them. A second lock, in
 * alive_, covers web answers that come after this object is gone.
 */
#include "platform/local/LocalRemoteConfig.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/Device.h"
#include "platform/FileStore.h"
#include "platform/WebRequests.h"

namespace cc {

namespace {
bool isAddress(const std::string& s) { return s.rfind("http://", 0) == 0 || s.rfind("https://", 0) == 0; }
}  // namespace

LocalRemoteConfig::LocalRemoteConfig(FileStore& files, const Device& device, WebRequests& web,
                                     LocalRemoteConfigOptions options)
    : files_(files), device_(device), web_(web), alive_(std::make_shared<Alive>()), options_(std::move(options)) {
    // Web callbacks share alive_ and reach this object only through its self pointer, which the
    // destructor clears.
    alive_->self = this;
}

LocalRemoteConfig::~LocalRemoteConfig() {
    std::lock_guard lock(alive_->mutex);  // waits for an answer being handed over right now
    // A web answer arriving later finds null and is dropped, without a call of its done handler.
    alive_->self = nullptr;
}

void LocalRemoteConfig::setDefaults(const std::vector<std::pair<std::string, ConfigDefault>>& defaults) {
    std::lock_guard lock(mutex_);
    table_.setDefaults(defaults);
}

void LocalRemoteConfig::fetch(double cacheExpirationSeconds, std::function<void(const FetchResult&)> done) {
    // Tested first, so without network access a fetch fails even when the cache is young or the
    // source is a local file.
    if (!device_.networkReachable()) {
        thread_.post([done = std::move(done)] {
            if (done) done({false, "No network access"});
        });
        return;
    }
    {
        std::lock_guard lock(mutex_);
        const auto now = std::chrono::steady_clock::now();
        // With the last success 100 s ago, an expiration of 3600 answers from the cache and one of
        // 60 fetches again. Zero always fetches. lastFetch_ is empty until a fetch has succeeded.
        if (lastFetch_ && now - *lastFetch_ < std::chrono::duration<double>(cacheExpirationSeconds)) {
            // Young enough: the service answers from its cache without asking the server.
            thread_.post([done = std::move(done)] {
                if (done) done({true, ""});
            });
            return;
        }
    }
    const std::string source = options_.source;
    if (source.empty()) {
        // The data folder belongs to the main loop: read it here, parse on the service's thread.
        std::optional<std::string> text = files_.read(options_.dataFileName);
        std::string error = text ? "" : "No " + options_.dataFileName + " in the data folder";
        thread_.post([this, text = std::move(text), error = std::move(error), done = std::move(done)]() mutable {
            fetched(std::move(text), std::move(error), std::move(done));
        });
        return;
    }
    if (isAddress(source)) {
        web_.get(source, [alive = alive_, source, done = std::move(done)](const WebResponse& r) mutable {
            // Held until the job is posted, so the destructor cannot finish between the test of
            // self and the use of thread_. The job itself carries a bare pointer, so thread_ must
            // stop before the members used by fetched are destroyed.
            std::lock_guard lock(alive->mutex);
            if (!alive->self) return;
            std::optional<std::string> text;
            if (r.ok) text = r.body;
            std::string error = r.ok ? "" : source + ": " + r.error;
            alive->self->thread_.post([self = alive->self, text = std::move(text), error = std::move(error),
                                       done = std::move(done)]() mutable {
                self->fetched(std::move(text), std::move(error), std::move(done));
            });
        });
        return;
    }
    // A plain path is opened directly and not through the FileStore, so the reading can be done on
    // the service's thread.
    thread_.post([this, source, done = std::move(done)]() mutable {
        std::ifstream in(source, std::ios::binary);
        if (!in) return fetched(std::nullopt, "Could not read " + source, std::move(done));
        std::ostringstream all;
        all << in.rdbuf();
        fetched(all.str(), "", std::move(done));
    });
}

// No text means that the source failed and error says why; with text, parse fills in error if the
// content is unusable. A failure leaves the table and lastFetch_ as they were, so earlier values
// remain.
void LocalRemoteConfig::fetched(std::optional<std::string> text, std::string error,
                                std::function<void(const FetchResult&)> done) {
    FetchResult result;
    if (text) {
        if (auto values = parse(*text, error)) {
            std::lock_guard lock(mutex_);
            table_.fetched(std::move(*values));
            lastFetch_ = std::chrono::steady_clock::now();
            result.success = true;
        }
    }
    if (!result.success) result.message = error;
    // Called after mutex_ is released, so that the handler can call activateFetched or getValue,
    // which take it.
    if (done) done(result);
}

bool LocalRemoteConfig::activateFetched() {
    std::lock_guard lock(mutex_);
    return table_.activate();
}

ConfigValue LocalRemoteConfig::getValue(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return table_.get(key);
}

// Turns each top-level value into text, as the table keeps texts whatever the JSON type. Null
// values are left out too, and an empty object gives an empty but successful result.
std::optional<LocalRemoteConfig::Values> LocalRemoteConfig::parse(const std::string& json, std::string& error) {
    // The false turns exceptions off: bad JSON comes back as a discarded value, tested next.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "The remote values are not a JSON object";
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, v] : doc.items()) {
        if (v.is_boolean()) {
            values[key] = v.get<bool>() ? "true" : "false";
        } else if (v.is_number_integer()) {
            values[key] = v.dump();
        } else if (v.is_number_float()) {
            char buf[32];
            // to_chars writes the shortest text that reads back as the same double, whatever the
            // locale: 0.5 gives "0.5" and 1.0 gives "1". That takes at most 24 characters, so the
            // buffer suffices and the result needs no error test.
            const auto r = std::to_chars(buf, buf + sizeof buf, v.get<double>());
            values[key] = std::string(buf, r.ptr);
        } else if (v.is_string()) {
            values[key] = v.get<std::string>();
        }
        // Lists and objects are not values the service knows; they are left out.
    }
    return values;
}

}  // namespace cc
