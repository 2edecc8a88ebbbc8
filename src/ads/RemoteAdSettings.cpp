/*
 * Takes six ad values from the remote-config service and keeps them as plain members that hold
 * usable defaults from construction on. Start() registers the defaults, counts one expected answer
 * in the ads mailbox and begins the fetch; the fetch callback only posts Apply(), which the
 * mailbox runs on the main loop. Numbers pass through truncate() on the way in.
 */
#include "ads/RemoteAdSettings.h"

#include <climits>
#include <cmath>

#include "ads/AdsManager.h"
#include "game/Game.h"
#include "telemetry/GameAnalytics.h"

namespace cc {

int RemoteAdSettings::truncate(double value) {
    // NaN fails both comparisons below, so it needs its own test; the bounds come before the cast
    // because casting a double outside int's range is undefined. 3e9 gives INT_MAX.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);  // toward zero: 2.7 counts as 2
}

void RemoteAdSettings::Start() {
    if (started_) return;
    started_ = true;
    RemoteConfig& config = *game_.platform().remoteConfig;
    config.setDefaults({
        {std::string(kAdsLive), true},
        {std::string(kAdsAtLevelWin), true},
        {std::string(kAdsAtLevelFail), true},
        {std::string(kAdLevelWinCounter), std::int64_t{1}},
        {std::string(kAdLevelFailCounter), std::int64_t{1}},
        {std::string(kAdStartLevel), std::int64_t{3}},
    });
    MainLoopMailbox& mail = game_.ads().mailbox();
    // Counted before the fetch begins: drain() lowers the count only when it is above zero, so an
    // answer run earlier would leave this wait open.
    mail.expect();
    // Expiration zero: every start asks the service. Success or not, the values are read.
    config.fetch(0, [send = mail.sender(), this](const FetchResult&) { send([this] { Apply(); }, true); });
}

void RemoteAdSettings::Apply() {
    RemoteConfig& config = *game_.platform().remoteConfig;
    // Must precede the reads, which would otherwise miss what was just fetched.
    config.activateFetched();
    isAdsEnabled = config.getValue(kAdsLive).asBool();
    isAds_FailEnabled = config.getValue(kAdsAtLevelFail).asBool();
    isAds_WinEnabled = config.getValue(kAdsAtLevelWin).asBool();
    adsFailCounter = truncate(config.getValue(kAdLevelFailCounter).asDouble());
    adsWinCounter = truncate(config.getValue(kAdLevelWinCounter).asDouble());
    adsStartlevel = truncate(config.getValue(kAdStartLevel).asDouble());
    applied_ = true;
    if (GameAnalytics* analytics = game_.gameAnalytics())
        if (GameObject* info = analytics->info.get(); info && info->text) info->text->text = diagnosticText();
}

std::string RemoteAdSettings::diagnosticText() const {
    auto flag = [](bool b) { return b ? "True" : "False"; };
    return std::string("ALL - ") + flag(isAdsEnabled) + " \nFAIL - " + flag(isAds_FailEnabled) + " \nWIN - " +
           flag(isAds_WinEnabled) + " \nFail Count - " + std::to_string(adsFailCounter) + " \nWin Count - " +
           std::to_string(adsWinCounter) + " \nStart Level - " + std::to_string(adsStartlevel);
}

}  // namespace cc
