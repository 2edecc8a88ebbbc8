#pragma once
// AttributionSettings: what this build tells the attribution service: an application identifier
// per platform, a partner name, a log level and two flags. Settings of the build, read from
// "config/Attribution" when the build has one; empty otherwise.

#include <string>

namespace cc {

class Game;

struct AttributionSettings {
    std::string editorId, iosId, androidId, kindleId, windowsId, macId, linuxId, webId;
    std::string partnerName;
    std::string logLevel = "Info";
    bool retrieveAttribution = false;
    bool limitAdTracking = false;
    bool kindleDevice = false;  // a build for Kindle devices

    // The Kindle identifier when set on a Kindle, else the Android one when set, else the editor one.
    const std::string& identifierForDevice() const;

    static AttributionSettings load(Game& game);
};

}  // namespace cc
