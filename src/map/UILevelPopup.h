#pragma once
// UILevelPopup: the behaviour of the level popup ("LevelPopup(Clone)"): the level's number, best
// stars, cake and targets, the three start-of-level boosters to pick (five extra moves, a rainbow
// piece, a bomb breaker) with their unlock levels, stock and buy marks, and the play button,
// which spends a life and goes to the board, or opens the lives popup when none is left.
//
// Template parts: "Title/Text" (levelText), "Star1".."Star3", "Cake", "Targets/Text" (targetText),
// "Boosters/Booster<n>" with "Icon", "Selected" (tick), "Add" (buy mark), "Count/Text" (stock),
// "Locked" (lock overlay) and "Locked/Text"; "FBLeaderboard". Actions: "Play", "SelectBooster<n>",
// "FBLoginOnLevelPopup", "ButtonClickAudio".

#include <array>
#include <string_view>

#include "game/Game.h"

namespace cc {

class UILevelPopup : public GameComponent {
public:
    struct Slot {
        ObjectRef booster, image, tick, add, number, locked, lockedText;
        bool avaialbe = false;
    };
    std::array<Slot, 3> slots;
    ObjectRef levelText, cake, targetText, FBLeaderboard;
    std::array<ObjectRef, 3> stars;

    void start() override;
    bool onAction(std::string_view action, GameObject& source) override;

    void PlayButtonClick();
    void BeginBoosterClick(int booster);
    void FBLoginOnLevelPopup();

    // The stock of start booster n (1 five moves, 2 rainbow, 3 bomb breaker), its unlock level and
    // the chosen flag in the settings record.
    int stock(int n) const;
    int unlockLevel(int n) const;
    bool& chosen(int n) const;
};

// Play of the level the loader holds: a life spent and the board loaded, or, with no life left,
// the lives popup (unless a covering popup is open).
void playChosenLevel(Game& game);

// The level popup open on the map, if any.
UILevelPopup* findLevelPopup(Game& game);

}  // namespace cc
