#include "platform/local/TextFetch.h"

namespace cc {

// Built without a web client: every address fails, and services fall back as without network.
TextFetchResult fetchText(const std::string& address, long, std::size_t) {
    TextFetchResult result;
    result.error = "This build cannot fetch " + address;
    return result;
}

}  // namespace cc
