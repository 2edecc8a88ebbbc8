#pragma once
// AnalyticsU: screen and purchase milestones (game.analyticsU(), also the Game's screen
// reports). Each goes to the engine's usage analytics as a custom event; `TrackData` also goes
// to the attribution service and, as "Open_Screen", to the analytics service. It also starts the
// attribution service with the build's settings.

#include <string>

#include "presentation/ScreenReports.h"

namespace cc {

class Game;
struct AttributionSettings;

class AnalyticsU : public ScreenReports {
public:
    explicit AnalyticsU(Game& game) : game_(game) {}

    // A custom event named after the screen, then TrackData with the same name. Sent: "Game Map"
    // at map start; on a popup's close "Game Map", "Life Menu" or "Level -" + level + " Playing";
    // and the screen names of popups that open.
    void ChangeScreen(const std::string& newScreenName) override;
    // A custom event and an attribution event named `menu`, then "Open_Screen". Sent: "InApp_Pack_"
    // + pack + " Clicked" at a coin-pack tap; "Purchase Coins_" + id + "  : Sucess" and
    // "Purchase NoAds_" + id + "  : Sucess" when a purchase completes.
    void TrackData(const std::string& menu);

    // The attribution start: the identifier for this device, then log level, identifier,
    // retrieve-attribution flag, limit-ad-tracking flag and partner name, then initialise.
    void StartAttribution(const AttributionSettings& settings);

private:
    Game& game_;
};

}  // namespace cc
