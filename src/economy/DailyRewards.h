#pragma once
// DailyRewards: the calendar of daily gifts (game.dailyRewards()), kept for the whole run. One
// gift may be claimed a day, day after day; missing a day starts the calendar again at day 1,
// and after the last day the next claim starts over at day 1. Days 1, 3 and 5 give coins, day 2
// row breakers, day 4 column breakers, day 6 rainbow breakers (the day's `rewards` entry of
// each); a later day is recorded as claimed and gives nothing.
//
// The calendar runs on its own clock `timer`: the calendar's now when first used, then advanced
// by the whole seconds of game time that pass. Claims store that clock's moment ("LastReward",
// "LastRewardTime" in the round-trip form "O"), and a stored claim in the future (the device's
// clock moved back) pays nothing until the clock has passed it by a whole day.
//
// The designer values (the gift of each day and its picture) come from "config/DailyRewards".

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace cc {

class Game;

class DailyRewards {
public:
    // Stored-setting keys, and the round-trip date-time form of the claim moment.
    static constexpr const char* LAST_REWARD_TIME = "LastRewardTime";
    static constexpr const char* LAST_REWARD = "LastReward";
    static constexpr const char* FMT = "O";

    explicit DailyRewards(Game& game);

    std::vector<int> rewards;               // gift of day d at d - 1; its length is the number of days
    std::vector<std::string> rewardsIcons;  // picture of each day's gift
    std::int64_t lastRewardTime = 0;        // local ticks of the last claim
    int availableReward = 0;                // the day that may be claimed now; 0 when none
    int lastReward = 0;                     // the last claimed day; 0 once the cycle restarted
    std::function<void(int day)> onClaimPrize, onPrizeAlreadyClaimed;
    bool isInitialized = false;
    ObjectRef availableIndicator, availableIndicatorTween;  // the map button's still and shaking markers

    // The calendar clock now, in local ticks (initialising it on first use).
    std::int64_t timer();
    // Moves the calendar clock (the popup's test buttons).
    void advanceTimer(std::int64_t ticks) { timerOffset_ += ticks; }

    void Initialize();
    void CheckRewards();
    void ClaimPrize(int day);
    // Deletes the stored claim ("LastReward" and "LastRewardTime").
    void Reset();
    // CheckRewards, then whether a gift is waiting (for the map's markers and its automatic opening).
    bool rewardAvailable();
    // The map button's markers: the shaking one shows while a gift is waiting, the still one otherwise.
    void placeMarkers();

    int days() const { return static_cast<int>(rewards.size()); }
    // The amount of a day's gift (0 outside the calendar).
    int rewardOf(int day) const { return day >= 1 && day <= days() ? rewards[day - 1] : 0; }

private:
    void loadDesignerValues();
    void giveGift(int day);

    Game& game_;
    std::int64_t startTicks_ = 0;  // the calendar's now at Initialize
    double startTime_ = 0;         // game time at Initialize
    std::int64_t timerOffset_ = 0;
};

}  // namespace cc
