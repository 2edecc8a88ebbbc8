// The hit test passes by subtrees that hold no touch target. Its answer must be the full walk's
// after every kind of change to the scene between presses (parts added and dropped, flags
// flipped, objects hidden, re-parented, re-ordered and destroyed), and the counts it uses must
// equal a recount from scratch.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/ActionCatcher.h"
#include "support/TestEngine.h"

namespace cc {
namespace {

using Runner = test::TestEngine;

// The count of touch targets below `o` worked out afresh, as the hit test's skip assumes it.
std::uint32_t recount(const World& world, const GameObject& o) {
    std::uint32_t n = o.mayCatchTouch() ? 1 : 0;
    for (ObjectId id : o.childIds())
        if (const GameObject* c = world.get(id)) n += recount(world, *c);
    return n;
}

void expectCountsExact(const World& world, const GameObject& o, const std::string& step) {
    EXPECT_EQ(o.touchTargetsBelow(), recount(world, o)) << step << ": " << o.path();
    for (ObjectId id : o.childIds())
        if (const GameObject* c = world.get(id)) expectCountsExact(world, *c, step);
}

// A play scene in small: a world board of cells (floors without targets, pieces with colliders)
// and a canvas with a panel, a button and a picture that does not catch touches yet.
struct Scene {
    GameObject *board, *floors, *pieces, *canvas, *panel, *button, *picture;
    std::vector<GameObject*> cells;

    explicit Scene(World& w) {
        board = &w.create("Board");
        floors = &w.create("Floors", board);
        pieces = &w.create("Pieces", board);
        for (int k = 0; k < 9; ++k) {
            const Vec3 at{static_cast<float>(k % 3 - 1), static_cast<float>(k / 3 - 1), 0};
            GameObject& cell = w.create("Cell" + std::to_string(k), floors);
            cell.localPosition = at;
            w.create("Tile", &cell).addSprite();
            w.create("Border", &cell).addSprite();
            cells.push_back(&cell);
            GameObject& piece = w.create("Piece" + std::to_string(k), pieces);
            piece.localPosition = at;
            piece.addSprite();
            piece.addCollider().size = {0.9f, 0.9f};
        }
        canvas = &w.create("Canvas");
        canvas->setSpace(Space::Canvas);
        panel = &w.create("Panel", canvas);
        panel->addSprite().size = {400, 200};
        panel->localPosition = {0, 600, 0};
        button = &w.create("Play", panel);
        button->addSprite().size = {200, 100};
        button->addButton().action = "Play";
        picture = &w.create("Picture", canvas);
        picture->addSprite().size = {300, 300};
    }
};

// Canvas points over the pieces, between them, over the panel and off everything.
std::vector<Vec2> probePoints() {
    std::vector<Vec2> points;
    for (int y = -240; y <= 720; y += 30)
        for (int x = -240; x <= 240; x += 30) points.push_back({static_cast<float>(x), static_cast<float>(y)});
    return points;
}

TEST(HitTestSkipTest, GivesTheFullWalksAnswerAfterEveryKindOfChange) {
    Runner tg;
    World& w = tg->world;
    Scene s(w);
    GameObject* spare = nullptr;
    Sprite* held = nullptr;
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"as built", [] {}},
        {"a floor gets a collider", [&] { s.cells[4]->addCollider(); }},
        {"a floor's tile catches touches", [&] { s.cells[0]->child(0)->sprite->raycastTarget = true; }},
        {"a picture is copied over one that catches",
         [&] { *s.cells[0]->child(0)->sprite = *s.cells[1]->child(0)->sprite; }},
        {"a border's picture is taken by reference", [&] { held = s.cells[6]->child(1)->sprite.get(); }},
        {"and made to catch through it later", [&] { held->raycastTarget = true; }},
        {"the canvas picture catches", [&] { s.picture->sprite->raycastTarget = true; }},
        {"the picture is replaced by a fresh one", [&] { s.picture->sprite = std::make_unique<Sprite>(); }},
        {"a new picture that catches", [&] {
             auto p = std::make_unique<Sprite>();
             p->size = {300, 300};
             p->raycastTarget = true;
             s.picture->sprite = std::move(p);
         }},
        {"the picture's part is dropped", [&] { s.picture->sprite.reset(); }},
        {"a collider is dropped", [&] { s.cells[4]->collider.reset(); }},
        {"a piece is hidden", [&] { s.pieces->child(4)->setActive(false); }},
        {"all pieces are hidden", [&] { s.pieces->setActive(false); }},
        {"the pieces show again", [&] { s.pieces->setActive(true); }},
        {"a piece moves under a floor cell", [&] { s.pieces->child(3)->setParent(s.cells[3]); }},
        {"a floor cell moves to the canvas", [&] { s.cells[2]->setParent(s.canvas, true); }},
        {"it comes back as a root", [&] { s.cells[2]->setParent(nullptr); }},
        {"the pieces go before the floors", [&] { s.pieces->setSiblingIndex(0); }},
        {"a floor draws above the pieces", [&] { s.cells[5]->sortingOrder = 5; }},
        {"a target-less object gains a deep target", [&] {
             spare = &w.create("Spare", s.floors);
             GameObject& inner = w.create("Inner", spare);
             w.create("Deep", &inner).addCollider().size = {3, 3};
         }},
        {"the deep target's branch is destroyed", [&] { w.destroy(*spare->child(0)); }},
        {"the button is dropped", [&] { s.button->button.reset(); }},
        {"the panel catches touches", [&] { s.panel->sprite->raycastTarget = true; }},
        {"the panel is destroyed", [&] { w.destroy(*s.panel); }},
        {"the board is destroyed", [&] { w.destroy(*s.board); }},
    };
    const std::vector<Vec2> points = probePoints();
    for (const auto& [name, change] : steps) {
        change();
        tg.runFrames(1);  // destruction takes effect and slots may be reused
        int hits = 0;
        for (Vec2 p : points) {
            GameObject* full = tg->hitTestFullWalk(p);
            ASSERT_EQ(tg->hitTest(p), full) << name << " at " << p.x << "," << p.y;
            hits += full != nullptr;
        }
        for (ObjectId r : w.roots())
            if (const GameObject* o = w.get(r)) expectCountsExact(w, *o, name);
        if (name == "as built") {
            EXPECT_GT(hits, 0);  // the probes do reach targets
        }
    }
}

