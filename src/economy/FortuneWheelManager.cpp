/*
 * Runs the lucky spin wheel and the map's free spin markers. A press leads to StartTurn, which
 * takes the price or restarts the free wait, draws the final angle and sets _isStarted. update()
 * then eases the circle to that angle and, once it rests, has GiveAwardByAngle turn the angle into
 * a booster. The free wait rests on one stored moment, shared by the wheel and the markers.
 * _currentCoinsAmount is the wheel's own count of the coins, shown on its label and kept beside
 * the real balance.
 */
#include "economy/FortuneWheelManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ads/AdsManager.h"
#include "economy/BoosterStock.h"
#include "economy/CoinShop.h"
#include "economy/Coins.h"
#include "presentation/audio/AudioManager.h"
#include "progress/Configure.h"
#include "progress/GameData.h"
#include "progress/StoredSettingKeys.h"
#include "progress/Ticks.h"
#include "telemetry/GameAnalytics.h"

namespace cc {

namespace {

void setText(const ObjectRef& r, const std::string& t) {
    if (GameObject* o = r.get(); o && o->text) o->text->text = t;
}
void show(const ObjectRef& r, bool on) {
    if (GameObject* o = r.get()) o->setActive(on);
}

// The stored moment of the last free spin; nullopt when missing or unreadable.
std::optional<std::int64_t> lastFreeTurn(Game& game) {
    // Callers put now in place of a missing or unreadable moment, which means a full wait and not
    // a free spin.
    return ticks::parseText(game.settings().getString(keys::LastFreeTurnTimeTicks, ""));
}

struct Parts {
    std::int64_t h, m, s;
};
// Hours (all of them), minutes and seconds of a span of ticks, each truncated toward zero.
Parts parts(std::int64_t span) {
    // 90061 seconds give 25, 1 and 1. A span that has run out gives no part above 0, which is how
    // callers see the end of a wait; the last fraction of a second already counts as ended.
    return {span / ticks::kPerHour, span / ticks::kPerMinute % 60, span / ticks::kPerSecond % 60};
}

}  // namespace

void FortuneWheelManager::start() {
    GameObject& root = gameObject();
    Game& g = game();
    Circle = ObjectRef(root.find("Wheel/Circle"));
    FreeTurnButton = ObjectRef(root.find("FreeTurn"));
    PaidTurnButton = ObjectRef(root.find("PaidTurn"));
    spinCostText = ObjectRef(root.find("PaidTurn/Cost"));
    CoinsDeltaImage = ObjectRef(root.find("Delta/Image"));
    DeltaCoinsText = ObjectRef(root.find("Delta/Text"));
    CurrentCoinsText = ObjectRef(root.find("Coins/Text"));
    NextTurnTimerWrapper = ObjectRef(root.find("Timer"));
    NextFreeTurnTimerText = ObjectRef(root.find("Timer/Text"));
    closeBtm = ObjectRef(root.find("Close"));
    AdButton = ObjectRef(root.find("AdButton"));
    NoAd = ObjectRef(root.find("NoAd"));
    RewardText = ObjectRef(root.find("RewardText"));
    RewardCoinsImage = ObjectRef(g.world.find("Canvas/RewardCoinsImage"));

    // Creation.
    _currentCoinsAmount = _previousCoinsAmount = g.gameData().GetPlayerCoin();
    _turnCost = SpinCost;
    setText(spinCostText, std::to_string(SpinCost));
    ShowCoins();
    show(ObjectRef(root.find("Delta")), false);
    setText(RewardText, "");
    if (_isFreeTurnEnabled) {
        // A first visit is stamped seven days back, so with a wait of 24 hours the free spin was
        // due six days ago and the next update() offers it.
        if (!g.settings().hasKey(keys::LastFreeTurnTimeTicks))
            g.settings().setString(keys::LastFreeTurnTimeTicks,
                                   ticks::toText(g.calendar().nowTicks() - 7 * ticks::kPerDay));
        SetNextFreeTime();
    } else {
        show(NextTurnTimerWrapper, false);
    }
    // First frame.
    SetupVideoOffer();
    EnableButtons();
    // The grant captures this wheel, so onDestroy() clears it under the same reward kind and
    // object id.
    g.ads().setGrant(AD_REWARD::SPIN_COINS, objectId(), [this](int coins) { CoinsAdReward(coins); });
}

void FortuneWheelManager::onDestroy() { game().ads().clearGrant(AD_REWARD::SPIN_COINS, objectId()); }

// Availability is cleared even when the new moment has already passed; update() sets it again on
// its next run.
void FortuneWheelManager::SetNextFreeTime() {
    Game& g = game();
    const std::int64_t last = lastFreeTurn(g).value_or(g.calendar().nowTicks());
    _nextFreeTurnTime = last + _timerMaxHours * ticks::kPerHour + _timerMaxMinutes * ticks::kPerMinute +
                        _timerMaxSeconds * ticks::kPerSecond;
    _isFreeTurnAvailable = false;
}

// Hides both objects first and then shows one of them, so the offer and its replacement are not
// seen together.
void FortuneWheelManager::SetupVideoOffer() {
    Game& g = game();
    show(AdButton, false);
    show(NoAd, false);
    if (!g.device().networkReachable() || !g.ads().isVideoAdAvailable()) {
        show(NoAd, true);
        return;
    }
    show(AdButton, true);
    if (GameObject* ad = AdButton.get())
        g.tweens.shakeRotation(*ad, 5, 1).ease(Ease::OutBack).loops(-1, LoopType::PingPong).delay(2);
}

void FortuneWheelManager::setPressable(const ObjectRef& ref, bool on) {
    if (GameObject* o = ref.get(); o && o->button) o->button->interactable = on;
}

// The free turn goes before the paid one. If it falls due during a paid spin, its button is
// pressable at once, but TurnWheelButtonClick ignores presses while _isStarted is set.
void FortuneWheelManager::EnableButtons() {
    if (_isFreeTurnAvailable) {
        show(FreeTurnButton, true);
        show(PaidTurnButton, false);
        setPressable(FreeTurnButton, true);
    } else if (_isPaidTurnEnabled) {
        show(PaidTurnButton, true);
        show(FreeTurnButton, false);
        setPressable(PaidTurnButton, !_isStarted);
    } else {
        show(FreeTurnButton, true);
        setPressable(FreeTurnButton, false);
    }
}

void FortuneWheelManager::update() {
    Game& g = game();
    if (_isFreeTurnEnabled && !_isFreeTurnAvailable) {
        // The wait is measured against the calendar on each run, not counted down by frame time.
        // Once it ends, the flag skips this part until a free turn starts a new wait.
        const Parts left = parts(_nextFreeTurnTime - g.calendar().nowTicks());
        _timerRemainingHours = static_cast<int>(left.h);
        _timerRemainingMinutes = static_cast<int>(left.m);
        _timerRemainingSeconds = static_cast<int>(left.s);
        if (left.h <= 0 && left.m <= 0 && left.s <= 0) {
            setText(NextFreeTurnTimerText, "Your Free Spin is Ready..!");
            _isFreeTurnAvailable = true;
            EnableButtons();
        } else {
            char text[64];
            std::snprintf(text, sizeof text, "Next Free Spin : %02lld:%02lld:%02lld", static_cast<long long>(left.h),
                          static_cast<long long>(left.m), static_cast<long long>(left.s));
            setText(NextFreeTurnTimerText, text);
        }
    }
    if (!_isStarted) return;
    _currentLerpRotationTime += static_cast<float>(g.clock.deltaTime());
    // The spin ends when its time is up or when the eased angle already equals the final one. The
    // last frame can overshoot the time, so the resting angle is set explicitly below.
    if (_currentLerpRotationTime <= maxLerpRotationTime && wheelAngle() != _finalAngle) {
        const float a = _currentLerpRotationTime / maxLerpRotationTime;
        // Half the time gives half the way (0.5 to 0.5), but a quarter of the time only about a
        // tenth. The clamp keeps rounding from carrying the wheel past its target.
        const float e = std::clamp(a * a * a * (a * (6 * a - 15) + 10), 0.0f, 1.0f);  // smooth start and stop
        setWheelAngle(_startAngle + (_finalAngle - _startAngle) * e);
        return;
    }
    _currentLerpRotationTime = maxLerpRotationTime;
    _isStarted = false;
    // The remainder keeps its sign: -2112 becomes -312, the form awardAt() expects. It is also
    // where the next turn starts.
    _startAngle = std::fmod(_finalAngle, 360.0f);
    setWheelAngle(_startAngle);  // the same place as the final angle, without the whole turns
    GiveAwardByAngle();
    HideBadgeLater();
}

float FortuneWheelManager::wheelAngle() const {
    GameObject* c = Circle.get();
    // Without a circle the angle stays at the start, so the spin ends on its time and still gives
    // its award.
    return c ? c->localRotation : _startAngle;
}

void FortuneWheelManager::setWheelAngle(float angle) {
    if (GameObject* c = Circle.get()) c->localRotation = angle;
}

std::optional<LUCKY_SPIN_REWARDS> FortuneWheelManager::awardAt(float restAngle) const {
    const int angle = static_cast<int>(restAngle);  // -0 is 0
    // Sector1 rests at 0, Sector2 at -312, Sector3 at -267 ... Sector8 at -43.
    static constexpr std::array<int, 8> kRest{0, -312, -267, -220, -178, -132, -88, -43};
    // Only whole degrees are compared, and they must match exactly: -312 finds the second sector,
    // -311 finds nothing. The angles drawn in StartTurn therefore have to agree with this table.
    for (std::size_t i = 0; i < kRest.size(); ++i)
        if (kRest[i] == angle) return Sector[i];
    return std::nullopt;
}

void FortuneWheelManager::TurnWheelButtonClick() {
    Game& g = game();
    if (_isStarted) return;
    bool free = false;
    // The free turn is tested first, so a waiting free spin is used before any coins.
    if (_isFreeTurnAvailable) {
        free = true;
    } else {
        if (!_isPaidTurnEnabled) {
            EnableButtons();
            return;
        }
        // The wheel's own coins decide, and the balance itself must hold the price too.
        if (_currentCoinsAmount < _turnCost || g.gameData().GetPlayerCoin() < _turnCost) {
            OpenCoinShop(g);
            EnableButtons();
            return;
        }
    }
    StartTurn(free);
}

// Does not look at the wait itself, but StartTurn still starts a new one.
void FortuneWheelManager::TurnWheelForFree() {
    if (!_isStarted) StartTurn(true);
}

void FortuneWheelManager::TurnWheelForCoins() {
    if (_isStarted) return;
    if (game().gameData().GetPlayerCoin() < _turnCost) {
        OpenCoinShop(game());  // never below 0 coins
        return;
    }
    StartTurn(false);
}

void FortuneWheelManager::StartTurn(bool free) {
    Game& g = game();
    // Paying comes before any change, so a refused payment leaves the buttons, the angle and the
    // stored moment as they were.
    if (!free && !spendCoins(g, _turnCost)) return;
    // Both buttons stay locked until GiveAwardByAngle, because the award is given only when
    // update() brings the wheel to rest.
    setPressable(closeBtm, false);
    setPressable(AdButton, false);

    _currentLerpRotationTime = 0;
    // The draw settles the award here; the motion only leads to it.
    const float drawn = kSectorAngles[static_cast<std::size_t>(g.random.range(0, static_cast<int>(kSectorAngles.size())))];
    // The target is counted from zero, not from the present rest: five whole turns plus the drawn
    // angle, backwards. From a rest at -312, a draw of 43 gives -1843, a turn of 1531 degrees.
    _finalAngle = -(drawn + 1800);
    _isStarted = true;
    _previousCoinsAmount = _currentCoinsAmount;
    if (free) {
        // The moment is stored before SetNextFreeTime, which reads it back to work out the next
        // free spin.
        g.settings().setString(keys::LastFreeTurnTimeTicks, ticks::toText(g.calendar().nowTicks()));
        SetNextFreeTime();
    } else {
        // spendCoins has already taken the price from the balance; this takes it from the wheel's
        // own count, so 500 coins and a price of 100 show 400.
        _currentCoinsAmount -= _turnCost;
        setText(DeltaCoinsText, "-" + std::to_string(_turnCost));
        if (GameObject* image = CoinsDeltaImage.get(); image && image->sprite && !awardImage.empty())
            image->sprite->image = awardImage[0];
        show(ObjectRef(gameObject().find("Delta")), true);
        g.audioManager().CoinPayAudio();
        refreshMapCoinLabel(g);
        ShowCoins();
        HideBadgeLater();
        if (GameAnalytics* a = g.gameAnalytics()) a->SpendVirtualCurrency("Spin_Wheel", 1, "Coins", _turnCost);
    }
    g.audioManager().SpinSound();
    // Called once _isStarted is set, so the paid button is shown but locked during the spin.
    EnableButtons();
}

void FortuneWheelManager::GiveAwardByAngle() {
    Game& g = game();
    setText(DeltaCoinsText, "+" + std::to_string(boosterRewardCount));
    if (GameObject* delta = gameObject().find("Delta")) delta->setActive(true);
    show(CoinsDeltaImage, true);
    // Either lookup may find nothing; the stock and the reward text are then left alone.
    if (const auto reward = awardAt(_startAngle))
        if (const auto award = spinAward(*reward)) {
            if (GameObject* image = CoinsDeltaImage.get();
                image && image->sprite && static_cast<std::size_t>(award->awardImage) < awardImage.size())
                image->sprite->image = awardImage[static_cast<std::size_t>(award->awardImage)];
            addBoosterStock(g.gameData(), award->stock, boosterRewardCount);
            setText(RewardText, std::string(award->name));
        }
    // Unlocking stands outside the award test, so the popup can be closed whatever the angle gave.
    // update() has cleared _isStarted before this, which lets EnableButtons free the paid button.
    setPressable(AdButton, true);
    g.audioManager().SpinRewardAudio();
    setPressable(closeBtm, true);
    EnableButtons();
}

void FortuneWheelManager::ShowCoins() { setText(CurrentCoinsText, std::to_string(_currentCoinsAmount)); }

void FortuneWheelManager::HideBadgeLater() {
    // The older wait is stopped first; otherwise the one begun by a payment could hide the award's
    // badge too early.
    game().tasks.stop(objectId(), "FortuneWheelManager.badge");
    game().tasks.start(objectId(), "FortuneWheelManager.badge", HideBadge());
}

Task FortuneWheelManager::HideBadge() {
    co_await Seconds(2.5);
    show(ObjectRef(gameObject().find("Delta")), false);
}

Task FortuneWheelManager::ClickCooldown() {
    co_await Seconds(1);
    clicking = false;
}

void FortuneWheelManager::WatchVideoForCoinButtonClick() {
    Game& g = game();
    // Presses within a second of an accepted one are ignored; ClickCooldown lifts the block.
    if (clicking) return;
    clicking = true;
    g.tasks.start(objectId(), "FortuneWheelManager.clicking", ClickCooldown());
    // Names the reward kind under which start() registered CoinsAdReward, and is set before the
    // video is asked for.
    g.configure().currentReward = AD_REWARD::SPIN_COINS;
    g.ads().ShowRewardedVideoButtonClicked();
}

void FortuneWheelManager::CoinsAdReward(int coinValue) {
    // The wheel's count takes the result of addCoins and is not raised by itself, so any earlier
    // difference does not carry on.
    _currentCoinsAmount = addCoins(game(), coinValue);
    refreshMapCoinLabel(game());
    ShowCoins();
}

void FortuneWheelManager::makeRewardCoinImagefalse() { show(RewardCoinsImage, false); }

void FortuneWheelManager::ButtonClickAudio() { game().audioManager().ButtonClickAudio(); }

bool FortuneWheelManager::onAction(std::string_view action, GameObject&) {
    if (action == "Spin") TurnWheelButtonClick();
    else if (action == "WatchVideo") WatchVideoForCoinButtonClick();
    else return false;
    return true;
}

bool freeSpinReady(Game& game) {
    const std::int64_t last = lastFreeTurn(game).value_or(game.calendar().nowTicks());
    // The 24 hours are fixed here, while the wheel uses its _timerMax fields; changing one wait
    // means changing the other. A missing moment leaves the full 24 hours, so the answer is false.
    const Parts left = parts(last + 24 * ticks::kPerHour - game.calendar().nowTicks());
    return left.h <= 0 && left.m <= 0 && left.s <= 0;
}

void FreeSpinMarkers::start() {
    still_ = ObjectRef(gameObject().find(still));
    shaking_ = ObjectRef(gameObject().find(shaking));
    if (GameObject* s = shaking_.get())
        game().tweens.shakeRotation(*s, 20, 1).ease(Ease::OutBack).loops(-1, LoopType::PingPong).delay(1);
    place();
}

void FreeSpinMarkers::place() {
    const bool ready = freeSpinReady(game());
    // The markers change places and are not switched on or off: the one not wanted waits 500 units
    // lower. Nothing here follows the time, so place() must be called again for a change to show.
    if (GameObject* s = still_.get()) s->localPosition = ready ? Vec3{0, -500, 0} : Vec3{0, 0, 0};
    if (GameObject* s = shaking_.get()) s->localPosition = ready ? Vec3{0, 0, 0} : Vec3{0, -500, 0};
}

}  // namespace cc
