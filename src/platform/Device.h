#pragma once
// The device: the app's identity, network reachability, opening an address, quitting.

#include <string>

namespace cc {

class Device {
public:
    virtual ~Device() = default;
    virtual std::string appIdentifier() const = 0;  // "com.cookiecascade.game"
    virtual std::string appVersion() const = 0;
    virtual std::string appName() const = 0;
    virtual bool networkReachable() const = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void quit() = 0;
    virtual bool quitRequested() const = 0;
};

}  // namespace cc
