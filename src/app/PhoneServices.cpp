#include "app/PhoneServices.h"

#include "platform/null/NullPlatform.h"

namespace cc::app {

Platform startingPlatform() { return makeNullPlatform(); }

void wirePhoneServices(Platform& platform, const AppOptions& options) {
    // No local SDK stand-in exists yet: the headless ones stay (no ads fill, analytics and
    // attribution recorded in memory, remote config on its defaults).
    (void)platform;
    (void)options;
}

}  // namespace cc::app
