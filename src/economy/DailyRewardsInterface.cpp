/*
 * Shows the shared DailyRewards calendar as a popup and sets up the map button's markers. start()
 * binds the popup's objects and callbacks, after which UpdateUI rebuilds the day entries from the
 * calendar's availableReward and lastReward. The calendar holds the state, so CheckRewards has to
 * run before the sentence and the list are drawn. A claim goes through the calendar and comes back
 * as OnClaimPrize, while update() runs the countdown as long as its caption is active.
 */
#include "economy/DailyRewardsInterface.h"

#include <algorithm>
#include <cstdio>

#include "economy/DailyRewardUI.h"
#include "economy/DailyRewards.h"
#include "engine/Animator.h"
#include "presentation/audio/AudioManager.h"
#include "progress/StoredSettingKeys.h"
#include "progress/Ticks.h"

namespace cc {

namespace {

// A missing object, or one without a text, is skipped, so a template lacking a name loses just
// that text.
void setText(const ObjectRef& r, const std::string& t) {
    if (GameObject* o = r.get(); o && o->text) o->text->text = t;
}
void show(const ObjectRef& r, bool on) {
    if (GameObject* o = r.get()) o->setActive(on);
}

// Spacing of the day entries in their group.
constexpr float kColumnStep = 225, kRowStep = 300;

}  // namespace

void DailyRewardsInterface::start() {
    GameObject& root = gameObject();
    panelReward = ObjectRef(root.find("RewardPanel"));
    txtReward = ObjectRef(root.find("RewardPanel/Reward"));
    btnClaim = ObjectRef(root.find("Claim"));
    txtTimeDue = ObjectRef(root.find("TimeDue"));
    dailyRewardsGroup = ObjectRef(root.find("Days"));
    txtSentence = ObjectRef(root.find("Sentence"));
    show(panelReward, false);

    // CheckRewards comes first because setSentence and UpdateUI read the fields it settles. The
    // claim callback captures this popup, which is why onDestroy() must clear it.
    DailyRewards& rewards = game().dailyRewards();
    rewards.CheckRewards();
    rewards.onClaimPrize = [this](int day) { OnClaimPrize(day); };
    rewards.onPrizeAlreadyClaimed = [](int) {};
    setSentence();
    UpdateUI();
}

void DailyRewardsInterface::onDestroy() {
    DailyRewards& rewards = game().dailyRewards();
    // The calendar is kept for the whole run and outlives the popup, so a callback left here would
    // call into a destroyed object.
    rewards.onClaimPrize = nullptr;
    rewards.onPrizeAlreadyClaimed = nullptr;
}

void DailyRewardsInterface::setSentence() {
    setText(txtSentence, game().dailyRewards().availableReward != 0 ? kGiftWaiting : kComeBack);
}

void DailyRewardsInterface::UpdateUI() {
    GameObject* group = dailyRewardsGroup.get();
    if (!group) return;
    Game& g = game();
    // Detaching each child lowers childCount at once, so the loop ends and the new entries enter
    // an empty group, whenever the destroyed objects really go.
    while (group->childCount() > 0) {
        GameObject* c = group->child(group->childCount() - 1);
        if (!c) break;
        c->setParent(nullptr);
        g.world.destroy(*c);
    }
    DailyRewards& rewards = g.dailyRewards();
    const int n = rewards.days();
    // Both divisions round up. Six days give 2 rows and 3 columns; seven give 2 rows and 4
    // columns, filled as 4 and 3. With no days, columns stays 0 and the loop that divides by it
    // does not run.
    const int rows = (n + 3) / 4;
    const int columns = rows > 0 ? (n + rows - 1) / rows : 0;
    bool anyAvailable = false;
    for (int day = 1; day <= n; ++day) {
        GameObject* entry = g.instantiate(dailyRewardPrefab, group, false);
        if (!entry) break;
        const int index = day - 1, row = index / columns, column = index % columns;
        // A short last row is centred by its own length. For day 5 of 7, row is 1, column 0 and
        // inRow 3, which puts the entry at x = -225, y = -150.
        const int inRow = std::min(columns, n - row * columns);
        entry->localScale = {1, 1, 1};
        entry->localPosition = {(static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * kColumnStep,
                                (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * kRowStep, 0};
        auto& ui = entry->add<DailyRewardUI>();
        ui.bind();
        ui.day = day;
        ui.reward = rewards.rewardOf(day);
        ui.geticon = static_cast<std::size_t>(index) < rewards.rewardsIcons.size() ? rewards.rewardsIcons[index] : "";
        ui.isAvailable = day == rewards.availableReward;
        // With lastReward 3 and availableReward 4, days 1 to 3 show as claimed, day 4 as available
        // and day 5 as neither. A restarted cycle has lastReward 0, so no day shows as claimed.
        ui.isClaimed = day <= rewards.lastReward;
        anyAvailable = anyAvailable || ui.isAvailable;
        ui.Refresh();
    }
    // The button and the countdown exclude each other, and the caption's active state is also what
    // update() and timeDue() test.
    show(btnClaim, anyAvailable);
    show(txtTimeDue, !anyAvailable);
    if (!anyAvailable) showCountdown();
}

std::string DailyRewardsInterface::timeDue() const {
    GameObject* due = txtTimeDue.get();
    if (!due || !due->activeSelf()) return {};
    GameObject* time = due->find("Time");
    return time && time->text ? time->text->text : std::string();
}

void DailyRewardsInterface::showCountdown() {
    DailyRewards& rewards = game().dailyRewards();
    // Measured on the calendar's own clock, so the test controls move the countdown too. A claim 5
    // hours old leaves 19 hours. At zero the calendar is checked again and the popup redrawn in
    // place of a time.
    const std::int64_t left = rewards.lastRewardTime + 24 * ticks::kPerHour - rewards.timer();
    if (left <= 0) {
        rewards.CheckRewards();
        setSentence();
        UpdateUI();
        return;
    }
    // Part seconds are dropped: 3725 seconds show as 01:02:05. Hours are not wrapped at 24, so a
    // claim stored 2 hours ahead of the clock shows 26:00:00.
    const std::int64_t seconds = left / ticks::kPerSecond;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    // The caption and the time in red (our text draws one colour per text, so they are two).
    if (GameObject* due = txtTimeDue.get(); due && due->text) due->text->text = "Next reward : ";
    if (GameObject* time = txtTimeDue.get() ? txtTimeDue->find("Time") : nullptr; time && time->text)
        time->text->text = text;
}

void DailyRewardsInterface::update() {
    if (GameObject* due = txtTimeDue.get(); due && due->activeSelf()) showCountdown();
}

// Reached through the calendar's onClaimPrize. The gift picture keeps its template image when the
// day has no icon, and days after 6 show no amount.
void DailyRewardsInterface::OnClaimPrize(int day) {
    show(panelReward, true);
    setText(txtReward, "");
    setText(txtSentence, kComeBack);
    DailyRewards& rewards = game().dailyRewards();
    if (GameObject* gift = gameObject().find("RewardPanel/Gift"); gift && gift->sprite) {
        const auto index = static_cast<std::size_t>(day - 1);
        if (index < rewards.rewardsIcons.size() && !rewards.rewardsIcons[index].empty())
            gift->sprite->image = rewards.rewardsIcons[index];
    }
    if (GameObject* amount = gameObject().find("RewardPanel/GiftAmount"); amount && amount->text)
        amount->text->text = day <= 6 ? "+" + std::to_string(rewards.rewardOf(day)) : "";
}

void DailyRewardsInterface::OnClaimClick() {
    DailyRewards& rewards = game().dailyRewards();
    // The claim goes before UpdateUI so that the list is rebuilt from the state the claim leaves.
    rewards.ClaimPrize(rewards.availableReward);
    if (GameObject* mascot = gameObject().find("Mascot"))
        if (auto* animator = mascot->get<Animator>(); animator && animator->has("Cheer")) animator->play("Cheer");
    UpdateUI();
}

void DailyRewardsInterface::OnCloseRewardsClick() { show(panelReward, false); }

void DailyRewardsInterface::ButtonClickAudio() { game().audioManager().ButtonClickAudio(); }

// Moving the clock alone leaves availableReward as it was; CheckRewards works it out again before
// anything is redrawn.
void DailyRewardsInterface::OnAdvanceDayClick() {
    game().dailyRewards().advanceTimer(24 * ticks::kPerHour);
    game().dailyRewards().CheckRewards();
    setSentence();
    UpdateUI();
}

void DailyRewardsInterface::OnAdvanceHourClick() {
    game().dailyRewards().advanceTimer(ticks::kPerHour);
    game().dailyRewards().CheckRewards();
    setSentence();
    UpdateUI();
}

void DailyRewardsInterface::OnResetClick() {
    game().dailyRewards().Reset();
    game().dailyRewards().CheckRewards();
    setSentence();
    UpdateUI();
}

// Returns false for an action that is not one of this popup's. The test controls make no click
// sound.
bool DailyRewardsInterface::onAction(std::string_view action, GameObject&) {
    if (action == "Claim") {
        ButtonClickAudio();
        OnClaimClick();
    } else if (action == "CloseRewards") {
        ButtonClickAudio();
        OnCloseRewardsClick();
    } else if (action == "AdvanceDay") {
        OnAdvanceDayClick();
    } else if (action == "AdvanceHour") {
        OnAdvanceHourClick();
    } else if (action == "ResetRewards") {
        OnResetClick();
    } else {
        return false;
    }
    return true;
}

void DailyRewaedNext::start() {
    // Written whenever the object starts, whether or not a gift is claimed, and kept apart from
    // the calendar's own claim record.
    game().settings().setString(keys::LastRewardTimeTicks, ticks::toText(game().calendar().nowTicks()));
}

void DailyRewardMarkers::start() {
    Game& g = game();
    DailyRewards& rewards = g.dailyRewards();
    GameObject* stillMarker = gameObject().find(still);
    GameObject* shakingMarker = gameObject().find(shaking);
    // The markers are handed to the shared calendar before placeMarkers(), which works on these
    // references.
    rewards.availableIndicator = ObjectRef(stillMarker);
    rewards.availableIndicatorTween = ObjectRef(shakingMarker);
    if (shakingMarker)
        g.tweens.shakeRotation(*shakingMarker, 5, 1).ease(Ease::OutBack).loops(-1, LoopType::PingPong).delay(1);
    rewards.placeMarkers();
}

}  // namespace cc
