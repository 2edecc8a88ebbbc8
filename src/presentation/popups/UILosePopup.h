#pragma once
// UILosePopup: the lose screen ("LosePopup(Clone)", template component {"type": "UILosePopup"}):
// five more moves for coins or for a rewarded video, skipping the level for coins, replaying it,
// or going back to the map. A price the coins do not reach opens the coin shop instead.
//
// Parts in the template: "Coins/Text" (coinText), "KeepPlaying/Text" (keepCost), "Skip/Text"
// (skipCost), "WatchVideo" (AdButton), "NoVideo" (NoAd). Actions: "KeepPlaying", "WatchVideo",
// "SkipLevel", "Replay", "Exit".

#include <string_view>

#include "game/Game.h"

namespace cc {

class Board;

class UILosePopup : public GameComponent {
public:
    UILosePopup() : GameComponent(kUpdate) {}
    ObjectRef keepCost, coinText, skipCost;
    ObjectRef AdButton, NoAd;
    bool clicking = false;

    // The five extra moves are a fixed 5, whatever the start booster's count.
    static constexpr int kExtraMoves = 5;

    void start() override;
    void onDestroy() override;
    // Coins bought in the shop opened from here show as soon as they arrive.
    void update() override;
    // Coins change only on input or a purchase callback, each of which runs a frame.
    bool needsFrame() const override { return false; }
    bool onAction(std::string_view action, GameObject& source) override;

    void UpdateCoinAmountLabel();
    void ExitButtonClick();
    void ReplayButtonClick();
    void SkipButtonClick();
    void KeepButtonClick();
    void WatchVideoForContinueButtonClick();
    // The continue video has paid out.
    void ContinueAdReward();

private:
    Task ClickCooldown();
    // The board plays on with five more moves.
    void continuePlaying(Board& board);
    bool leaving_ = false;
    int shownCoins_ = -1;
};

}  // namespace cc
