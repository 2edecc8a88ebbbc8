/*
 * Drives the play scene's top bar: moves, score text and star gauge. start() looks up the parts,
 * takes the star thresholds and moves from the level, and puts the gauge at empty.
 * UpdateProgressBar maps a score to a fill, celebrates newly reached stars and sends fill and
 * pointer to the new value together, while the score text counts up separately in
 * UpdateScoreAmount. start() must come before any score, because with the thresholds still at 0 a
 * score of 0 would set off all three stars. Parts that are not found are skipped.
 */
#include "board/UITop.h"

#include "board/LevelLoader.h"
#include "engine/ParticleSystem.h"
#include "presentation/audio/AudioManager.h"
#include "progress/Configure.h"

namespace cc {

namespace {
constexpr Color kWarningRed{0.93f, 0.13f, 0.17f, 1};
// The tween id shared by the fill and the pointer; StartUpdateProgress must kill and create under
// the same id for a new target to replace the old one.
constexpr std::string_view kProgressTween = "UpdateProgress";

// Maps a fill to the dial's half turn in degrees: 0 gives -180, 0.5 gives -90 and 1 gives 0. The
// marks use it too, so the pointer meets a mark exactly when the fill reaches that star.
float dialAngle(float fill) { return 180 * fill - 180; }
}  // namespace

void UITop::start() {
    if (started_) return;
    started_ = true;
    GameObject& bar = gameObject();
    levelText = bar.find("Level/Text");
    if (!levelText) levelText = bar.find("Gauge/Level/Text");  // the level's number over the gauge
    scoreText = bar.find("Score/Text");
    movesText = bar.find("Moves/Text");
    progess = bar.find("Gauge/Fill");
    cake = bar.find("Gauge/Cake");
    button = bar.find("Gauge/Dial/Pointer");
    button1 = bar.find("Gauge/Dial/Mark1");
    button2 = bar.find("Gauge/Dial/Mark2");
    progressStar1 = bar.find("Gauge/Dial/Mark1/Star");
    progressStar2 = bar.find("Gauge/Dial/Mark2/Star");
    progressStar3 = bar.find("Gauge/Dial/Mark3/Star");
    chestBoxEffect = bar.find("Gauge/ChestBox");

    const LevelLoader& level = game().levelLoader();
    const Configure& config = game().configure();
    if (GameObject* t = levelText.get(); t && t->text) t->text->text = "Level " + std::to_string(level.level);
    if (GameObject* t = scoreText.get(); t && t->text) t->text->text = "0";
    // The bonus moves are added only when the configuration's beginFiveMoves is set.
    moves = level.moves + (config.beginFiveMoves ? config.plusMoves : 0);
    ShowMoves();
    star1 = level.score1Star;
    star2 = level.score2Star;
    star3 = level.score3Star;
    if (GameObject* fill = progess.get(); fill && fill->sprite) fill->sprite->fillAmount = 0;
    if (GameObject* pointer = button.get()) pointer->localRotation = dialAngle(0);
    // Stage 1 is the cake before any star; the three stars bring stages 2 to 4.
    SetCake(1);
    if (GameObject* mark = button1.get()) mark->localRotation = dialAngle(progress1);
    if (GameObject* mark = button2.get()) mark->localRotation = dialAngle(progress2);
}

void UITop::ShowMoves() {
    if (GameObject* t = movesText.get(); t && t->text) t->text->text = std::to_string(moves);
}

void UITop::SetCake(int stage) {
    GameObject* picture = cake.get();
    const int number = game().levelLoader().cake;
    if (!picture || !picture->sprite || number < 1) return;  // no cake named: the bar's own picture stays
    // Cake 3 at stage 2, for example, asks for "cake_3_2".
    picture->sprite->image = Configure::Cake("cake_" + std::to_string(number) + "_" + std::to_string(stage));
}

// --- moves ----------------------------------------------------------------------------------

void UITop::RingAtMoves() {
    GameObject* text = movesText.get();
    if (!text) return;
    if (GameObject* ring = engine().instantiate(Configure::RingExplosion(), text, false)) {
        const float ppu = engine().camera.pixelsPerUnit();  // the effect is in world units
        ring->localScale = {ring->localScale.x * ppu, ring->localScale.y * ppu, 1};
    }
}

// With effect set, the move is spent with a ring and no warning. Without it, the text turns red
// and the warning sound is requested once five or fewer moves are left, counted after the
// decrease, so going from 6 to 5 is the first time. The number stops at 0.
void UITop::DecreaseMoves(bool effect) {
    if (effect) RingAtMoves();
    if (moves > 0) {
        --moves;
        ShowMoves();
    }
    if (!effect && moves < 6) {
        if (GameObject* t = movesText.get(); t && t->text) {
            t->text->gradient = true;
            // Both ends of the gradient get the same colour, which makes the text plain red.
            t->text->gradientTop = t->text->gradientBottom = kWarningRed;
        }
        AudioManager& audio = game().audioManager();
        audio.PlaySound(audio.lessMoves);  // plays only while "sound_on" is 1
    }
}

void UITop::Set5Moves() {
    RingAtMoves();
    moves += 5;
    ShowMoves();
}

// --- score ----------------------------------------------------------------------------------

void UITop::UpdateScoreAmount(int score) {
    GameObject* text = scoreText.get();
    if (!text || !text->text) return;
    auto show = [](GameObject* t, int value) {
        if (t && t->text) t->text->text = std::to_string(value);
    };
    // With no duration there is nothing to animate, and the division by duration below must not be
    // reached.
    if (duration <= 0) {
        countStart = score;
        show(text, score);
        return;
    }
    const ObjectRef ref(text);
    // The tween runs from 0 to duration in duration seconds, so timer is the time elapsed.
    // Counting from 100 to 300 over 0.5 s shows 200 at 0.25 s. The text is looked up again in each
    // callback because it may be gone by then.
    engine()
        .tweens.value(text, 0, duration, duration)
        .ease(Ease::Linear)
        .onUpdate([this, score](float timer) {
            if (timer < duration)
                if (GameObject* t = scoreText.get(); t && t->text)
                    t->text->text = std::to_string(static_cast<int>(
                        static_cast<float>(countStart) + static_cast<float>(score - countStart) * timer / duration));
        })
        .onComplete([this, score] {
            // The exact score is written at the end, since the steps before it are cut to whole
            // numbers.
            countStart = score;
            if (GameObject* t = scoreText.get(); t && t->text) t->text->text = std::to_string(score);
        });
}

// --- the star gauge -------------------------------------------------------------------------

void UITop::UpdateProgressBar(int score) {
    // Each stretch between thresholds fills its own part of the gauge evenly. With thresholds
    // 1000, 2000 and 3000, a score of 1500 is halfway between the first two stars and gives 0.33 +
    // 0.5 * 0.33 = 0.495. For scores of 0 or more no divisor can be zero: equal thresholds leave
    // their branch unreachable.
    if (score < star1) {
        progress = static_cast<float>(score) / static_cast<float>(star1) * progress1;
    } else if (score < star2) {
        progress = progress1 + static_cast<float>(score - star1) / static_cast<float>(star2 - star1) * (progress2 - progress1);
    } else if (score < star3) {
        progress = progress2 + static_cast<float>(score - star2) / static_cast<float>(star3 - star2) * (progress3 - progress2);
    } else {
        progress = progress3;
    }
    // Each star is celebrated once; a score that passes two thresholds at once celebrates both,
    // so no star stays grey below the pointer.
    if (score >= star1 && !greeting1) {
        greeting1 = true;
        Celebrate(2, progressStar1);
    }
    // The stars are checked in rising order, so when one score passes several, the cake ends at
    // the highest stage.
    if (score >= star2 && !greeting2) {
        greeting2 = true;
        Celebrate(3, progressStar2);
    }
    if (score >= star3 && !greeting3) {
        greeting3 = true;
        Celebrate(4, progressStar3);
    }
    StartUpdateProgress(progress);
}

void UITop::Celebrate(int stage, ObjectRef progressStar) {
    SetCake(stage);
    if (GameObject* picture = cake.get()) engine().tweens.punchScale(*picture, {0.5f, 0.5f, 0}, 2);
    if (GameObject* chest = chestBoxEffect.get()) {
        if (chest->particles) playParticles(*chest->particles);
        AudioManager& audio = game().audioManager();
        audio.PlaySingleSound(chestBoxSound);  // plays only while "sound_on" is 1
    }
    Star2Gold(progressStar);
}

// Any tween still running toward an older target is killed first, otherwise two would write the
// same value. Fill and pointer use the same duration and linear easing, so they stay in step on
// the way.
void UITop::StartUpdateProgress(float target) {
    TweenEngine& tweens = engine().tweens;
    if (GameObject* fill = progess.get()) {
        tweens.kill(fill->id(), kProgressTween);
        if (duration > 0) tweens.fillTo(*fill, target, duration).ease(Ease::Linear).id(std::string(kProgressTween));
        else if (fill->sprite) fill->sprite->fillAmount = target;
    }
    if (GameObject* pointer = button.get()) {
        tweens.kill(pointer->id(), kProgressTween);
        if (duration > 0)
            tweens.rotateTo(*pointer, dialAngle(target), duration).ease(Ease::Linear).id(std::string(kProgressTween));
        else pointer->localRotation = dialAngle(target);
    }
}

// The picture changes only after duration seconds, the time the gauge takes to reach its new fill.
// The tween has no update step and serves purely as a timer.
void UITop::Star2Gold(ObjectRef progressStar) {
    GameObject* star = progressStar.get();
    if (!star) return;
    // This path is the fallback for when the gold star template cannot be had or has no sprite.
    std::string gold = "Sprites/UI/Icons/star_gold";
    if (auto t = engine().resources.getTemplate(Configure::ProgressGoldStar()); t && t->root.sprite)
        gold = t->root.sprite->image;
    // The callback holds copies of the reference and the path because it runs after this function
    // has returned, and it checks the star again in case it no longer exists.
    engine().tweens.value(star, 0, 1, duration).onComplete([progressStar, gold] {
        if (GameObject* s = progressStar.get(); s && s->sprite) s->sprite->image = gold;
    });
}

}  // namespace cc
