#pragma once
// Web requests: get a document (text or a picture's bytes) from an address, asynchronously, as a
// phone's web-request facility does. The answer comes back on the service's own thread, never
// on the game's main loop, so a caller only sets flags there and does the work on the main loop.

#include <cstddef>
#include <functional>
#include <string>

namespace cc {

struct WebResponse {
    bool ok = false;     // a 2xx answer that arrived whole
    long status = 0;     // the HTTP status, 0 when no answer came
    std::string body;    // the answer's bytes (also for an error status)
    std::string error;   // why it failed, for a log line
};

struct WebRequestLimits {
    double connectSeconds = 10;           // to reach the server
    double totalSeconds = 30;             // for the whole request
    std::size_t maxBytes = 4u * 1024 * 1024;  // a larger answer fails
};

class WebRequests {
public:
    virtual ~WebRequests() = default;
    // Gets `address`. `done` runs exactly once, on the service's thread, or before get returns
    // when the service refuses at once (an address it does not allow, no network). Requests
    // still under way when the service is destroyed end without an answer.
    virtual void get(const std::string& address, std::function<void(const WebResponse&)> done,
                     WebRequestLimits limits = {}) = 0;
};

}  // namespace cc
