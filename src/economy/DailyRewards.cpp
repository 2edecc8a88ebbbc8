#include "economy/DailyRewards.h"

#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "economy/BoosterStock.h"
#include "economy/CoinShop.h"
#include "economy/Coins.h"
#include "game/Game.h"
#include "presentation/audio/AudioManager.h"
#include "progress/GameData.h"
#include "progress/StoredSettingKeys.h"
#include "progress/Ticks.h"
#include "telemetry/GameAnalytics.h"

namespace cc {

namespace {
constexpr const char* kDesignerValues = "config/DailyRewards";
}

DailyRewards::DailyRewards(Game& game) : game_(game) {
    // A six-day calendar unless the designer file says otherwise.
    rewards = {50, 2, 100, 2, 150, 2};
    rewardsIcons = {"Sprites/UI/Icons/coin", "Sprites/UI/Icons/booster_row",    "Sprites/UI/Icons/coin",
                    "Sprites/UI/Icons/booster_column", "Sprites/UI/Icons/coin", "Sprites/UI/Icons/booster_colour"};
    loadDesignerValues();
}

void DailyRewards::loadDesignerValues() {
    if (!game_.resources.exists(ResourceKind::Text, kDesignerValues)) return;
    const auto text = game_.resources.text(kDesignerValues);
    const nlohmann::json doc = nlohmann::json::parse(text.value_or(""), nullptr, false);
    const auto bad = [&](const char* why) {
        game_.log().write(std::string(kDesignerValues) + ": " + why + "; keeping the built-in calendar");
    };
    if (!doc.is_object() || !doc.contains("rewards") || !doc["rewards"].is_array()) return bad("no list \"rewards\"");
    std::vector<int> amounts;
    std::vector<std::string> icons;
    for (const auto& r : doc["rewards"]) {
        if (!r.is_number_integer() || r.get<long long>() < 0 || r.get<long long>() > 1'000'000)
            return bad("a gift that is not a whole number from 0 to 1000000");
        amounts.push_back(r.get<int>());
    }
    if (amounts.empty()) return bad("an empty calendar");
    if (auto it = doc.find("rewardsIcons"); it != doc.end() && it->is_array())
        for (const auto& i : *it) icons.push_back(i.is_string() ? i.get<std::string>() : std::string());
    icons.resize(amounts.size());
    rewards = std::move(amounts);
    rewardsIcons = std::move(icons);
}

void DailyRewards::Initialize() {
    startTicks_ = game_.calendar().nowTicks();
    startTime_ = game_.clock.time();
    isInitialized = true;
}

std::int64_t DailyRewards::timer() {
    if (!isInitialized) Initialize();
    // Whole seconds of game time since the clock was set: it ticks on by seconds while the game runs.
    const auto seconds = static_cast<std::int64_t>(std::floor(game_.clock.time() - startTime_ + 1e-9));
    return startTicks_ + seconds * ticks::kPerSecond + timerOffset_;
}

void DailyRewards::CheckRewards() {
    const std::int64_t now = timer();
    SettingsStore& s = game_.settings();
    const std::string stored = s.getString(keys::LastRewardTime, "");
    lastReward = s.getInt(keys::LastReward, 0);
    if (lastReward < 0) lastReward = 0;  // a damaged value: as if the cycle had restarted
    const auto parsed = stored.empty() ? std::nullopt : ticks::parseRoundTrip(stored, game_.calendar().utcOffsetMinutes());
    if (!parsed) {
        // Never claimed (or a text that cannot be read, which counts as never).
        availableReward = 1;
        return;
    }
    lastRewardTime = *parsed;
    const double h = static_cast<double>(now - lastRewardTime) / static_cast<double>(ticks::kPerHour);
    if (static_cast<long long>(h) < 0) {
        availableReward = 0;  // claimed "in the future": the clock was moved back
        return;
    }
    const auto d = static_cast<long long>(std::fabs(h) / 24);
    if (d == 0) {
        availableReward = 0;  // claimed less than a day ago
    } else if (d == 1) {
        // The last day (or beyond, when the designer shortened the calendar) was claimed yesterday.
        if (lastReward >= days()) {
            availableReward = 1;  // the cycle starts again
            lastReward = 0;
        } else {
            availableReward = lastReward + 1;
        }
    } else {
        availableReward = 1;  // a day was missed
        lastReward = 0;
    }
}

void DailyRewards::ClaimPrize(int day) {
    // Day 0 ("nothing waiting") is never a claim: it would only move the claim time on.
    if (day >= 1 && availableReward == day) {
        if (onClaimPrize) onClaimPrize(day);
        SettingsStore& s = game_.settings();
        s.setInt(keys::LastReward, availableReward);
        s.setString(keys::LastRewardTime, ticks::roundTrip(timer(), game_.calendar().utcOffsetMinutes()));
        giveGift(day);
        if (GameAnalytics* a = game_.gameAnalytics()) a->DayRewardBonus(day);
        refreshMapCoinLabel(game_);
        if (GameObject* still = availableIndicator.get()) still->localPosition = {0, 0, 0};
        if (GameObject* shaking = availableIndicatorTween.get()) shaking->localPosition = {0, -500, 0};
    } else if (lastReward >= day) {
        if (onPrizeAlreadyClaimed) onPrizeAlreadyClaimed(day);
    }
    CheckRewards();
}

void DailyRewards::giveGift(int day) {
    const int amount = rewardOf(day);
    GameData& data = game_.gameData();
    AudioManager& audio = game_.audioManager();
    switch (day) {
        case 1:
        case 3:
        case 5:
            addCoins(game_, amount);
            audio.CoinAddAudio();
            break;
        case 2:
            audio.SpinRewardAudio();
            addBoosterStock(data, BOOSTER_TYPE::ROW_BREAKER, amount);
            break;
        case 4:
            audio.SpinRewardAudio();
            addBoosterStock(data, BOOSTER_TYPE::COLUMN_BREAKER, amount);
            break;
        case 6:
            audio.SpinRewardAudio();
            addBoosterStock(data, BOOSTER_TYPE::RAINBOW_BREAKER, amount);
            break;
        default: break;  // later days are recorded as claimed and give nothing
    }
}

void DailyRewards::Reset() {
    game_.settings().deleteKey(keys::LastReward);
    game_.settings().deleteKey(keys::LastRewardTime);
}

bool DailyRewards::rewardAvailable() {
    CheckRewards();
    return availableReward != 0;
}

void DailyRewards::placeMarkers() {
    const bool waiting = rewardAvailable();
    if (GameObject* still = availableIndicator.get()) still->localPosition = waiting ? Vec3{0, -500, 0} : Vec3{0, 0, 0};
    if (GameObject* shaking = availableIndicatorTween.get())
        shaking->localPosition = waiting ? Vec3{0, 0, 0} : Vec3{0, -500, 0};
}

}  // namespace cc
