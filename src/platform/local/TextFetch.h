#pragma once
// Getting a small text document from an address (http or https), for stand-in services that
// read their answers from a server. Blocking: call it off the main loop.

#include <string>

namespace cc {

struct TextFetchResult {
    bool ok = false;
    std::string body;   // when ok
    std::string error;  // when not
};

// Follows no more than a few redirects, gives up after `timeoutSeconds`, refuses answers larger
// than `maxBytes` and any scheme but http and https.
TextFetchResult fetchText(const std::string& address, long timeoutSeconds = 10, std::size_t maxBytes = 1u << 20);

}  // namespace cc
