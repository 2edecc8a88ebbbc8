#pragma once
// UITop: the play scene's top bar ("CanvasUp/Group"): the level number, the moves left, the score
// counting up to each new value, and the star gauge that fills with the score toward the level's
// three thresholds, with the level's cake that grows a stage at each star. The board tells it of
// every spent move and every new score; it only shows them.
//
// Parts it expects below its object: "Level/Text" (or "Gauge/Level/Text"), "Moves/Text",
// "Score/Text", "Gauge/Fill" (the
// gauge picture, horizontally filled), "Gauge/Cake", "Gauge/Dial/Pointer" (`button`),
// "Gauge/Dial/Mark1" and "Gauge/Dial/Mark2" (`button1`, `button2`, each with its "Star"
// picture), "Gauge/Dial/Mark3/Star", and "Gauge/ChestBox" (a particle effect).

#include "game/Game.h"
#include "presentation/audio/AudioPlayer.h"

namespace cc {

class UITop : public GameComponent {
public:
    ObjectRef levelText, scoreText, movesText;
    ObjectRef progess;  // the gauge picture, whose fill shows the score
    ObjectRef cake;
    ObjectRef progressStar1, progressStar2, progressStar3;
    float progress = 0;                                  // the fill the gauge is heading for
    float progress1 = 0.33f, progress2 = 0.66f, progress3 = 1;  // fills at which the stars sit
    int star1 = 0, star2 = 0, star3 = 0;                 // the level's thresholds
    bool greeting1 = false, greeting2 = false, greeting3 = false;
    float duration = 0.5f;  // seconds of every count-up and fill
    int countStart = 0;     // `start`: the score shown when the last count-up ended
    int moves = 0;          // the moves shown
    ObjectRef chestBoxEffect;
    AudioClip chestBoxSound = "Audio/Effects/chestBox";
    ObjectRef button, button1, button2;

    void start() override;
    void UpdateScoreAmount(int score);
    void DecreaseMoves(bool effect);
    void Set5Moves();
    void UpdateProgressBar(int score);

private:
    void StartUpdateProgress(float target);
    void Star2Gold(ObjectRef progressStar);
    void Celebrate(int stage, ObjectRef progressStar);
    void ShowMoves();
    void RingAtMoves();
    void SetCake(int stage);

    bool started_ = false;
};

}  // namespace cc
