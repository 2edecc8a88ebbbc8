#pragma once
// Help: the tutorial controller of a scene ("Canvas/Help"). On the board it shows the steps of
// the teaching levels one after another as the player makes the shown moves, the first time such
// a level is played; on the map it introduces the start-of-level boosters in the level popup.
// Ending the tutorial hides the controller for the rest of the scene and, on the board, starts the
// hint watch. The swap filter of the board reads `step` whether or not a tutorial runs.

#include <string_view>

#include "board/BoardTutorial.h"
#include "game/Game.h"

namespace cc {

class Help : public GameComponent, public BoardTutorial {
public:
    int step_ = 0;
    ObjectRef current;
    bool help_ = false;
    bool onMap = false;  // designer value: this controller belongs to the map

    void start() override;

    // BoardTutorial
    bool help() const override { return help_; }
    int step() const override { return step_; }
    void Show() override;
    void Hide() override;
    void HideOnSwapBack() override;

    void ShowOnMap();
    // The booster bar's part on the booster levels (7, 12, 15, 18, 25): pressing the taught booster
    // while step 1 is up shows the level's second step ("Level7Step2" ...) and makes `step` 2.
    void ShowBoosterStep();
    void SelfDisactive();
    void setHelp(bool on) { help_ = on; }
    void setStep(int s) { step_ = s; }
    // Makes an overlay inside the controller with its object name at scale 1; it becomes current.
    GameObject* createOverlay(std::string_view overlay, std::string_view objectName);
    // True while a step overlay is shown.
    bool stepOnScreen() const;

private:
    int level() const;
};

// The tutorial controller of the scene on screen, if any.
Help* findHelp(Game& game);
// The map's entry after a level popup opens: the help flag set and the map step shown.
void showMapHelp(Game& game);
// True while a map tutorial step is on screen (the back key leaves it alone).
bool mapHelpOnScreen(Game& game);

}  // namespace cc
