// The end of a level as the cascade loop closes it (the level-complete and level-failed chains
// of popups and voices, the completed popup held 2.3 s after a last-move win and 1.7 s after the
// auto-play) and the encouragements after long cascades.

#include "board/Board.h"
#include "presentation/audio/AudioManager.h"

namespace cc {

Task Board::LevelCompleteChain(double completedHold) {
    if (GameObject* completed = OpenPopup(completedPopup)) FireworkParticles(*completed);
    audio().PlaySound(audio().laughClip_03);
    co_await Seconds(completedHold);
    ClosePopup("CompletedPopup(Clone)");
    co_await Seconds(0.5);
    if (GameObject* gift = GiftBox.get()) gift->setActive(false);
    playMascot("Success");
    co_await Seconds(2.3);
    OpenPopup(sucessPopup);
    audio().PlaySound(audio().laughClip_01);
    co_await Seconds(2);
    ClosePopup("SucessPopup(Clone)");
    co_await Seconds(1);
    state = GAME_STATE::OPENING_POPUP;
    SaveLevelInfo();
    audio().PopupWinAudio();
    levelEnd = LevelEnd::Won;  // before the screen opens: the screen reads a finished level
    if (!PopupOpen("WinPopup(Clone)")) OpenPopup(winPopup);
}

Task Board::LevelFailedChain() {
    OpenPopup(loseAnimPopup);
    playMascot("Sad");
    audio().PlaySound(audio().Cry_01);
    co_await Seconds(2.3);
    ClosePopup("levelFaildAnimPopup(Clone)");
    state = GAME_STATE::OPENING_POPUP;
    levelEnd = LevelEnd::Lost;
    OpenPopup(losePopup);
    audio().PopupLoseAudio();
}

void Board::ShowInspiringPopup() {
    const int draw = engine().random.range(0, 3);
    static constexpr std::string_view popups[] = {amazingPopup, excellentPopup, greatPopup};
    AudioManager& a = audio();
    if (draw == 0) a.amazingAudio();
    else if (draw == 1) a.exellentAudio();
    else a.greatAudio();
    startTask("InspiringPopup", InspiringPopup(popups[draw], draw));
    playMascot("Cheer");
}

Task Board::InspiringPopup(std::string_view popup, int encouraging) {
    static constexpr std::string_view clones[] = {"AmazingPopup(Clone)", "ExcellentPopup(Clone)", "GreatPopup(Clone)"};
    if (showingInspiringPopup) {
        co_await NextFrame();
        OpenPopup(popup);
    } else {
        showingInspiringPopup = true;
        OpenPopup(popup);
    }
    co_await Seconds(1);
    ClosePopup(clones[encouraging]);
    co_await Seconds(1);
    showingInspiringPopup = false;
}

}  // namespace cc
