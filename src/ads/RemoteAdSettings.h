#pragma once
// RemoteAdSettings: the six values that govern interstitials, changeable without an app update
// through the remote-config service. They start at their built-in defaults, so the ad rules
// work before and without a fetch; once per run they are fetched (never from a cache),
// activated and copied here. A change on the service takes effect at the next start.

#include <string>
#include <string_view>

namespace cc {

class Game;

class RemoteAdSettings {
public:
    // Remote keys.
    static constexpr std::string_view kAdsLive = "AdsLive";
    static constexpr std::string_view kAdsAtLevelWin = "Ads_At_LevelWin";
    static constexpr std::string_view kAdsAtLevelFail = "Ads_At_LevelFail";
    static constexpr std::string_view kAdLevelWinCounter = "Ad_LevelWin_Counter";
    static constexpr std::string_view kAdLevelFailCounter = "Ad_LevelFail_Counter";
    static constexpr std::string_view kAdStartLevel = "Ad_StartLevel";

    explicit RemoteAdSettings(Game& game) : game_(game) {}

    // Current values, with the defaults of the table.
    bool isAdsEnabled = true;       // interstitials at level end allowed at all
    bool isAds_WinEnabled = true;   // after a won level
    bool isAds_FailEnabled = true;  // after a lost level
    int adsWinCounter = 1;          // wins counted before an interstitial
    int adsFailCounter = 1;         // losses counted before an interstitial
    int adsStartlevel = 3;          // interstitials only when the opened level is above this

    // Registers the defaults and fetches once per run; later calls do nothing.
    void Start();
    bool started() const { return started_; }
    // True once the fetched (or default) values have been read after the fetch finished.
    bool applied() const { return applied_; }

    // "ALL - True \nFAIL - True \nWIN - True \nFail Count - 1 \nWin Count - 1 \nStart Level - 3"
    std::string diagnosticText() const;
    // A remote number as the ad rules count it: truncated toward zero, held to the int range.
    static int truncate(double value);

private:
    void Apply();

    Game& game_;
    bool started_ = false;
    bool applied_ = false;
};

}  // namespace cc