TEST(HitTestSkipTest, ReusedSlotsStartWithoutTargets) {
    Runner tg;
    World& w = tg->world;
    GameObject& root = w.create("Root");
    for (int round = 0; round < 3; ++round) {
        GameObject& piece = w.create("Piece", &root);
        piece.addCollider();
        piece.addSprite().raycastTarget = true;
        EXPECT_EQ(tg->hitTest({0, 0}), &piece);
        w.destroy(piece);
        EXPECT_EQ(tg->hitTest({0, 0}), nullptr);
        tg.runFrames(1);  // the slot is freed; the next round's object takes it
        GameObject& plain = w.create("Plain", &root);
        EXPECT_EQ(tg->hitTest({0, 0}), nullptr);
        EXPECT_EQ(root.touchTargetsBelow(), 0u);
        w.destroy(plain);
        tg.runFrames(1);
    }
}

// With no button in the scene, the press skips the button pass; a button made later is pressed.
TEST(HitTestSkipTest, AButtonAddedAfterPressesWithoutOneIsClicked) {
    Runner tg;
    GameObject& canvas = tg->world.create("Canvas");
    canvas.setSpace(Space::Canvas);
    auto& seen = canvas.add<test::ActionCatcher>();
    tg->input.pointerDown({0, 0});
    tg->input.pointerUp({0, 0});
    tg.runFrames(2);
    GameObject& b = tg->world.create("Close", &canvas);
    b.addSprite().size = {100, 100};
    b.addButton().action = "Close";
    tg->input.pointerDown({0, 0});
    tg->input.pointerUp({0, 0});
    tg.runFrames(2);
    EXPECT_EQ(seen.got, "Close");
}

}  // namespace
}  // namespace cc
