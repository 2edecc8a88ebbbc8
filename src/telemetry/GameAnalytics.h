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

    // Events, each with who sends it. Level names read "Level - " + number.
    // A level's board starts; then "Current_Level" = the opened level (not the one played).
    void LevelStart(int levelNum);
    // The win popup opens, with the level's best score stored on the device; then [post score].
    void LevelEnd(int levelNum, int Scorevalue);
    void LevelEndFail(int levelNum);     // the lose popup opens
    void ExtraMovesTrack(int levelNum);  // five extra moves bought or earned by a video on the lose popup
    // A start-of-level booster applied at level start, or an in-game booster completed
    // (the `BOOSTER_TYPE` member name, "BEGIN_FIVE_MOVES").
    void BoosterUsed(std::string_view boosterName, int levelNum);
    void Booster_Track(std::string_view boosterName, int boosterType_Pack);  // a pack (1 or 2) bought
    // Coins spent (currency "Coins"): a booster pack (its booster name, the pack's count, its
    // cost), "Skip_Level", "Extra_Moves", "Spin_Wheel" or "Life" (1, the cost). The reported
    // value is `value` × 0.0165.
    void SpendVirtualCurrency(std::string_view item_Name, int quantity, std::string_view Currencytype, int value);
    void DayRewardBonus(int dayValue);  // a daily reward claimed
    void Completed_10_Level();          // every start of the map while the opened level is above 9
    // The purchase summary (at start-up and after each completed purchase), after the user
    // properties "Purchase_Count" and "IAP_Spend_Value".
    void PurchasedCount(int count, float totalPrice);
    void TrackData(std::string_view menu);  // "Open_Screen", through AnalyticsU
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
