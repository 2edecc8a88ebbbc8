/*
 * Keeps level buttons alive only around the view and lends one ground's buttons to the level
 * panel. start finds the parts by name, places the avatar and the view, and fills the nearby
 * grounds; update then repeats refreshLiveGrounds while the panel is closed. levelsAssign moves
 * the real buttons out of their slots into the panel, and RemoveLevels moves them back by the
 * number in their names, so a button's name must stay its level. live_ records which grounds have
 * been given buttons.
 */
#include "map/MenuLevelSelections.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "map/MapCamera.h"
#include "map/MapState.h"
#include "map/UILevel.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/flow/SceneFlow.h"
#include "progress/Configure.h"
#include "progress/GameData.h"
#include "progress/StoredSettingKeys.h"

namespace cc {

namespace {
constexpr float kPanelScale = 0.8f;
constexpr int kPanelOrder = 100;  // the panel and its dim draw over the road at orders of 100 and up

// Draw order is each object's own: a button tree moved in front of the panel is raised whole.
void shiftOrder(GameObject& o, int delta) {
    o.sortingOrder += delta;
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (GameObject* c = o.child(i)) shiftOrder(*c, delta);
}
// Text that does not start with a number gives 0, which levelsAssign rejects as below the first
// ground; reading stops at the first character that does not fit.
int toInt(std::string_view text) {
    int v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}
}  // namespace

MenuLevelSelections* findGroundController(Game& game) {
    GameObject* root = game.world.find("Map");
    return root ? root->get<MenuLevelSelections>() : nullptr;
}

// Integer division drops a part-filled last block: a maxLevel of 510 gives 25 grounds, the same as
// 500.
int MenuLevelSelections::groundCount() const { return game().configure().maxLevel / kLevelsPerGround; }

GameObject* MenuLevelSelections::ground(int index) const {
    GameObject* grounds = Grounds.get();
    return grounds ? grounds->find("Ground " + std::to_string(index)) : nullptr;
}

GameObject* MenuLevelSelections::slot(int level) const {
    // Levels are 1-based, hence the shift by one: level 20 gives 19 / 20 + 1 = 1 and level 21
    // gives 20 / 20 + 1 = 2.
    const int index = (level - 1) / kLevelsPerGround + 1;
    GameObject* g = ground(index);
    return g ? g->find("Levels/Slot " + std::to_string(level)) : nullptr;
}

void MenuLevelSelections::start() {
    Game& g = game();
    GameObject& self = gameObject();
    Grounds = self.find("Grounds");
    panel = g.world.find("Canvas_panel/Level_Panels");
    WelComeTutorial = self.find("WelcomeHint");
    arrow = self.find("WelcomeArrow");
    // One entry more than there are grounds, so the 1-based ground number indexes it directly;
    // entry 0 stays unused.
    live_.assign(static_cast<std::size_t>(groundCount() + 1), false);
    if (GameObject* p = panel.get()) p->parent()->setActive(false);

    // Grounds past maxLevel are not part of the map.
    for (int i = groundCount() + 1; GameObject* extra = ground(i); ++i) extra->setActive(false);

    const bool firstVisit = g.settings().getInt(keys::Welcome, 0) == 0;
    if (GameObject* hint = WelComeTutorial.get()) hint->setActive(firstVisit);
    if (GameObject* a = arrow.get()) {
        a->setActive(firstVisit);
        if (firstVisit) {
            const Vec3 p = a->localPosition;
            g.tweens.moveTo(*a, {p.x, p.y - 1, p.z}, 1.5).local().loops(-1, LoopType::Restart);
        }
    }
    if (firstVisit) {
        g.mapState().dailyRewardOpen = false;
        g.sceneFlow().popupEnabled = true;
        if (MapCamera* cam = findMapCamera(g)) cam->scrolling = false;
    }
    // The view goes first, since the live grounds are worked out from the camera's position.
    placeAvatarAndView();
    refreshLiveGrounds();
}

void MenuLevelSelections::placeAvatarAndView() {
    Game& g = game();
    const int opened = g.gameData().GetOpendedLevel();
    // Level 45 gives 44 / 20 + 1 = 3. The clamp keeps an opened level past the last ground on that
    // ground, and the inner max keeps the upper limit from falling below 1, which std::clamp does
    // not allow.
    const int index = std::clamp((opened - 1) / kLevelsPerGround + 1, 1, std::max(1, groundCount()));
    GameObject* home = ground(index);
    GameObject* flag = home ? home->find("Flag") : nullptr;
    if (!flag) return;
    const Vec3 at = flag->position();
    if (GameObject* person = gameObject().find("Person")) {
        const Vec3 p{at.x, at.y + 2, person->position().z};
        person->setPosition(p);
        g.tweens.moveTo(*person, {p.x, p.y + 0.2f, p.z}, 1).loops(-1, LoopType::PingPong);
    }
    MapCamera* cam = findMapCamera(g);
    if (!cam) return;
    cam->cameraOnTarget = at.x - 2;
    if (index == 1) cam->setPosition({3.916663f, 0});
    else cam->setPosition({at.x - 2, cam->position().y});
    cam->Clamp();
}

bool MenuLevelSelections::groundLive(int index) const {
    return index >= 1 && index < static_cast<int>(live_.size()) && live_[static_cast<std::size_t>(index)];
}

void MenuLevelSelections::refreshLiveGrounds() {
    Game& g = game();
    GameObject* first = ground(1);
    if (!first) return;
    const float width = first->sprite ? first->sprite->size.x : 12;
    // The reckoning rests on ground 1 alone: grounds are taken to be equally wide and laid side by
    // side from its left edge.
    const float left = first->position().x - width / 2;
    const float viewHalf = g.camera.orthographicSize * Camera::aspect();
    const float x = g.camera.position.x;
    // Grounds that touch the view or lie within a screen of it, so a fling never shows a gap.
    const int from = static_cast<int>(std::floor((x - 3 * viewHalf - left) / width)) + 1;
    // With width 12, left -6, half-view 3 and x 0, from is floor(-3 / 12) + 1 = 0 and to is
    // floor(15 / 12) + 1 = 2, so grounds 1 and 2 are kept.
    const int to = static_cast<int>(std::floor((x + 3 * viewHalf - left) / width)) + 1;
    for (int i = 1; i <= groundCount(); ++i) {
        // The ground shown in the panel counts as kept, because its slots are empty only on loan;
        // dropping it would let a later pass fill them with a second set.
        const bool keep = (i >= from && i <= to) || (panelOpen() && i == ground_index);
        if (keep && !groundLive(i)) makeButtons(i);
        else if (!keep && groundLive(i)) dropButtons(i);
    }
}

void MenuLevelSelections::makeButtons(int index) {
    Game& g = game();
    for (int k = 1; k <= kLevelsPerGround; ++k) {
        const int level = (index - 1) * kLevelsPerGround + k;
        GameObject* place = slot(level);
        // An occupied place is skipped, so a repeated call makes no duplicates.
        if (!place || place->childCount() > 0) continue;
        GameObject* button = g.instantiate(kLevelButton, place);
        if (!button) return;
        // The name has to be set before setUp, which reads the level number from it.
        button->setName(std::to_string(level));
        button->localPosition = {0, 0, 0};
        buttonScale = button->localScale.x;
        button->add<UILevel>().setUp();
    }
    live_[static_cast<std::size_t>(index)] = true;
}

void MenuLevelSelections::dropButtons(int index) {
    Game& g = game();
    for (int k = 1; k <= kLevelsPerGround; ++k)
        if (GameObject* place = slot((index - 1) * kLevelsPerGround + k))
            while (place->childCount() > 0) g.world.destroy(*place->child(0));
    live_[static_cast<std::size_t>(index)] = false;
}

int MenuLevelSelections::liveButtonCount() const {
    int n = 0;
    for (int i = 1; i <= groundCount(); ++i)
        for (int k = 1; k <= kLevelsPerGround; ++k)
            if (GameObject* place = slot((i - 1) * kLevelsPerGround + k)) n += static_cast<int>(place->childCount());
    // Buttons in the panel have left their slots, so they are added here and none is counted
    // twice.
    return n + static_cast<int>(temp_levelsArray.size());
}

void MenuLevelSelections::update() {
    if (panelOpen()) {
        // The panel stays in front of the view.
        if (GameObject* root = panel->parent()) root->setPosition({game().camera.position.x, game().camera.position.y, 0});
        return;
    }
    refreshLiveGrounds();
}

bool MenuLevelSelections::panelOpen() const {
    GameObject* p = panel.get();
    return p && p->activeInHierarchy();
}

bool MenuLevelSelections::welcomeShown() const {
    GameObject* hint = WelComeTutorial.get();
    return hint && hint->activeSelf();
}

// Leaves the camera alone: the caller decides whether scrolling comes back. levelsAssign keeps it
// off for the panel, UILevel::LevelClick turns it on.
void MenuLevelSelections::dismissWelcome() {
    Game& g = game();
    if (GameObject* hint = WelComeTutorial.get()) hint->setActive(false);
    if (GameObject* a = arrow.get()) a->setActive(false);
    g.settings().setInt(keys::Welcome, 1);
}

void MenuLevelSelections::levelsAssign(std::string_view groundText) {
    Game& g = game();
    const int index = toInt(groundText);
    if (index < 1 || index > groundCount() || !panel) return;
    dismissWelcome();
    g.sceneFlow().popupEnabled = true;
    MapCamera* cam = findMapCamera(g);
    if (cam) cam->parallax = false;
    ground_index = index;
    // The panel can only borrow buttons that exist, so a ground that is not live is filled first.
    if (!groundLive(index)) makeButtons(index);
    GameObject* root = panel->parent();
    root->setActive(true);
    root->setPosition({g.camera.position.x, g.camera.position.y, 0});
    if (GameObject* title = panel->find("Title/Text"); title && title->text)
        title->text->text = "Levels " + std::to_string((index - 1) * kLevelsPerGround + 1) + " - " +
                            std::to_string(index * kLevelsPerGround);
    temp_levelsArray.clear();
    GameObject* levels = ground(index)->find("Levels");
    std::vector<GameObject*> buttons;
    for (std::size_t i = 0; levels && i < levels->childCount(); ++i)
        if (GameObject* place = levels->child(i); place && place->childCount() > 0) buttons.push_back(place->child(0));
    int k = 0;
    for (GameObject* button : buttons) {
        GameObject* cell = panel->find("Grid/Cell " + std::to_string(++k));
        button->setParent(cell ? cell : panel.get());
        button->localPosition = {0, 0, 0};
        button->localScale = {buttonScale * kPanelScale, buttonScale * kPanelScale, 1};
        // This shift needs the equal and opposite one in RemoveLevels, or a button's draw order
        // would climb by 100 with each opening.
        shiftOrder(*button, kPanelOrder);
        temp_levelsArray.emplace_back(button);
    }
    if (cam) cam->scrolling = false;
}

void MenuLevelSelections::RemoveLevels() {
    Game& g = game();
    g.sceneFlow().popupEnabled = false;
    g.audioManager().ButtonClickAudio();
    if (MapCamera* cam = findMapCamera(g)) {
        cam->scrolling = true;
        cam->parallax = true;
    }
    for (const ObjectRef& ref : temp_levelsArray) {
        GameObject* button = ref.get();
        if (!button) continue;
        // The button's name leads back to its slot. Position and scale are reset after the move
        // because both are relative to the parent.
        if (GameObject* place = slot(toInt(button->name()))) button->setParent(place);
        button->localPosition = {0, 0, 0};
        button->localScale = {buttonScale, buttonScale, 1};
        shiftOrder(*button, -kPanelOrder);
    }
    temp_levelsArray.clear();
    if (GameObject* p = panel.get()) p->parent()->setActive(false);
    if (GameObject* grounds = Grounds.get()) grounds->localScale = {1, 1, 1};
}

Vec3 MenuLevelSelections::currentLevelLocalPosition() const {
    // This is the slot's position within "Levels", so it holds whether or not the button has been
    // made.
    GameObject* place = slot(game().gameData().GetOpendedLevel());
    return place ? place->localPosition : Vec3{};
}

Vec3 MenuLevelSelections::levelWorldPosition(int level) const {
    if (level < 1 || level > game().configure().maxLevel) return {};
    GameObject* place = slot(level);
    return place ? place->position() : Vec3{};
}

bool MenuLevelSelections::onAction(std::string_view action, GameObject& source) {
    if (action == "levelsAssign") {
        // The flag's ground is named "Ground <n>".
        const GameObject* g = source.parent();
        // "Ground " is seven characters, so "Ground 12" passes on "12". A flag under any other
        // parent does nothing, yet the action still counts as handled.
        if (g && g->name().rfind("Ground ", 0) == 0) levelsAssign(std::string_view(g->name()).substr(7));
        return true;
    }
    if (action == "RemoveLevels") {
        RemoveLevels();
        return true;
    }
    return false;
}

}  // namespace cc
