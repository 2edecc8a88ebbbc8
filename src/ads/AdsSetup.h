#pragma once
// Starts the ads and telemetry of a Game: the reward popup's component type, the loading
// screen's interstitial step, the ad network, the analytics start-up chain (which starts the
// remote ad settings) and the attribution service. Called once from the Game's constructor,
// after the controllers exist.

namespace cc {

class Game;

void startAdsAndTelemetry(Game& game);

}  // namespace cc
