// Objects: lookup by path and by child name, destruction, slot reuse, activity, transforms.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/ActionCatcher.h"
#include "support/TestEngine.h"

namespace cc {
namespace {

using Runner = test::TestEngine;

TEST(WorldTest, FindsByPathFromARootAndByChildName) {
    Runner tg;
    GameObject& canvas = tg->world.create("Canvas");
    GameObject& popups = tg->world.create("PopUps", &canvas);
    GameObject& win = tg->world.create("WinPopup(Clone)", &popups);
    GameObject& icon = tg->world.create("Icon", &win);
    tg->world.create("Canvas");  // a second root of the same name without that path

    EXPECT_EQ(tg->world.find("Canvas/PopUps/WinPopup(Clone)"), &win);
    EXPECT_EQ(tg->world.find("/Canvas/PopUps/WinPopup(Clone)/Icon"), &icon);
    EXPECT_EQ(tg->world.find("PopUps/WinPopup(Clone)"), &win);  // from anywhere
    EXPECT_EQ(tg->world.find("Canvas/PopUps/LosePopup(Clone)"), nullptr);
    EXPECT_EQ(win.find("Icon"), &icon);
    EXPECT_EQ(canvas.findInChildren("Icon"), &icon);
    EXPECT_EQ(tg->world.findAnywhere("Icon"), &icon);
    EXPECT_EQ(icon.path(), "Canvas/PopUps/WinPopup(Clone)/Icon");

    win.setActive(false);  // inactive objects are still found; callers check activity
    EXPECT_EQ(tg->world.find("Canvas/PopUps/WinPopup(Clone)/Icon"), &icon);
    EXPECT_FALSE(icon.activeInHierarchy());
    EXPECT_TRUE(icon.activeSelf());
}

TEST(WorldTest, DestroyedObjectsVanishAtOnceAndTheirSlotsAreReusedSafely) {
    Runner tg;
    GameObject& board = tg->world.create("Board");
    GameObject& piece = tg->world.create("Piece", &board);
    const ObjectRef ref(&piece);
    const ObjectId oldId = piece.id();
    tg->world.destroy(board);
    EXPECT_FALSE(ref);
    EXPECT_EQ(tg->world.find("Board/Piece"), nullptr);
    EXPECT_EQ(tg->world.objectCount(), 0u);
    tg->world.sweep();
    GameObject& reused = tg->world.create("Other");
    EXPECT_FALSE(tg->world.alive(oldId));  // an old id never finds the slot's new object
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ObjectRef(&reused));
}

// Everything a caller can read of an object, for comparing a reused slot's object with a fresh
// one. Touch counts are as of the last settleTouchTargets.
std::string describe(const GameObject& o) {
    std::ostringstream s;
    s << o.path() << " active " << o.activeSelf() << o.activeInHierarchy() << " children " << o.childCount()
      << " components " << o.components().size() << " parts " << bool(o.sprite) << bool(o.text) << bool(o.button)
      << bool(o.collider) << bool(o.mask) << bool(o.particles) << " at " << o.localPosition.x << ','
      << o.localPosition.y << ',' << o.localPosition.z << " turned " << o.localRotation << " scaled "
      << o.localScale.x << ',' << o.localScale.y << ',' << o.localScale.z << " drawn " << o.sortingLayer << ','
      << o.sortingOrder << " space " << int(o.space()) << " touch " << o.touchTargetsBelow() << '/' << o.buttonsBelow();
    return s.str();
}

struct Counted : Component {
    int* freed;
    int* destroyed;
    Counted(int* f, int* d) : freed(f), destroyed(d) {}
    ~Counted() override { ++*freed; }
    void onDestroy() override { ++*destroyed; }
};

Task waitLong() { co_await Seconds(100); }

// A slot keeps nothing of its last object: a piece made where a fully dressed root was (parts,
// children, a component, a task, touch targets; inactive, persistent, on the canvas, moved and
// drawn elsewhere) reads exactly as one made in a fresh world, and acts as one: its touch parts
// count again, it goes with its scene, and its end loses no task owner.
TEST(WorldTest, AReusedSlotReadsExactlyLikeAFreshObject) {
    Runner fresh;
    const std::string expected = describe(fresh->world.create("Piece"));

    Runner tg;
    World& w = tg->world;
    GameObject& old = w.create("Popup(Clone)");
    int freed = 0, destroyed = 0;
    old.add<Counted>(&freed, &destroyed);
    tg->tasks.start(old.id(), "wait", waitLong());
    old.addSprite().raycastTarget = true;
    old.addText().text = "Sweet!";
    old.addButton().action = "Close";
    old.addCollider();
    old.mask = std::make_unique<Mask>();
    old.particles = std::make_unique<ParticleEmitter>();
    old.localPosition = {1, 2, 3};
    old.localRotation = 30;
    old.localScale = {2, 2, 1};
    old.sortingLayer = 4;
    old.sortingOrder = 7;
    old.setSpace(Space::Canvas);
    w.setPersistent(old);
    w.create("Icon", &old).addCollider();
    w.create("Label", &old);
    old.setActive(false);
    w.settleTouchTargets();
    ASSERT_EQ(old.touchTargetsBelow(), 2u);
    const ObjectId oldId = old.id();
    w.destroy(old);
    tg.runFrames(1);
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(destroyed, 1);

    const std::uint64_t lost = w.taskOwnersLost();
    GameObject& piece = w.create("Piece");
    EXPECT_EQ(piece.id().index, oldId.index);  // the slot freed last is taken first
    EXPECT_EQ(piece.id().generation, oldId.generation + 1);
    w.settleTouchTargets();
    EXPECT_EQ(describe(piece), expected);
    EXPECT_EQ(w.roots(), std::vector<ObjectId>{piece.id()});
    EXPECT_FALSE(w.hasButtons());

    piece.addCollider();
    w.settleTouchTargets();
    EXPECT_EQ(piece.touchTargetsBelow(), 1u);
    EXPECT_EQ(tg->hitTest({0, 0}), &piece);
    w.destroyScene();
    EXPECT_FALSE(w.alive(piece.id()));
    EXPECT_EQ(w.taskOwnersLost(), lost);
}

// Objects stay where they were made while the world grows over many blocks of them, freed slots
// are taken before new ones, and the world's end frees every object's components once, without
// onDestroy (the engine is going away).
TEST(WorldTest, ObjectsKeepTheirPlacesAcrossBlocksAndAreAllFreedAtTheEnd) {
    int freed = 0, destroyed = 0;
    {
        Runner tg;
        World& w = tg->world;
        std::vector<std::pair<ObjectId, GameObject*>> made;
        GameObject* parent = nullptr;
        for (int k = 0; k < 300; ++k) {
            GameObject& o = w.create("o" + std::to_string(k), k % 10 == 0 ? nullptr : parent);
            if (k % 10 == 0) parent = &o;
            o.add<Counted>(&freed, &destroyed);
            made.emplace_back(o.id(), &o);
        }
        std::set<std::uint32_t> freedSlots;
        for (std::size_t k = 1; k < made.size(); k += 3) {
            if (k % 10 == 0) continue;  // the roots stay, so each destroy takes one object
            freedSlots.insert(made[k].first.index);
            w.destroy(made[k].first);
        }
        tg.runFrames(1);
        EXPECT_EQ(destroyed, static_cast<int>(freedSlots.size()));
        EXPECT_EQ(freed, static_cast<int>(freedSlots.size()));
        for (std::size_t k = 0; k < made.size(); ++k) {
            if (freedSlots.count(made[k].first.index)) continue;
            ASSERT_EQ(w.get(made[k].first), made[k].second) << k;
            ASSERT_EQ(made[k].second->name(), "o" + std::to_string(k));
        }
        std::set<std::uint32_t> taken;
        for (std::size_t k = 0; k < freedSlots.size(); ++k) {
            GameObject& o = w.create("again", made[0].second);
            o.add<Counted>(&freed, &destroyed);
            taken.insert(o.id().index);
        }
        EXPECT_EQ(taken, freedSlots);
        EXPECT_EQ(w.create("new").id().index, 300u);
        EXPECT_EQ(w.objectCount(), 301u);
        destroyed = freed = 0;
    }
    EXPECT_EQ(freed, 300);
    EXPECT_EQ(destroyed, 0);
}

struct Lifecycle : Component {
    std::vector<std::string>* log;
    explicit Lifecycle(std::vector<std::string>* l) : Component(kUpdate), log(l) {}
    void start() override { log->push_back("start"); }
    void update() override { log->push_back("update"); }
    void onEnable() override { log->push_back("enable"); }
    void onDisable() override { log->push_back("disable"); }
    void onDestroy() override { log->push_back("destroy"); }
};

TEST(WorldTest, ComponentStepsFollowActivityAndDestruction) {
    Runner tg;
    std::vector<std::string> log;
    GameObject& parent = tg->world.create("Parent");
    GameObject& child = tg->world.create("Child", &parent);
    child.add<Lifecycle>(&log);
    tg.runFrames(1);
    parent.setActive(false);
    tg.runFrames(1);  // no update while inactive
    parent.setActive(true);
    tg.runFrames(1);
    tg->world.destroy(parent);
    tg.runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"enable", "start", "update", "disable", "enable",
                                             "update", "destroy"}));
}

