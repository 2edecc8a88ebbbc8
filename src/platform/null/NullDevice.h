/*
 * Answers questions about the app with fixed texts and turns requests to the device into public
 * fields that the caller can read or set. Opening an address or quitting has no outside effect.
 */
#pragma once
// A device for headless runs: reachability is a switch, opened addresses are recorded.

#include <string>
#include <vector>

#include "platform/Device.h"

#ifndef CC_VERSION
// Used only when the build does not define the version itself.
#define CC_VERSION "dev"
#endif

namespace cc {

class NullDevice : public Device {
public:
    std::string appIdentifier() const override { return "com.cookiecascade.game"; }
    std::string appVersion() const override { return CC_VERSION; }
    std::string appName() const override { return "Cookie Cascade"; }
    bool networkReachable() const override { return reachable; }
    void openUrl(const std::string& url) override { opened.push_back(url); }
    // Only raises the flag; whoever runs the loop has to ask quitRequested and stop.
    void quit() override { quitCalled = true; }
    bool quitRequested() const override { return quitCalled; }

    bool reachable = false;
    bool quitCalled = false;
    std::vector<std::string> opened;
};

}  // namespace cc
