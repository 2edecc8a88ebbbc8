/*
 * Drives one tutorial overlay: a dim mask with an optional hole over the taught cells, a moving
 * hand or arrow, and the Next and Skip buttons. On start it works out the hole from the level's
 * grid, sets the hand moving and lays the mask strips around the hole. While shown, it flags
 * presses that land on its own parts in Configure. The buttons act through the Help controller
 * found among its parents.
 */
#include "map/HelpPopup.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "board/LevelLoader.h"
#include "map/Help.h"
#include "presentation/audio/AudioManager.h"
#include "progress/Configure.h"

namespace cc {

namespace {
// Side of a board cell in world units; the 0.48 in the geometry below is half of it.
constexpr float kCell = 0.96f;
bool in(int level, std::initializer_list<int> levels) {
    for (int l : levels)
        if (l == level) return true;
    return false;
}
// Steps are in cells with y going up. An unknown or empty direction gives no step, so the hole
// then covers a single cell.
Vec2 directionStep(std::string_view d) {
    if (d == "TOP") return {0, 1};
    if (d == "BOTTOM") return {0, -1};
    if (d == "LEFT") return {-1, 0};
    if (d == "RIGHT") return {1, 0};
    return {0, 0};
}
}  // namespace

bool HelpPopup::taughtCellsRect(Vec2& centre, Vec2& size) const {
    const LevelLoader& level = game().levelLoader();
    if (cell < 0 || level.column <= 0 || level.row <= 0) return false;
    const int i = cell / level.column, j = cell % level.column;
    // Board geometry: cell (0, 0) at (-0.48 (columns - 1), 0.48 (rows - 1) - 1.5), rows going down.
    const float x = -0.48f * static_cast<float>(level.column - 1) + kCell * static_cast<float>(j);
    const float y = 0.48f * static_cast<float>(level.row - 1) - 1.5f - kCell * static_cast<float>(i);
    const Vec2 step = directionStep(direction);
    const Camera& cam = game().camera;
    const Vec2 a = cam.worldToCanvas({x, y, 0});
    const Vec2 b = cam.worldToCanvas({x + step.x * kCell, y + step.y * kCell, 0});
    const float px = kCell * cam.pixelsPerUnit();
    centre = {(a.x + b.x) / 2, (a.y + b.y) / 2};
    // The distance between the two cell centres plus one cell, so a sideways swap gives a hole two
    // cells wide and one high.
    size = {std::abs(a.x - b.x) + px, std::abs(a.y - b.y) + px};
    return true;
}

void HelpPopup::start() {
    Game& g = game();
    GameObject& self = gameObject();
    if (!arrow) arrow = self.find("Arrow") ? self.find("Arrow") : self.find("Hand");
    Vec2 centre, size;
    if (taughtCellsRect(centre, size)) {
        holeCentre = centre;
        holeSize = size;
        hasHole = true;
        // The hand starts on the taught piece and slides to its neighbour, as the finger should.
        if (GameObject* hand = arrow.get()) {
            const Vec2 step = directionStep(direction);
            const float px = kCell * g.camera.pixelsPerUnit();
            // The centre lies midway between the two cells, so half a step back is the taught one.
            // For RIGHT with px 96 and centre x 200, the hand goes from 152 to 248.
            const Vec2 from{centre.x - step.x * px / 2, centre.y - step.y * px / 2};
            hand->localPosition = {from.x, from.y, 0};  // the hand's pivot is its fingertip
            g.tweens.moveTo(*hand, {from.x + step.x * px, from.y + step.y * px, 0}, 1.0)
                .local()
                .ease(Ease::InOutSine)
                .loops(-1, LoopType::Restart);
            // Clearing the reference keeps the general arrow motion below from starting a second
            // tween on the same hand.
            arrow = {};
        }
    }
    layOutMask();
    if (GameObject* a = arrow.get(); a && in(g.levelLoader().level, {1, 2, 3, 4, 5, 7, 10, 12, 15, 18, 20, 23, 25, 150})) {
        // One unit down: a board unit on the screen's canvas, a world unit on the map.
        const float unit = a->space() == Space::Canvas ? g.camera.pixelsPerUnit() : 1.0f;
        const Vec3 p = a->localPosition;
        g.tweens.moveTo(*a, {p.x, p.y - unit, p.z}, 1.5).local().loops(-1, LoopType::Restart);
    }
}

void HelpPopup::layOutMask() {
    GameObject* mask = gameObject().find("Mask");
    if (!mask) return;
    const float W = Camera::canvasWidth, H = Camera::canvasHeight;
    GameObject* top = mask->find("Top");
    GameObject* bottom = mask->find("Bottom");
    GameObject* left = mask->find("Left");
    GameObject* right = mask->find("Right");
    // Strips without area are switched off, which is also how the 0, 0, 0, 0 calls below hide a
    // strip. The clamp keeps sizes from going negative when the hole reaches past the canvas edge.
    auto place = [](GameObject* o, float x0, float y0, float x1, float y1) {
        if (!o || !o->sprite) return;
        o->localPosition = {(x0 + x1) / 2, (y0 + y1) / 2, 0};
        o->sprite->size = {std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
        o->setActive(x1 > x0 && y1 > y0);
    };
    if (!hasHole) {
        // No place to touch: one dim over everything.
        place(top, -W / 2, -H / 2, W / 2, H / 2);
        place(bottom, 0, 0, 0, 0);
        place(left, 0, 0, 0, 0);
        place(right, 0, 0, 0, 0);
        return;
    }
    // Edges on whole pixels, so the four strips meet without a seam.
    const float hx0 = std::round(holeCentre.x - holeSize.x / 2), hx1 = std::round(holeCentre.x + holeSize.x / 2);
    const float hy0 = std::round(holeCentre.y - holeSize.y / 2), hy1 = std::round(holeCentre.y + holeSize.y / 2);
    // Top and bottom take the full width, left and right only the hole's height, so no strips
    // overlap and dim twice. A hole at (100, 50) sized 192 by 96 spans x 4 to 196 and y 2 to 98;
    // the left strip ends at 4 and the right one begins at 196.
    place(top, -W / 2, hy1, W / 2, H / 2);
    place(bottom, -W / 2, -H / 2, W / 2, hy0);
    place(left, -W / 2, hy0, hx0, hy1);
    place(right, hx1, hy0, W / 2, hy1);
}

// Walks up from the hit object, so any part inside the overlay counts; a null hit gives false.
bool HelpPopup::ownsTouchTarget(GameObject* hit) const {
    for (GameObject* o = hit; o; o = o->parent()) {
        if (o == &gameObject()) return true;
    }
    return false;
}

void HelpPopup::update() {
    Game& g = game();
    // A press through the hole hits no part of the overlay and leaves the flag as it was. Release
    // is tested second, so a press and release in one frame end with the flag off.
    if (g.input.pressed() && ownsTouchTarget(g.hitTest(g.input.position()))) g.configure().touchIsSwallowed = true;
    if (g.input.released()) g.configure().touchIsSwallowed = false;
}

bool HelpPopup::onAction(std::string_view action, GameObject&) {
    Game& g = game();
    Help* help = gameObject().getInParent<Help>();
    if (action == "Mask") return true;
    if (action != "Next" && action != "Skip") return false;
    g.audioManager().ButtonClickAudio();
    if (!help) return true;
    if (action == "Skip") {
        // The step is reset first because SelfDisactive calls the board's Hint and does not touch
        // the step itself.
        help->setStep(0);
        help->SelfDisactive();
        return true;
    }
    const int level = g.levelLoader().level;
    const char* next = nullptr;
    const char* name = nullptr;
    if (level == 1 && help->step() == 1) next = "Level1Step2", name = "Level 1 Step 2";
    else if (level == 200 && help->step() == 1) next = "Level13Step2", name = "Level 13 Step 2";
    if (!next) return true;
    // The new overlay is made under the Help controller, not under this one, so switching this one
    // off leaves it visible.
    if (help->createOverlay(next, name)) help->setStep(2);
    gameObject().setActive(false);
    return true;
}

}  // namespace cc
