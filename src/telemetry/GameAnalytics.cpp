/*
 * Turns game happenings into analytics events and user properties, all sent through two private
 * gates, log and property, which drop everything until isChecked is set. Start asks the service to
 * check its dependencies, and the answer comes back through the ads mailbox to CheckFinished,
 * which opens the gates, starts the remote ad settings and reports stored purchases. Screen
 * changes take a detour: ChangeScreen hands the name to AnalyticsU, which calls TrackData here to
 * log it. Events sent before the check ends are not queued or repeated.
 */
#include "telemetry/GameAnalytics.h"

#include <charconv>

#include "ads/AdsManager.h"
#include "game/Game.h"
#include "platform/AnalyticsNames.h"
#include "progress/GameData.h"
#include "progress/StoredSettingKeys.h"
#include "telemetry/AnalyticsU.h"

namespace cc {

namespace names = analytics_names;

namespace {

std::string levelName(int level) { return "Level - " + std::to_string(level); }

// These three helpers fix the type of the value, so an int level number is widened to 64 bits and
// an amount stays a double.
AnalyticsParameter text(std::string_view name, std::string value) { return {std::string(name), std::move(value)}; }
AnalyticsParameter integer(std::string_view name, std::int64_t value) { return {std::string(name), value}; }
AnalyticsParameter real(std::string_view name, double value) { return {std::string(name), value}; }

// A float setting as the double its text stands for (2.99f reports 2.99, not 2.9900000095).
double asDouble(float value) {
    const std::string t = GameAnalytics::floatText(value);
    double d = 0;
    std::from_chars(t.data(), t.data() + t.size(), d);
    return d;
}

}  // namespace

std::string GameAnalytics::floatText(float value) {
    // Without a precision, to_chars writes the shortest text that reads back as the same float. It
    // adds no terminator, so the string is built up to r.ptr.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

void GameAnalytics::Start() {
    // Set before the request goes out, so a second call can't begin another check even while the
    // first is pending.
    if (started_) return;
    started_ = true;
    MainLoopMailbox& mail = game_.ads().mailbox();
    // Called before the check begins, so even an immediate answer comes after it. The callback
    // only posts a closure to the mailbox; that closure holds `this`, so the object must still
    // exist when it runs.
    mail.expect();
    game_.platform().analytics->checkAndFixDependencies(
        [send = mail.sender(), this](DependencyStatus status) { send([this, status] { CheckFinished(status); }, true); });
}

void GameAnalytics::CheckFinished(DependencyStatus status) {
    AnalyticsService& service = *game_.platform().analytics;
    // A failed check is logged but does not end the start: the remote ad settings still start and
    // the purchase count is still set up, while events and properties stay dropped.
    if (status != DependencyStatus::Available) {
        game_.log().write("Could not resolve all analytics dependencies: " + std::string(toString(status)));
    } else {
        app = service.defaultApp();
        isChecked = true;
    }
    game_.ads().remote().Start();  // not waited for
    // isChecked has to be set by now, because the purchase summary below passes through the same
    // gates.
    if (isChecked) service.setCollectionEnabled(true);
    SettingsStore& s = game_.settings();
    // The count's key alone decides the branch; a missing value is then read as 0. With no count
    // stored, a zero is written and a zero summary is reported.
    if (s.hasKey(keys::InApp_PurchaseCount)) {
        PurchasedCount(s.getInt(keys::InApp_PurchaseCount, 0), s.getFloat(keys::InApp_PurchaseValue, 0));
    } else {
        s.setInt(keys::InApp_PurchaseCount, 0);
        PurchasedCount(0, 0);
    }
}

void GameAnalytics::log(std::string_view event, const std::vector<AnalyticsParameter>& parameters) {
    if (isChecked) game_.platform().analytics->logEvent(event, parameters);
}

void GameAnalytics::property(std::string_view name, std::string_view value) {
    if (isChecked) game_.platform().analytics->setUserProperty(name, value);
}

void GameAnalytics::LevelStart(int levelNum) {
    log(names::kEventLevelStart,
        {text(names::kParameterLevelName, levelName(levelNum)), integer(names::kParameterLevel, levelNum)});
    // The opened level, not the one being played.
    property("Current_Level", std::to_string(game_.gameData().GetOpendedLevel()));
}

void GameAnalytics::LevelEnd(int levelNum, int Scorevalue) {
    // One finished level makes two events: this one carries the level's name, number and score,
    // the next only number and score.
    log(names::kEventLevelEnd, {text(names::kParameterLevelName, levelName(levelNum)),
                                integer(names::kParameterLevel, levelNum), integer(names::kParameterScore, Scorevalue)});
    log(names::kEventPostScore, {integer(names::kParameterLevel, levelNum), integer(names::kParameterScore, Scorevalue)});
}

void GameAnalytics::LevelEndFail(int levelNum) {
    log("level_fail", {text(names::kParameterLevelName, levelName(levelNum)), integer(names::kParameterLevel, levelNum)});
}

void GameAnalytics::ExtraMovesTrack(int levelNum) {
    log("Used_Extra_5_Moves",
        {text(names::kParameterLevelName, levelName(levelNum)), integer(names::kParameterLevel, levelNum)});
}

void GameAnalytics::BoosterUsed(std::string_view boosterName, int levelNum) {
    // The second parameter joins level and booster in one text: level 12 with "BEGIN_FIVE_MOVES"
    // gives "Level_12 - BEGIN_FIVE_MOVES".
    log("Boosters_Consumed",
        {text("BoosterName", std::string(boosterName)),
         text("Level_BoosterUsed", "Level_" + std::to_string(levelNum) + " - " + std::string(boosterName))});
}

void GameAnalytics::Booster_Track(std::string_view boosterName, int boosterType_Pack) {
    log("Booster_Purchase",
        {text("BoosterName", std::string(boosterName)), text("BoosterPack", "Pack_" + std::to_string(boosterType_Pack))});
}

void GameAnalytics::SpendVirtualCurrency(std::string_view item_Name, int quantity, std::string_view Currencytype,
                                         int value) {
    // value × 0.0165 as value × 165 / 10000: exact in the integers, one rounding in the division,
    // so 120 coins report 1.98 and not 1.9800000000000002.
    const double reported = static_cast<double>(value) * 165.0 / 10000.0;
    // The currency's name is passed on as given; only the amount is scaled.
    log(names::kEventSpendVirtualCurrency,
        {text(names::kParameterItemName, std::string(item_Name)), integer(names::kParameterQuantity, quantity),
         text(names::kParameterVirtualCurrencyName, std::string(Currencytype)), real(names::kParameterValue, reported)});
}

void GameAnalytics::DayRewardBonus(int dayValue) { log("Daily_Bonus", {integer("Claimed_Day", dayValue)}); }

// The level name is fixed at "Level - 10", whatever level is open when this is called.
void GameAnalytics::Completed_10_Level() { log("Completed_10_Levels", {text(names::kParameterLevelName, levelName(10))}); }

void GameAnalytics::PurchasedCount(int count, float totalPrice) {
    // The price goes out as text in the property and as a number in the event. Both come from
    // floatText, so 2.99f reads 2.99 in each.
    property("Purchase_Count", std::to_string(count));
    property("IAP_Spend_Value", floatText(totalPrice));
    log("Purchase_Data", {integer("Purchased_Count", count), real("IAP_Spend_Value", asDouble(totalPrice))});
}

// The end of the path from AnalyticsU::TrackData; calling back into AnalyticsU from here would
// recurse without end.
void GameAnalytics::TrackData(std::string_view menu) { log("Open_Screen", {text("Screen_Name", std::string(menu))}); }

void GameAnalytics::AdFrequency(int count) { property("Ad_Frequency", std::to_string(count)); }

void GameAnalytics::ChangeScreen(const std::string& newScreenName) {
    // Without an AnalyticsU the screen change is dropped, "Open_Screen" included.
    if (AnalyticsU* u = game_.analyticsU()) u->ChangeScreen(newScreenName);
}

}  // namespace cc
