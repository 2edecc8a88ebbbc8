#pragma once
// The phone SDKs on the desktop (ad network, analytics, usage analytics, attribution, remote
// config, ...): a platform starts with the headless stand-ins of every one of them, so a service
// added to the Platform is never missing here; the local implementations (platform/local) that
// behave like the SDKs toward the game replace them in wirePhoneServices as they are written.

#include "app/AppOptions.h"
#include "platform/Platform.h"

namespace cc::app {

// A platform whose every service is the headless one, ready for the desktop ones to replace.
Platform startingPlatform();
// Puts the desktop's versions of the phone SDKs in place (after the core desktop services).
void wirePhoneServices(Platform& platform, const AppOptions& options);

}  // namespace cc::app
