/*
 * Hands the loading screen its ad step as a callback taking the Game, then starts ads, analytics
 * and, where AnalyticsU exists, attribution, after registering the popup's component type.
 */
#include "ads/AdsSetup.h"

#include "ads/AdsManager.h"
#include "ads/RewardedType.h"
#include "game/Game.h"
#include "presentation/flow/SceneFlow.h"
#include "telemetry/AnalyticsU.h"
#include "telemetry/AttributionSettings.h"
#include "telemetry/GameAnalytics.h"

namespace cc {

void startAdsAndTelemetry(Game& game) {
    RewardedType::registerType(game);
    game.sceneFlow().loadingStartUp = [](Game& g) { return g.ads().LoadingScreenAds(); };
    game.ads().Start();
    game.gameAnalytics()->Start();
    if (AnalyticsU* u = game.analyticsU()) u->StartAttribution(AttributionSettings::load(game));
}

}  // namespace cc
