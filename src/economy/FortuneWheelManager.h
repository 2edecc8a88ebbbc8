#pragma once
// FortuneWheelManager: the lucky spin popup (`LuckySpinPopup`, template component
// {"type": "FortuneWheelManager", "SpinCost": 25, "boosterRewardCount": 1, "awardImage": [...]}).
// A wheel of eight sectors, each holding one booster. One spin a day is free; further spins cost
// coins. A turn goes five full turns plus a random sector angle in 4 seconds with a smooth start
// and stop, then gives the booster of the sector under the pointer. The popup also offers coins
// for a rewarded video, and counts down to the next free spin.
//
// Names in the template: "Wheel/Circle" (what turns), "FreeTurn" and "PaidTurn" (the two spin
// buttons) with "PaidTurn/Cost", "Delta" with "Delta/Image" and "Delta/Text" (the gain or cost
// badge), "Coins/Text" (the wheel's coins), "Timer" with "Timer/Text", "Close", "AdButton",
// "NoAd", "RewardText". Button actions: "Spin", "WatchVideo".

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "economy/LuckySpinRewards.h"
#include "game/Game.h"

namespace cc {

class FortuneWheelManager : public GameComponent {
public:
    FortuneWheelManager() : GameComponent(kUpdate) {}

    static constexpr const char* LAST_FREE_TURN_TIME_NAME = "LastFreeTurnTimeTicks";
    static constexpr std::array<float, 8> kSectorAngles{0, 43, 88, 132, 178, 220, 267, 312};

    bool clicking = false;
    ObjectRef PaidTurnButton, FreeTurnButton;
    ObjectRef Circle;
    ObjectRef DeltaCoinsText, CoinsDeltaImage;
    ObjectRef CurrentCoinsText;
    ObjectRef NextTurnTimerWrapper, NextFreeTurnTimerText;
    ObjectRef closeBtm;
    int SpinCost = 25;
    ObjectRef spinCostText;
    int boosterRewardCount = 1;
    std::vector<std::string> awardImage;  // 0: coin picture; 1 ... 8: the eight boosters
    ObjectRef AdButton, NoAd;
    ObjectRef RewardText;
    ObjectRef RewardCoinsImage;
    std::array<LUCKY_SPIN_REWARDS, 8> Sector{
        LUCKY_SPIN_REWARDS::SINGLE_BREAKER_REWARD,  LUCKY_SPIN_REWARDS::ROW_BREAKER_REWARD,
        LUCKY_SPIN_REWARDS::COL_BREAKER_REWARD,     LUCKY_SPIN_REWARDS::RAINBOW_BREAKER_REWARD,
        LUCKY_SPIN_REWARDS::OVEN_BREAKER_REWARD,    LUCKY_SPIN_REWARDS::BEGIN_FIVE_MOVE_REWARD,
        LUCKY_SPIN_REWARDS::BEGIN_RAINBOW_REWARD,   LUCKY_SPIN_REWARDS::BEGIN_BOMB_BREAKER_REWARD};  // Sector1 ... Sector8

    bool _isStarted = false;
    float _finalAngle = 0, _startAngle = 0;
    float _currentLerpRotationTime = 0;
    int _turnCost = 25;
    int _currentCoinsAmount = 0, _previousCoinsAmount = 0;
    int _timerMaxHours = 24, _timerMaxMinutes = 0, _timerMaxSeconds = 0;
    int _timerRemainingHours = 0, _timerRemainingMinutes = 0, _timerRemainingSeconds = 0;
    std::int64_t _nextFreeTurnTime = 0;  // local ticks
    bool _isPaidTurnEnabled = true, _isFreeTurnEnabled = true;
    bool _isFreeTurnAvailable = false;
    float maxLerpRotationTime = 4;

    void start() override;
    void update() override;
    void onDestroy() override;
    bool onAction(std::string_view action, GameObject& source) override;

    void TurnWheelButtonClick();
    // Start a free or a paid turn directly, without the spin button's checks.
    void TurnWheelForFree();
    void TurnWheelForCoins();
    void WatchVideoForCoinButtonClick();
    void CoinsAdReward(int coinValue);
    void makeRewardCoinImagefalse();
    void ButtonClickAudio();

    // The wheel's angle now (its rotation about the view axis).
    float wheelAngle() const;
    // The award of a rest angle (0, -43, ... -312, truncated to whole degrees); nullopt for others.
    std::optional<LUCKY_SPIN_REWARDS> awardAt(float restAngle) const;

private:
    void SetNextFreeTime();
    void EnableButtons();
    void SetupVideoOffer();
    void StartTurn(bool free);
    void GiveAwardByAngle();
    void ShowCoins();
    void HideBadgeLater();
    Task HideBadge();
    Task ClickCooldown();
    void setWheelAngle(float angle);
    void setPressable(const ObjectRef& ref, bool on);
};

// The map's free-spin markers: ready when the stored "LastFreeTurnTimeTicks" is a day or more
// ago (a stored moment in the future is never ready before it has passed by a day).
bool freeSpinReady(Game& game);

// FreeSpinMarkers: the two free-spin markers on the map's lucky-spin button (template component
// {"type": "FreeSpinMarkers", "still": "Marker", "shaking": "MarkerShake"}, paths below the
// button): the shaking one (it shakes its rotation by 20 degrees) shows while the free spin is
// ready, the still one otherwise; looked at the end of every drawn frame.
class FreeSpinMarkers : public GameComponent {
public:
    FreeSpinMarkers() : GameComponent(kLateUpdate) {}
    std::string still = "Marker";
    std::string shaking = "MarkerShake";

    void start() override;
    void lateUpdate() override { place(); }
    bool needsFrame() const override { return false; }
    void place();

private:
    ObjectRef still_, shaking_;
};

}  // namespace cc
