#pragma once
// Web requests without a network: every request fails at once with "No network", before get
// returns. Counts what it was asked, for tests.

#include <atomic>

#include "platform/WebRequests.h"

namespace cc {

class NullWebRequests : public WebRequests {
public:
    void get(const std::string&, std::function<void(const WebResponse&)> done, WebRequestLimits) override {
        ++requests;
        WebResponse none;
        none.error = "No network";
        if (done) done(none);
    }

    std::atomic<int> requests{0};
};

}  // namespace cc
