#pragma once
// MapScene: the controller of the level map (on the map's "Canvas"). At entry it brings the
// scores, markers and labels up to date and decides, in a fixed order, about the rating offer, the
// daily reward and the level popup that opens by itself; its head-up buttons open the shop, lives,
// daily rewards, lucky spin, package, invite, settings and rewarded-video screens; the back key
// closes the topmost map popup or offers to quit.

#include <string_view>

#include "engine/Math.h"
#include "game/Game.h"

namespace cc {

class MapScene : public GameComponent {
public:
    MapScene() : GameComponent(kUpdate | kLateUpdate) {}

    ObjectRef coinText, starText, spinnerIndicator, spinnerTweenIndicator, foundTarget, AdButton;
    float nextTime_quitpopup = 0;
    bool clicking = false;

    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;
    bool onAction(std::string_view action, GameObject& source) override;

    // --- head-up buttons ---
    void CoinButtonClick();
    void LifeButtonClick();
    void DailyRewardsButtonClick();
    void LuckySpinButtonClick();
    void PackageButtonClick();
    void InviteFriendClick();
    void SettingClicked();
    void ADButtonClicked();
    void CoinAdReward(int count);
    void UpdateCoinAmountLabel();
    void FoundTargetButtonClick();
    // The quick way on: the opened level straight to the board, a life spent as by the level
    // popup's play button (or the lives popup when none is left).
    void PlayLevel();
    // The play-games screens; without that service signed in the player is told so.
    void LoadAchivementsButtonClicked();
    // The local position of the current level's button (zero when none is made).
    Vec3 TargetPosition() const;
    // The world position of a level's button (zero when there is no such level).
    Vec3 GetLevelPosition(int levelValue) const;

    // --- entry decisions ---
    void PlaceFreeSpinMarkers();
    void RatingCheck();
    void DailyRewardCheck();
    void BackKey();

private:
    Task AutoPopup();
    Task OpenRatePopupLater();
    void refreshAdButton();
    int adListener_ = 0;
};

// The map of the scene on screen, if any.
MapScene* findMapScene(Game& game);

}  // namespace cc
