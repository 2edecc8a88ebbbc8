#pragma once
// DailyRewardsInterface: the daily rewards popup (`DailyRewardsPopup`, template component
// {"type": "DailyRewardsInterface", "dailyRewardPrefab": "Prefabs/Economy/DailyRewardDay"}).
// It lists every day of the calendar with its state, offers the claim button while a gift is
// waiting and otherwise counts down to the next one, and shows the reward panel after a claim.
//
// Names in the template: "Days" (the group the day entries are laid out in), "Claim" (the claim
// button), "TimeDue" (the countdown's caption) with "TimeDue/Time" (its time, in red), "Sentence",
// "RewardPanel" with "RewardPanel/Reward", "RewardPanel/Gift" and "RewardPanel/GiftAmount", and
// "Mascot". Button actions: "Claim", "CloseRewards", and the test controls "AdvanceDay",
// "AdvanceHour", "ResetRewards".

#include <string>
#include <string_view>

#include "game/Game.h"

namespace cc {

class DailyRewardsInterface : public GameComponent {
public:
    DailyRewardsInterface() : GameComponent(kUpdate) {}

    static constexpr const char* kGiftWaiting = "PRESS CLAIM TO REWARD";
    static constexpr const char* kComeBack = "COME BACK LATER TO GET\nMORE REWARDS";

    std::string dailyRewardPrefab = "Prefabs/Economy/DailyRewardDay";
    ObjectRef panelReward, txtReward, btnClaim, txtTimeDue, dailyRewardsGroup, txtSentence;

    void start() override;
    void update() override;
    void onDestroy() override;
    bool onAction(std::string_view action, GameObject& source) override;

    void OnClaimClick();
    void OnCloseRewardsClick();
    void ButtonClickAudio();
    // Test controls: the calendar clock a day or an hour on; the stored claim deleted.
    void OnAdvanceDayClick();
    void OnAdvanceHourClick();
    void OnResetClick();

    // Empties the group and makes one entry per day, laid out in rows of up to four.
    void UpdateUI();

    // The countdown's time as shown ("12:00:00"), empty while a gift is waiting.
    std::string timeDue() const;

private:
    void OnClaimPrize(int day);
    void showCountdown();
    void setSentence();
};

// DailyRewaedNext: the stamp of the map's automatic opening of the daily rewards: when its
// object starts, "LastRewardTimeTicks" = the ticks of now. Carried by the daily rewards popup.
class DailyRewaedNext : public GameComponent {
public:
    static constexpr const char* LAST_FREE_TURN_TIME_NAME = "LastRewardTimeTicks";
    int _timerMaxHours = 24;

    void start() override;
};

// DailyRewardMarkers: the map's daily-reward button markers (template component
// {"type": "DailyRewardMarkers", "still": "Marker", "shaking": "MarkerShake"}, paths below the
// button). The shaking marker shakes its rotation while shown; the shaking one shows while a
// gift is waiting, the still one otherwise; a claim swaps them back.
class DailyRewardMarkers : public GameComponent {
public:
    std::string still = "Marker";
    std::string shaking = "MarkerShake";

    void start() override;
};

}  // namespace cc
