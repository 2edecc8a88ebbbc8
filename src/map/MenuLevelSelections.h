#pragma once
// MenuLevelSelections: the grounds of the map. Each ground holds 20 levels on its stretch of road
// and a flag; the player's avatar stands at the ground of the opened level and the view starts
// there. Level buttons exist only on the grounds around the view, so a map of 500 levels costs
// what three grounds cost. Tapping a ground's flag gathers its 20 buttons into the level panel.
//
// The map's world root "Map" holds "Grounds/Ground <n>/Flag" and "Grounds/Ground <n>/Levels/Slot
// <level>" (the places on the road), "Person", and the panel root "Canvas_panel/Level_Panels".

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "game/Game.h"

namespace cc {

class MenuLevelSelections : public GameComponent {
public:
    static constexpr int kLevelsPerGround = 20;
    static constexpr std::string_view kLevelButton = "Prefabs/MapScene/LevelButton";

    MenuLevelSelections() : GameComponent(kUpdate) {}

    ObjectRef panel, Grounds, arrow, WelComeTutorial;
    int ground_index = 1;
    std::vector<ObjectRef> temp_levelsArray;  // buttons now in the panel
    float buttonScale = 1;                    // a level button's scale on the road

    void start() override;
    void update() override;
    bool onAction(std::string_view action, GameObject& source) override;

    // Gathers ground `groundText` (1-based number as text)'s buttons into the panel.
    void levelsAssign(std::string_view groundText);
    // Puts the panel's buttons back on their ground and hides the panel.
    void RemoveLevels();
    bool panelOpen() const;
    // Hides the first-visit hint for good.
    void dismissWelcome();
    bool welcomeShown() const;

    // How many grounds the map has (whole blocks of 20 up to maxLevel).
    int groundCount() const;
    // The container of ground `index` (1-based) and its levels' places.
    GameObject* ground(int index) const;
    GameObject* slot(int level) const;
    // Makes the buttons of grounds near the view and drops the others.
    void refreshLiveGrounds();
    bool groundLive(int index) const;
    // Counts of live level buttons (for checks).
    int liveButtonCount() const;
    Vec3 currentLevelLocalPosition() const;
    Vec3 levelWorldPosition(int level) const;

private:
    void placeAvatarAndView();
    void makeButtons(int index);
    void dropButtons(int index);
    std::vector<bool> live_;
};

MenuLevelSelections* findGroundController(Game& game);

}  // namespace cc
