#pragma once
// UIWinPopup: the win screen ("WinPopup(Clone)", template component {"type": "UIWinPopup"}). At its
// start it shows the level, the score, the stored best and the total score, pays the bonus coins
// for the stars gained over the level's previous best, gives back the life the level took, sends
// the result to the cloud and analytics, and brings the stars in one by one before the buttons.
//
// Parts in the template: "Title/Text" (levelText), "ScorePanel/Score" (scoreText), "Bonus/Amount"
// (bonusText), "Best" (bestscoreText), "Top" (topscoreText), "NewBest" (newBanner), "Cake",
// "Star1/Gold" ... "Star3/Gold", "Buttons/Next/Text" (buttonText; its grandparent is the button
// row), "Buttons/Share", "Buttons/Leaderboard", "LeaderboardText". Actions: "MapAutoPopup",
// "ShareOnFacebook", "OpenGoogleLeaderBoard".

#include <string_view>

#include "game/Game.h"

namespace cc {

class Board;
class Configure;

class UIWinPopup : public GameComponent {
public:
    ObjectRef levelText, scoreText, bonusText, buttonText, topscoreText, bestscoreText, leaderBoardText;
    ObjectRef cake, star1, star2, star3;
    ObjectRef shareButton, leaderBoardButton, newBanner;

    // The bonus paid by this screen (0 when none), for those who look after it.
    int bonusPaid = 0;

    void start() override;
    bool onAction(std::string_view action, GameObject& source) override;

    // The coins a win pays for going from `previousStars` to `stars`: only stars gained over the
    // previous best count, so an equal or lower result pays nothing.
    static int BonusCoins(const Configure& config, int previousStars, int stars);

    int GetPreviousStars() const;
    void MapAutoPopup();
    void ButtonClickAudio();
    void ShareOnFacebook();
    void OpenGoogleLeaderBoard();

private:
    Task ShowStars();
    Board* board() const;
};

}  // namespace cc
