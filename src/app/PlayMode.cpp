/*
 * Turns away stray arguments and an endless headless run before a host is opened, so these
 * mistakes leave no window or data folder behind; a host that cannot start gives 1.
 */
#include "app/PlayMode.h"

#include "app/GameHost.h"
#include "app/HeadlessRunner.h"
#include "app/WindowRunner.h"

namespace cc::app {

int PlayMode::run(const AppContext& c) {
    if (!c.args.positionals().empty()) return c.usageError("unexpected argument \"" + c.args.positionals().front() + "\"");
    if (c.options.headless && !c.options.frames && !c.options.seconds)
        return c.usageError("--headless needs --frames N or --seconds T: nobody is there to close it");
    auto host = GameHost::open(c.options, c.err);
    if (!host) return 1;
    return c.options.headless ? runHeadless(*host, c.options) : runWindow(*host, c.options);
}

}  // namespace cc::app