TEST(WorldTest, TransformsComposeThroughTheTree) {
    Runner tg;
    GameObject& board = tg->world.create("Board");
    board.localPosition = {0, -1.5f, 0};
    board.localScale = {2, 2, 1};
    GameObject& cell = tg->world.create("Cell", &board);
    cell.localPosition = {0.48f, 0.48f, 0};
    EXPECT_NEAR(cell.position().x, 0.96f, 1e-6);
    EXPECT_NEAR(cell.position().y, -0.54f, 1e-6);
    cell.setPosition({0, 0, 0});
    EXPECT_NEAR(cell.localPosition.y, 0.75f, 1e-6);
    board.localRotation = 90;
    EXPECT_NEAR(cell.position().x, -1.5f, 1e-5);
    EXPECT_NEAR(cell.position().y, -1.5f, 1e-5);
    // Reparenting keeps the world position when asked.
    GameObject& other = tg->world.create("Other");
    other.localPosition = {3, 3, 0};
    const Vec3 before = cell.position();
    cell.setParent(&other, true);
    EXPECT_NEAR(cell.position().x, before.x, 1e-5);
    EXPECT_NEAR(cell.position().y, before.y, 1e-5);
    EXPECT_EQ(board.childCount(), 0u);
}

TEST(WorldTest, ButtonsRunTheirActionOnTheNearestHandler) {
    Runner tg;
    GameObject& canvas = tg->world.create("Canvas");
    canvas.setSpace(Space::Canvas);
    GameObject& popup = tg->world.create("Popup", &canvas);
    test::ActionCatcher& h = popup.add<test::ActionCatcher>();
    GameObject& close = tg->world.create("Close", &popup);
    close.localPosition = {100, 100, 0};
    close.addButton().action = "Close";
    close.button->size = {80, 80};
    tg->input.pointerDown({110, 90});
    tg->input.pointerUp({110, 90});
    tg.runFrames(2);
    EXPECT_EQ(h.got, "Close");
    // Released elsewhere: no click.
    h.got.clear();
    tg->input.pointerDown({110, 90});
    tg->input.pointerUp({300, 300});
    tg.runFrames(2);
    EXPECT_TRUE(h.got.empty());
}

