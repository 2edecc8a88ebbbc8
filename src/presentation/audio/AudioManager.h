#pragma once
// AudioManager: the game's one sound controller (game.audioManager()), made with the Game and
// kept for the whole run. Other layers request sounds by operation; each request reads the
// stored switch "sound_on" at that moment and plays only when it is 1. Effects play on
// `efxSource`, character voices on `laughAudio`, the wheel's spin on `spinSound`. Sounds that a
// cascade may request many times in one frame have a repeat guard: while set (0.3 s after a
// request) the same request does nothing, so ten crushed cookies make one crush sound.

#include <string_view>
#include <vector>

#include "engine/Task.h"
#include "presentation/audio/AudioPlayer.h"

namespace cc {

class Engine;
class Game;

class AudioManager {
public:
    explicit AudioManager(Game& game);
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    AudioPlayer efxSource;
    // Clip slots (resource paths), filled from the clip table (ClipTable.cpp).
    AudioClip swap, swapBack, cookieCrush, bomb, bombExplode, colRowBreaker, colRowBreakerExplode, rainbow,
        rainbowExplode, drop, waffleExplode, cageExplode, marshmallowExplode, chocolateExplode, rockCandyExplode,
        collectTarget, gingerbread, gingerbreadExplode, collectibleExplode, buttonClick, coinPay, coinAdd,
        UIPopupTarget, UIPopupWin, UIPopupLose, UIPopupNoMatches, UIPopupCompleted, UIPopupLevelSkipped,
        UILevelCompleteVocal, UILevelComplete, singleBooster, rowBooster, columnBooster, rainbowBooster,
        ovenBooster, amazing, exellent, great, star1, star2, star3, spinReward;
    AudioPlayer laughAudio;
    AudioClip laughClip_01, laughClip_02, laughClip_03, Cry_01, lessMoves;
    std::vector<AudioClip> fun_vocal;
    AudioPlayer spinSound;  // carries its own clip

    // Repeat guards: the guarded sound was requested less than `delay` seconds ago.
    bool playingCookieCrush = false, playingBomb = false, playingBombExplode = false,
         playingColRowBreaker = false, playingColRowBreakerExplode = false, playingRainbow = false,
         playingRainbowExplode = false, playingDrop = false, playingWaffleExplode = false,
         playingCageExplode = false, playingMarshmallowExplode = false, playingChocolateExplode = false,
         playingRockCandyExplode = false;
    float delay = 0.3f;

    // Effects without a guard.
    void SwapAudio() { PlaySingleSound(swap); }
    void SwapBackAudio() { PlaySingleSound(swapBack); }
    void CollectTargetAudio() { PlaySingleSound(collectTarget); }
    void GingerbreadAudio() { PlaySingleSound(gingerbread); }
    void GingerbreadExplodeAudio() { PlaySingleSound(gingerbreadExplode); }
    void CollectibleExplodeAudio() { PlaySingleSound(collectibleExplode); }
    void ButtonClickAudio() { PlaySingleSound(buttonClick); }
    void CoinPayAudio() { PlaySingleSound(coinPay); }
    void CoinAddAudio() { PlaySingleSound(coinAdd); }
    void PopupTargetAudio() { PlaySingleSound(UIPopupTarget); }
    void PopupWinAudio() { PlaySingleSound(UIPopupWin); }
    void PopupLoseAudio() { PlaySingleSound(UIPopupLose); }
    void PopupNoMatchesAudio() { PlaySingleSound(UIPopupNoMatches); }
    void PopupCompletedAudio() { PlaySingleSound(UIPopupCompleted); }
    void PopupLevelSkippedAudio() { PlaySingleSound(UIPopupLevelSkipped); }
    // The vocal and the jingle start together.
    void PopupLevelCompleteVocal() {
        PlaySingleSound(UILevelCompleteVocal);
        PlaySingleSound(UILevelComplete);
    }
    void SingleBoosterAudio() { PlaySingleSound(singleBooster); }
    void RowBoosterAudio() { PlaySingleSound(rowBooster); }
    void ColumnBoosterAudio() { PlaySingleSound(columnBooster); }
    void RainbowBoosterAudio() { PlaySingleSound(rainbowBooster); }
    void OvenBoosterAudio() { PlaySingleSound(ovenBooster); }
    void amazingAudio() { PlaySingleSound(amazing); }
    void exellentAudio() { PlaySingleSound(exellent); }
    void greatAudio() { PlaySingleSound(great); }
    void Star1Audio() { PlaySingleSound(star1); }
    void Star2Audio() { PlaySingleSound(star2); }
    void Star3Audio() { PlaySingleSound(star3); }
    void SpinRewardAudio() { PlaySingleSound(spinReward); }

    // Guarded effects.
    void CookieCrushAudio() { PlayGuarded(playingCookieCrush, cookieCrush); }
    void BombBreakerAudio() { PlayGuarded(playingBomb, bomb); }
    void BombExplodeAudio() { PlayGuarded(playingBombExplode, bombExplode); }
    void ColRowBreakerAudio() { PlayGuarded(playingColRowBreaker, colRowBreaker); }
    void ColRowBreakerExplodeAudio() { PlayGuarded(playingColRowBreakerExplode, colRowBreakerExplode); }
    void RainbowAudio() { PlayGuarded(playingRainbow, rainbow); }
    void RainbowExplodeAudio() { PlayGuarded(playingRainbowExplode, rainbowExplode); }
    void DropAudio() { PlayGuarded(playingDrop, drop); }
    void WaffleExplodeAudio() { PlayGuarded(playingWaffleExplode, waffleExplode); }
    void CageExplodeAudio() { PlayGuarded(playingCageExplode, cageExplode); }
    void MarshmallowExplodeAudio() { PlayGuarded(playingMarshmallowExplode, marshmallowExplode); }
    void ChocolateExplodeAudio() { PlayGuarded(playingChocolateExplode, chocolateExplode); }
    void RockCandyExplodeAudio() { PlayGuarded(playingRockCandyExplode, rockCandyExplode); }

    // The base of every effect: plays `clip` on the effects player when "sound_on" is 1.
    void PlaySingleSound(const AudioClip& clip);
    // A character voice on the voice player when "sound_on" is 1.
    void PlaySound(const AudioClip& clip);
    // One voice of the list, drawn uniformly from the game's random source.
    void PlayFunVocal(const std::vector<AudioClip>& clips);
    // The wheel's spin sound; afterwards the spin player's pitch is back to 1.
    void SpinSound();

    // The switch as every request reads it.
    bool soundOn() const;
    // The engine its repeat guards' tasks run on (their frames come from its pool).
    Engine& engine() const;

private:
    void PlayGuarded(bool& guard, const AudioClip& clip);
    Task ClearGuard(bool& guard);

    Game& game_;
};

// Puts every clip file of the game in its slot (the one table of clip names to files).
void assignClips(AudioManager& audio);
// Every clip file of that table (effects, voices, the fun vocals, the spin), for the asset check.
std::vector<std::string_view> clipTablePaths();

}  // namespace cc
