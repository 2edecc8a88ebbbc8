#pragma once
// Every stored setting the game reads or writes, named once. Other code uses these constants,
// never a key written out again. "Ticks" texts are decimal tick counts (see Ticks.h).

#include <string>
#include <string_view>

namespace cc::keys {

enum class Kind { Int, Float, Text };

struct StoredSetting {
    std::string_view name;
    Kind kind;
    constexpr operator std::string_view() const { return name; }  // NOLINT: a key is its name
};

// Audio switches: 1 plays, 0 silent; both set to 1 at start when missing.
constexpr StoredSetting music_on{"music_on", Kind::Int};
constexpr StoredSetting sound_on{"sound_on", Kind::Int};
// Colour-blind help: 1 puts a small symbol of its colour on every coloured piece; missing is 0.
constexpr StoredSetting colorblind_on{"colorblind_on", Kind::Int};
// Lives when the game was last left, seconds then left to the next life, and that moment.
constexpr StoredSetting string_life{"string_life", Kind::Int};
constexpr StoredSetting string_timer{"string_timer", Kind::Float};
constexpr StoredSetting string_exit_date_time{"string_exit_date_time", Kind::Text};
// Purchases.
constexpr StoredSetting no_ads{"no_ads", Kind::Int};
constexpr StoredSetting InApp_PurchaseCount{"InApp_PurchaseCount", Kind::Int};
constexpr StoredSetting InApp_PurchaseValue{"InApp_PurchaseValue", Kind::Float};
// Lucky spin, rating popup and daily rewards.
constexpr StoredSetting LastFreeTurnTimeTicks{"LastFreeTurnTimeTicks", Kind::Text};
constexpr StoredSetting LastRateTimeTicks{"LastRateTimeTicks", Kind::Text};
constexpr StoredSetting RateUsOpened{"RateUsOpened", Kind::Int};
constexpr StoredSetting LastRewardTimeTicks{"LastRewardTimeTicks", Kind::Text};
constexpr StoredSetting LastRewardTime{"LastRewardTime", Kind::Text};  // round-trip "O" text
constexpr StoredSetting LastReward{"LastReward", Kind::Int};
constexpr StoredSetting Welcome{"Welcome", Kind::Int};
// Online.
constexpr StoredSetting OnfirstLogin{"OnfirstLogin", Kind::Int};
constexpr StoredSetting FBUserID{"FBUserID", Kind::Text};
constexpr StoredSetting GoogleLogin{"GoogleLogin", Kind::Int};
constexpr StoredSetting ParseNewUpdatedFlag_1{"ParseNewUpdatedFlag_1", Kind::Text};
// Ads and cross-promotion counters.
constexpr StoredSetting AD_FREQUENCY{"AD_FREQUENCY", Kind::Int};
constexpr StoredSetting ShowAdFrequency{"ShowAdFrequency", Kind::Int};
constexpr StoredSetting CrossPromoStart{"CrossPromoStart", Kind::Int};
constexpr StoredSetting AdStatsuShow{"AdStatsuShow", Kind::Int};

// "level_parseStatus" followed by a level number: 1 once that level's score reached the cloud.
constexpr std::string_view level_parseStatus_prefix = "level_parseStatus";
inline std::string levelParseStatus(int level) { return std::string(level_parseStatus_prefix) + std::to_string(level); }

// Kept across a social-network sign-out, which deletes every other stored setting.
// The colour-blind help is the player's need, not the account's: it stays too.
constexpr StoredSetting keptOnSignOut[] = {music_on, sound_on, colorblind_on, GoogleLogin, Welcome, no_ads};

// The whole table, for tools and tests that walk it.
constexpr StoredSetting all[] = {
    music_on, sound_on, colorblind_on, string_life, string_timer, string_exit_date_time, no_ads, InApp_PurchaseCount,
    InApp_PurchaseValue, LastFreeTurnTimeTicks, LastRateTimeTicks, RateUsOpened, LastRewardTimeTicks,
    LastRewardTime, LastReward, Welcome, OnfirstLogin, FBUserID, GoogleLogin, ParseNewUpdatedFlag_1,
    AD_FREQUENCY, ShowAdFrequency, CrossPromoStart, AdStatsuShow,
};

}  // namespace cc::keys
