#pragma once
// GameAnalytics: the analytics holder (game.gameAnalytics()), kept for the whole run. It starts
// the analytics service (dependency check, then the remote ad settings, collection and the
// purchase summary) and sends every play and spending event of the game with its parameters
// and user properties. Until the service has reported its dependencies available, every event
// and property is dropped. Fire and forget: nothing here changes the game.

#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "platform/AnalyticsService.h"

namespace cc {

class Game;

class GameAnalytics {
public:
    explicit GameAnalytics(Game& game) : game_(game) {}

    bool isChecked = false;  // the service's dependencies are available
    std::string app;         // the service's default app handle, once checked
    ObjectRef info;          // optional diagnostic text (the remote ad settings write it)

    // The start-up chain; once per run.
    void Start();

    // Events. Level names read "Level - " + number.
    void LevelStart(int levelNum);  // then "Current_Level" = the opened level
    void LevelEnd(int levelNum, int Scorevalue);
    void LevelEndFail(int levelNum);
    void ExtraMovesTrack(int levelNum);
    void BoosterUsed(std::string_view boosterName, int levelNum);
    void Booster_Track(std::string_view boosterName, int boosterType_Pack);
    // Coins spent; the reported value is `value` × 0.0165.
    void SpendVirtualCurrency(std::string_view item_Name, int quantity, std::string_view Currencytype, int value);
    void DayRewardBonus(int dayValue);
    void Completed_10_Level();
    // The purchase summary, after the user properties "Purchase_Count" and "IAP_Spend_Value".
    void PurchasedCount(int count, float totalPrice);
    void TrackData(std::string_view menu);  // "Open_Screen"
    // The "Ad_Frequency" user property, after each interstitial shown.
    void AdFrequency(int count);
    // The screen the player now sees, through AnalyticsU (the popup machinery's report).
    void ChangeScreen(const std::string& newScreenName);

    // The text a float setting is written as in user properties ("2.99").
    static std::string floatText(float value);

private:
    void CheckFinished(DependencyStatus status);
    void log(std::string_view event, const std::vector<AnalyticsParameter>& parameters);
    void property(std::string_view name, std::string_view value);

    Game& game_;
    bool started_ = false;
};

}  // namespace cc
