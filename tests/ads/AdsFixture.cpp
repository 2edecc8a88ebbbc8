/*
 * Builds a headless game around the local ad network and drives it frame by frame on the game
 * clock. make wires the network into the null platform, hands that to a new Game, registers
 * recording grants and enters "Map". The run helpers advance time, tapClose presses the panel's
 * button through the pointer, and watch chains them into one whole rewarded video. The game owns
 * the network, so the raw pointer kept for tests lasts until the next make.
 */
#include "AdsFixture.h"

#include "platform/local/LocalAdPanel.h"
#include "progress/Configure.h"
#include "support/TestGame.h"

namespace cc::test {

LocalAdOptions quickAds() {
    LocalAdOptions o;
    o.initializeDelaySeconds = 0.1;
    o.loadDelaySeconds = 0.5;
    // Two seconds outlast the next ad's 0.1 s wait and 0.5 s load, so a test can find that ad
    // ready while this one still plays.
    o.rewardedSeconds = 2;
    o.interstitialSkipSeconds = 1;
    o.rewardAmount = 50;
    return o;
}

namespace {
// Used when the scenes have no reward popup yet: the names RewardedType looks for.
constexpr const char* kRewardedPopup = R"({"name": "RewardedPopup", "sprite": {"size": [800, 700]},
  "animations": {"Open": [{"tween": "scale", "from": [0, 0], "to": [1, 1], "duration": 0.3}],
                 "Close": [{"tween": "scale", "to": [0, 0], "duration": 0.2}]},
  "components": [{"type": "Popup", "backgroundColor": "#000000b0"}],
  "children": [{"name": "Reward", "children": [{"name": "Coin", "sprite": {"image": "Sprites/UI/Icons/coin"}},
                                               {"name": "Amount", "text": {"text": "+25"}}]},
               {"name": "Close", "sprite": {"size": [120, 120]}, "button": {"action": "Close"}}]})";
}  // namespace

void AdsFixture::make(LocalAdOptions options, const std::function<void()>& beforeGame) {
    game_.reset();
    store = sourceResources();
    if (!store->resolve(ResourceKind::Template, "Prefabs/Popups/RewardedPopup"))
        store->put(ResourceKind::Template, "Prefabs/Popups/RewardedPopup", kRewardedPopup);
    Platform platform = makeNullPlatform(&parts);
    parts.device->reachable = true;
    // Runs after makeNullPlatform has filled `parts` and before the Game exists, so served remote
    // values are in place for its first fetch.
    if (beforeGame) beforeGame();
    auto net = std::make_unique<LocalAdNetwork>(std::move(options));
    // Taken before the move below empties `net`.
    network = net.get();
    platform.ads = std::move(net);
    platform.engineAttach.push_back([n = network](Engine& e) { n->attach(e); });
    EngineOptions eo;
    eo.resources = store;
    game_ = std::make_unique<Game>(std::move(platform), std::move(eo));
    // The empty ObjectId ties a grant to no screen, so it still pays after a scene change. Entries
    // in `paid` appear on the first payment, which lets tests check that the map is empty.
    for (AD_REWARD r : {AD_REWARD::MAP_COINS, AD_REWARD::COINS, AD_REWARD::LIFE, AD_REWARD::BOOSTER_COINS,
                        AD_REWARD::SPIN_COINS, AD_REWARD::CONTINUE_GAME})
        ads().setGrant(r, ObjectId{}, [this, r](int amount) { paid[r].push_back(amount); });
    enter("Map");
}

void AdsFixture::runFrames(int n) {
    for (int i = 0; i < n; ++i) game_->frame(kFrame);
}

void AdsFixture::runSeconds(double seconds) {
    const Nanos end = game_->clock.nowNs() + toNanos(seconds);
    while (game_->clock.nowNs() < end) game_->frame(kFrame);
}

bool AdsFixture::runUntil(const std::function<bool()>& done, double limitSeconds) {
    const Nanos end = game_->clock.nowNs() + toNanos(limitSeconds);
    // The condition is checked before the time limit, so one that turns true on the last frame
    // still counts.
    while (!done()) {
        if (game_->clock.nowNs() >= end) return false;
        game_->frame(kFrame);
    }
    return true;
}

void AdsFixture::enter(const std::string& scene) {
    game_->scenes.add(scene, [](Engine& e) {
        GameObject& canvas = e.world.create("Canvas");
        canvas.setSpace(Space::Canvas);
        e.world.create("PopUps", &canvas);
    });
    game_->scenes.load(scene);
    runFrames(1);
}

// A failed ASSERT here returns from this helper and marks the test failed, but the caller goes on.
void AdsFixture::tapClose() {
    GameObject* panel = network->panel();
    ASSERT_NE(panel, nullptr);
    GameObject* close = panel->find("Card/Close");
    ASSERT_NE(close, nullptr);
    runFrames(1);  // a button shown this frame takes touches from the next
    const Vec3 at = close->position();
    game_->input.pointerDown({at.x, at.y});
    game_->input.pointerUp({at.x, at.y});
    runFrames(3);
}

bool AdsFixture::watch(AD_REWARD reward) {
    if (!runUntil([&] { return ads().isVideoAdAvailable(); })) return false;
    // Set before the tap, because the payout is dispatched by this value.
    game_->configure().currentReward = reward;
    ads().ShowRewardedVideoButtonClicked();
    if (!runUntil([&] {
            GameObject* p = network->panel();
            return p && p->get<LocalAdPanel>() && p->get<LocalAdPanel>()->closable();
        }))
        return false;
    runFrames(12);  // the reward's 0.1 s on the game loop
    tapClose();
    return network->panel() == nullptr;
}

}  // namespace cc::test
