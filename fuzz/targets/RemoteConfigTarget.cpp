// A remote-config document as the local remote-config service reads it, served to the remote ad
// settings, which fetch, activate and apply it on the main loop as they do at every start.

#include <memory>

#include "FuzzHarness.h"
#include "FuzzTargets.h"
#include "ads/RemoteAdSettings.h"
#include "game/Game.h"
#include "platform/local/LocalRemoteConfig.h"

namespace cc::fuzz {

namespace {

constexpr std::string_view kTarget = "remote_config";

using Harness = QuietGame;

Harness& harness() {
    static Harness h;  // one per process: libFuzzer calls the target millions of times
    return h;
}

}  // namespace

int fuzzRemoteConfig(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto values = LocalRemoteConfig::parse(std::string(text(data, size)), error);
    if (!values) {
        check(!error.empty(), kTarget, "a refused document gave no reason");
        return 0;
    }
    Harness& h = harness();
    h.parts.remoteConfig->serve(*values);
    RemoteAdSettings settings(*h.game);
    settings.Start();
    for (int i = 0; i < 3 && !settings.applied(); ++i) h.game->frame(1.0 / 60);
    check(settings.applied(), kTarget, "the fetched values were not applied on the main loop");
    settings.diagnosticText();
    for (const auto& [key, raw] : *values) {
        const ConfigValue v = h.parts.remoteConfig->getValue(key);
        v.asBool();
        RemoteAdSettings::truncate(v.asDouble());
        v.asLong();
    }
    return 0;
}

}  // namespace cc::fuzz
