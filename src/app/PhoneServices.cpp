#include "app/PhoneServices.h"

#include <cstdlib>

#include "platform/local/LocalServices.h"
#include "platform/local/LocalStore.h"
#include "platform/null/NullPlatform.h"

namespace cc::app {

Platform startingPlatform() { return makeNullPlatform(); }

void wirePhoneServices(Platform& platform, const AppOptions& options) {
    // The local stand-ins: an ad network with its house-ad panel, analytics, usage analytics and
    // attribution writing JSON lines to the data folder, remote config from
    // $COOKIE_CASCADE_REMOTE_CONFIG (an https address, asked through the platform's web requests,
    // or a file) or "remote_config.json" there.
    LocalServicesOptions local;
    // Nobody is there to close an ad in a headless run: each closes as soon as it lets a player.
    if (options.headless) local.ads.autoCloseSeconds = 0;
    if (const char* source = std::getenv("COOKIE_CASCADE_REMOTE_CONFIG")) local.remoteConfig.source = source;
    installLocalServices(platform, std::move(local));
    // The in-app store: purchases are confirmed on its sheet in the game's window; in the data
    // folder "test-store.json" steers it and "test-store-purchases.json" keeps what was paid.
    installLocalStore(platform);
}

}  // namespace cc::app
