#pragma once
// The attribution service: tells the maker which campaign brought a player. It is configured
// setting by setting, then initialised once; afterwards it takes named events.

#include <string_view>

namespace cc {

class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void setLogLevel(std::string_view level) = 0;
    virtual void setAppIdentifier(std::string_view identifier) = 0;
    virtual void setRetrieveAttribution(bool retrieve) = 0;
    virtual void setLimitAdTracking(bool limit) = 0;
    virtual void setPartnerName(std::string_view partner) = 0;
    // Starts the service with the settings given so far; events before this are dropped.
    virtual void initialize() = 0;
    virtual void trackEvent(std::string_view name) = 0;
};

}  // namespace cc