TEST(WorldTest, HitTestFindsCanvasTargetsBeforeTheWorld) {
    Runner tg;
    GameObject& piece = tg->world.create("Piece");
    piece.addCollider().size = {0.96f, 0.96f};
    piece.localPosition = {1, 0, 0};  // 120 canvas px right of centre at the default zoom
    EXPECT_EQ(tg->hitTest({120, 0}), &piece);
    EXPECT_EQ(tg->hitTest({180, 0}), nullptr);
    GameObject& canvas = tg->world.create("Canvas");
    canvas.setSpace(Space::Canvas);
    GameObject& dim = tg->world.create("PopupBackground", &canvas);
    Sprite& s = dim.addSprite();
    s.size = {1080, 1920};
    s.raycastTarget = true;
    EXPECT_EQ(tg->hitTest({120, 0}), &dim);
}

// A piece growing in from scale 0 is flat for a moment: it covers no area, so a press anywhere
// else finds what is really under the finger (a flat placement cannot be turned back into a
// point of the piece).
TEST(WorldTest, AnObjectScaledToNothingCatchesNoPress) {
    Runner tg;
    GameObject& under = tg->world.create("Under");
    under.addCollider().size = {0.96f, 0.96f};
    under.localPosition = {1, 0, 0};
    GameObject& flat = tg->world.create("Growing");
    flat.addCollider().size = {0.96f, 0.96f};
    flat.localPosition = {-3, 2, 0};
    flat.sortingOrder = 5;  // drawn over `under`
    for (Vec3 scale : {Vec3{0, 0, 1}, Vec3{0, 1, 1}, Vec3{1, 0, 1}}) {
        flat.localScale = scale;
        EXPECT_EQ(tg->hitTest({120, 0}), &under);
        EXPECT_EQ(tg->hitTest({-360, 240}), nullptr);
        EXPECT_EQ(tg->hitTest({500, -700}), nullptr);
    }
    flat.localScale = {1, 1, 1};
    EXPECT_EQ(tg->hitTest({-360, 240}), &flat);
}

