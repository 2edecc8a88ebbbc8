/*
 * Writes each setting call as a "name=value" line into one list, with initialising as a plain
 * entry in the same list, so a test can check that settings came before it. Events go to a
 * separate list and are kept only once initialising has happened.
 */
#pragma once
// Attribution for headless runs: remembers each setting call in order, whether it was
// initialised, and the events tracked after that.

#include <string>
#include <vector>

#include "platform/AttributionService.h"

namespace cc {

class RecordingAttribution : public AttributionService {
public:
    void setLogLevel(std::string_view level) override { calls.push_back("logLevel=" + std::string(level)); }
    void setAppIdentifier(std::string_view id) override { calls.push_back("appIdentifier=" + std::string(id)); }
    void setRetrieveAttribution(bool on) override {
        // Written as words, so a test compares with "retrieveAttribution=true" and not with 1.
        calls.push_back(std::string("retrieveAttribution=") + (on ? "true" : "false"));
    }
    void setLimitAdTracking(bool on) override {
        calls.push_back(std::string("limitAdTracking=") + (on ? "true" : "false"));
    }
    void setPartnerName(std::string_view partner) override { calls.push_back("partnerName=" + std::string(partner)); }
    void initialize() override {
        calls.emplace_back("initialize");
        initialized = true;
    }
    void trackEvent(std::string_view name) override {
        // An event tracked before initialize is dropped, not held back for later, and leaves no
        // trace in calls either.
        if (initialized) events.emplace_back(name);
    }

    std::vector<std::string> calls;
    std::vector<std::string> events;
    bool initialized = false;
};

}  // namespace cc
