/*
 * Answers the app's questions about the desktop it runs on and filters the addresses it wants
 * opened. openUrl() passes each address through desktopAddress(), which returns what to open or an
 * empty string, and only a non-empty result reaches the opener. Reachability comes from the config
 * switch first, then from the probe when a service host is set.
 */
#include "platform/desktop/DesktopDevice.h"

#include <algorithm>
#include <cctype>

#ifndef CC_VERSION
#define CC_VERSION "dev"
#endif

namespace cc {

DesktopDevice::DesktopDevice(DeviceConfig config, Log& log, UrlOpener opener)
    : config_(std::move(config)), log_(log), opener_(std::move(opener)) {
    // No probe is made when the switch is off, as networkReachable() then answers false without
    // one.
    if (config_.networkEnabled && !config_.serviceHost.empty())
        probe_ = std::make_unique<ReachabilityProbe>(config_.serviceHost, config_.servicePort);
}

std::string DesktopDevice::appVersion() const { return CC_VERSION; }

bool DesktopDevice::networkReachable() const {
    if (!config_.networkEnabled) return false;
    return probe_ ? probe_->reachable() : true;
}

std::string DesktopDevice::desktopAddress(const std::string& url) {
    // Only addresses a browser or mail program should get; the opener runs a system program, and
    // an address that looks like an option or carries control characters could steer it.
    if (url.empty() || url.front() == '-') return {};
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F || c == ' '; }))
        return {};
    const auto colon = url.find(':');
    if (colon == std::string::npos) return {};
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    // The scheme is compared in lower case but the address goes out as it was given. "https:page"
    // is refused for want of "://", while mailto has no slashes to ask for.
    if (scheme == "http" || scheme == "https") return url.compare(colon, 3, "://") == 0 ? url : std::string();
    if (scheme == "mailto") return url;
    if (scheme == "market") {
        static constexpr std::string_view details = "market://details?";
        if (url.compare(0, details.size(), details) != 0) return {};
        // Swaps the 17-character prefix for the web page's and keeps the query, so "id=abc"
        // arrives unchanged.
        return "https://play.google.com/store/apps/details?" + url.substr(details.size());
    }
    return {};
}

void DesktopDevice::openUrl(const std::string& url) {
    const std::string address = desktopAddress(url);
    if (address.empty()) {
        log_.write("Device: refused to open \"" + url + "\"");
        return;
    }
    log_.write("Device: opening " + address);
    if (opener_) opener_(address);
}

}  // namespace cc