// Activity in the hierarchy, as it is defined: the object and every live parent up to its root
// active, and the object alive. The world keeps it up to date instead of walking; after each of a
// few hundred random changes of flags, parents (a parent already gone among them), creations and
// destructions, every object must give the walk's answer, and onEnable/onDisable must see the
// new state everywhere in the tree they run in.
bool walkedActivity(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (!p->activeSelf()) return false;
    return o.world().alive(o.id());
}

struct EnableProbe : Component {
    std::vector<ObjectId>* all;
    int* mismatches;
    EnableProbe(std::vector<ObjectId>* a, int* m) : all(a), mismatches(m) {}
    void check() {
        for (ObjectId id : *all)
            if (const GameObject* o = engine().world.get(id); o && o->activeInHierarchy() != walkedActivity(*o))
                ++*mismatches;
    }
    void onEnable() override { check(); }
    void onDisable() override { check(); }
};

// Also asked after each change: an id finds its object exactly until that object (or a parent) is
// destroyed, whatever reuse of slots came since, and a parent found is alive and holds the object.
void markSubtree(const World& w, ObjectId id, std::set<ObjectId, bool (*)(ObjectId, ObjectId)>& gone) {
    if (const GameObject* o = w.get(id)) {
        gone.insert(id);
        for (ObjectId c : o->childIds()) markSubtree(w, c, gone);
    }
}

TEST(WorldTest, ActivityInTheHierarchyFollowsEveryChangeOfFlagsAndParents) {
    Runner tg(3);
    World& w = tg->world;
    std::vector<ObjectId> all;
    std::set<ObjectId, bool (*)(ObjectId, ObjectId)> gone(
        [](ObjectId a, ObjectId b) { return std::pair(a.index, a.generation) < std::pair(b.index, b.generation); });
    int mismatches = 0;
    for (int i = 0; i < 12; ++i) all.push_back(w.create("o" + std::to_string(i)).id());
    for (int step = 0; step < 600; ++step) {
        std::vector<GameObject*> live;
        for (ObjectId id : all)
            if (GameObject* o = w.get(id)) live.push_back(o);
        ASSERT_FALSE(live.empty());
        GameObject& a = *live[static_cast<std::size_t>(tg->random.range(0, int(live.size())))];
        GameObject& b = *live[static_cast<std::size_t>(tg->random.range(0, int(live.size())))];
        switch (tg->random.range(0, 8)) {
            case 0:
            case 1:
            case 2: a.setActive(!a.activeSelf()); break;
            case 3: a.setParent(&b); break;  // refused when it would make a cycle
            case 4: a.setParent(nullptr); break;
            case 5: {
                GameObject& made = w.create("made", &a);
                if (tg->random.range(0, 2) == 0) made.add<EnableProbe>(&all, &mismatches);
                all.push_back(made.id());
                break;
            }
            case 6:
                if (live.size() > 6) {
                    markSubtree(w, a.id(), gone);
                    w.destroy(a);
                }
                break;
            case 7: {
                // Under an object destroyed but not yet freed: a parent that counts as none.
                GameObject& doomed = w.create("doomed");
                all.push_back(doomed.id());
                gone.insert(doomed.id());
                w.destroy(doomed);
                a.setParent(&doomed);
                break;
            }
        }
        for (ObjectId id : all) {
            ASSERT_EQ(w.alive(id), !gone.count(id)) << "step " << step << ", slot " << id.index;
            if (const GameObject* o = w.get(id)) {
                ASSERT_EQ(o->activeInHierarchy(), walkedActivity(*o)) << "step " << step << ", " << o->path();
                if (const GameObject* p = o->parent()) {
                    ASSERT_TRUE(w.alive(p->id())) << "step " << step;
                    ASSERT_EQ(std::count(p->childIds().begin(), p->childIds().end(), id), 1) << "step " << step;
                }
            }
        }
        if (step % 50 == 49) tg.runFrames(1);  // frees the destroyed, whose slots are then reused
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace cc
