// The build's configuration files, each read from the same input: the designer values of
// "config/Configure", the ad network ids of "config/Ads", the attribution settings of
// "config/Attribution" and the daily-reward calendar of "config/DailyRewards". Beyond not
// crashing, each must leave values the rules can work with.

#include <memory>

#include "FuzzHarness.h"
#include "FuzzTargets.h"
#include "ads/AdNetworkIds.h"
#include "economy/DailyRewards.h"
#include "game/Game.h"
#include "progress/Configure.h"
#include "telemetry/AttributionSettings.h"

namespace cc::fuzz {

namespace {

constexpr std::string_view kTarget = "config_files";
constexpr const char* kFiles[] = {"config/Configure", "config/Ads", "config/Attribution", "config/DailyRewards"};

struct Harness {
    std::shared_ptr<ResourceStore> store;  // its own: the inputs replace packaged files
    std::unique_ptr<Game> game;
    Harness() : store(std::make_shared<ResourceStore>(defaultResourceRoot())) {
        EngineOptions options;
        options.resources = store;
        game = std::make_unique<Game>(quietPlatform(), std::move(options));
    }
};

Harness& harness() {
    static Harness h;  // one per process: libFuzzer calls the target millions of times
    return h;
}

}  // namespace

int fuzzConfigFiles(const std::uint8_t* data, std::size_t size) {
    Harness& h = harness();
    const std::string input(text(data, size));
    for (const char* path : kFiles) h.store->put(ResourceKind::Text, path, input);
    Game& game = *h.game;

    Configure c;
    c.loadDesignerValues(game);
    check(c.maxLife >= 1 && c.life == c.maxLife, kTarget, "the designer values leave no life to play with");
    c.oneLifeRecoveryTime();

    AdNetworkIds::load(game);
    AttributionSettings::load(game).identifierForDevice();

    DailyRewards rewards(game);
    check(rewards.days() >= 1 && rewards.rewardsIcons.size() == rewards.rewards.size(), kTarget,
          "the daily-reward calendar has no day, or days without a picture");
    return 0;
}

}  // namespace cc::fuzz
