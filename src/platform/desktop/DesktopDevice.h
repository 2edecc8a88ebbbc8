#pragma once
// The device on a desktop: the app's identity from the build, network reachability (a switch
// that can force the game offline, plus a probe of the configured service address), opening an
// address in the system's browser, and quitting (the main loop ends at the next frame).

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/desktop/ReachabilityProbe.h"

namespace cc {

struct DeviceConfig {
    bool networkEnabled = true;  // false: the game behaves as if offline
    std::string serviceHost;     // empty: reachability follows the switch alone
    int servicePort = 0;
};

class DesktopDevice : public Device {
public:
    // Hands an address to the system; its answer is not to be trusted (it may claim success for
    // an address nothing could open).
    using UrlOpener = std::function<void(const std::string& url)>;

    DesktopDevice(DeviceConfig config, Log& log, UrlOpener opener);

    std::string appIdentifier() const override { return "com.cookiecascade.game"; }
    std::string appVersion() const override;
    std::string appName() const override { return "Cookie Cascade"; }
    bool networkReachable() const override;
    // Opens web, mail and store addresses; anything else is refused with a log line. A store
    // page ("market://details?id=...") opens the store's web page, as a desktop has no store app.
    void openUrl(const std::string& url) override;
    void quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }

    // The address a desktop opens for `url`; empty when it would be refused.
    static std::string desktopAddress(const std::string& url);

private:
    DeviceConfig config_;
    Log& log_;
    UrlOpener opener_;
    std::unique_ptr<ReachabilityProbe> probe_;
    std::atomic<bool> quit_{false};
};

}  // namespace cc
