// Templates: parsing, instantiation and naming, includes, component factories, bad files.

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "support/TestEngine.h"
#include "support/TestGame.h"

namespace cc {
namespace {

using Runner = test::TestEngine;

// Root template for the first test, registered by store() under Prefabs/Popups/WinPopup. Between
// them its nodes cover a sprite, an animation, a component with parameters, text, a button, an
// include and an inactive child. The include path "Prefabs/Star" has to match the key kStar is
// stored under, or Star1 could not be built.
constexpr const char* kPopup = R"({
  "name": "WinPopup",
  "position": [0, 40],
  "sprite": {"image": "UI/panel", "size": [800, 1000], "color": "#ffeeddff", "raycast": true},
  "animations": {"Open": [{"tween": "scale", "from": [0, 0], "to": [1, 1], "duration": 0.3, "ease": "OutBack"}]},
  "components": [{"type": "Counter", "start": 3, "label": "Stars", "marks": [1, 2]}],
  "children": [
    {"name": "Title", "text": {"text": "Level 5", "size": 72, "align": "center", "outline": "#00000088"}},
    {"name": "Close", "position": [350, 450], "button": {"action": "Close", "size": [120, 120]}},
    {"include": "Prefabs/Star", "name": "Star1", "position": [-200, 200]},
    {"name": "Hidden", "active": false}
  ]
})";

// Its picture sits under the key "image" where kPopup uses "sprite", yet the test reads both
// through the object's sprite. A single scale number covers x and y only: 0.5 becomes {0.5, 0.5,
// 1}.
constexpr const char* kStar = R"({"name": "StarGold", "scale": 0.5,
  "image": {"image": "UI/star", "size": [100, 100], "fill": "radial", "fillAmount": 0.25}})";

// The defaults differ from the values in kPopup, so reading 3, "Stars" and {1, 2} later proves
// that the registered factory ran.
struct Counter : Component {
    int value = 0;
    std::string label;
    std::vector<double> marks;
};

// Each call builds a fresh store, so the broken templates one test adds are not seen by another.
// The templates are put in by hand, with no fixture files needed.
std::shared_ptr<ResourceStore> store() {
    auto s = std::make_shared<ResourceStore>("/nonexistent");
    s->put(ResourceKind::Template, "Prefabs/Popups/WinPopup", kPopup);
    s->put(ResourceKind::Template, "Prefabs/Star", kStar);
    return s;
}

TEST(TemplateTest, InstantiatesTheNamedTreeWithItsPartsAndComponents) {
    Runner tg(1, store());
    // Registered before instantiate(), since the template names its component only by the string
    // "Counter". The factory itself adds the component to the object it is handed and copies the
    // properties over.
    tg->componentTypes.add("Counter", [](GameObject& o, const Properties& p) {
        Counter& c = o.add<Counter>();
        c.value = p.integer("start");
        c.label = p.text("label");
        c.marks = p.numbers("marks");
    });
    GameObject& canvas = tg->world.create("Canvas");
    GameObject& popups = tg->world.create("PopUps", &canvas);
    // The last argument asks for the "(Clone)" suffix, which becomes part of the name and so of
    // the lookup path below.
    GameObject* popup = tg->instantiate("Prefabs/Popups/WinPopup", &popups, true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->name(), "WinPopup(Clone)");
    EXPECT_EQ(tg->world.find("Canvas/PopUps/WinPopup(Clone)"), popup);
    EXPECT_EQ(popup->localPosition, (Vec3{0, 40, 0}));
    ASSERT_TRUE(popup->sprite);
    EXPECT_EQ(popup->sprite->image, "UI/panel");
    EXPECT_TRUE(popup->sprite->raycastTarget);
    // The second hex pair is green: 0xee is 238, so about 0.933. Read with alpha first, the same
    // string would give 0xdd here.
    EXPECT_NEAR(popup->sprite->color.g, 0xee / 255.0, 1e-6);
    GameObject* title = popup->find("Title");
    ASSERT_TRUE(title && title->text);
    EXPECT_EQ(title->text->text, "Level 5");
    EXPECT_EQ(title->text->effect, TextEffect::Outline);
    EXPECT_EQ(popup->find("Close")->button->action, "Close");
    // The include is renamed and placed by the including node, keeping its own scale.
    GameObject* star = popup->find("Star1");
    ASSERT_TRUE(star && star->sprite);
    EXPECT_EQ(star->sprite->fill, FillMethod::Radial360);
    EXPECT_EQ(star->localPosition, (Vec3{-200, 200, 0}));
    EXPECT_EQ(star->localScale, (Vec3{0.5f, 0.5f, 1}));
    // An inactive child is still built and found by name; only its own flag is off.
    EXPECT_FALSE(popup->find("Hidden")->activeSelf());
    Counter* c = popup->get<Counter>();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->value, 3);
    EXPECT_EQ(c->label, "Stars");
    EXPECT_EQ(c->marks, (std::vector<double>{1, 2}));
    // Its "Open" animation plays as tweens.
    Animator* anim = popup->get<Animator>();
    ASSERT_TRUE(anim);
    bool opened = false;
    anim->play("Open", [&] { opened = true; });
    // Just past the 0.3 s of the "Open" tween, so its end has been reached. The state stays "Open"
    // afterwards, and the scale must be exactly 1 although OutBack overshoots on the way.
    tg.runSeconds(0.31);
    EXPECT_TRUE(opened);
    EXPECT_EQ(anim->state(), "Open");
    EXPECT_EQ(popup->localScale, (Vec3{1, 1, 1}));
    // A second instance without clone keeps the plain name.
    EXPECT_EQ(tg->instantiate("Prefabs/Star")->name(), "StarGold");
}

// Objects made from one template share its image paths: a new picture set on one of them, or a
// path changed in place by a copy of the picture, is seen by no other object nor by the template.
TEST(TemplateTest, ObjectsShareTheTemplatesImagePathsAndSetTheirOwn) {
    Runner tg(1, store());
    const auto tmpl = tg->resources.getTemplate("Prefabs/Star");
    ASSERT_TRUE(tmpl && tmpl->root.sprite);
    GameObject& a = tg->instantiate(tmpl, nullptr, false);
    GameObject& b = tg->instantiate(tmpl, nullptr, false);
    EXPECT_EQ(&a.sprite->image.str(), &tmpl->root.sprite->image.str());  // one text, not copies
    EXPECT_EQ(&b.sprite->image.str(), &tmpl->root.sprite->image.str());

    a.sprite->image = "UI/star_grey";
    Sprite copy = *b.sprite;
    copy.image = std::string("UI/star_gold");
    *b.sprite = copy;
    EXPECT_EQ(a.sprite->image, "UI/star_grey");
    EXPECT_EQ(b.sprite->image, std::string("UI/star_gold"));
    EXPECT_EQ(copy.image, b.sprite->image);
    EXPECT_EQ(tmpl->root.sprite->image, "UI/star");
    EXPECT_EQ(tg->instantiate("Prefabs/Star")->sprite->image, "UI/star");

    a.sprite->image = "";  // empty reads as the empty text, as a plain colour
    EXPECT_TRUE(a.sprite->image.empty());
    EXPECT_EQ(a.sprite->image.str(), std::string());
    EXPECT_EQ(Sprite{}.image, "");
}

TEST(TemplateTest, MissingAndBrokenTemplatesLogOneLineAndGiveNothing) {
    auto s = store();
    s->put(ResourceKind::Template, "Broken/NotJson", "{ nope");
    s->put(ResourceKind::Template, "Broken/WrongKind", R"({"name": "X", "position": "left"})");
    // The child's "name" comes after the faulty "text", yet the expected message says X/L, so the
    // name has to be known whatever the order of the keys.
    s->put(ResourceKind::Template, "Broken/BadChild", R"({"name": "X", "children": [{"text": {"size": "big"}, "name": "L"}]})");
    s->put(ResourceKind::Template, "Broken/Unknown", R"({"name": "X", "components": [{"type": "Nope"}]})");
    Runner tg(1, s);
    // Messages are compared whole. For a wrong value they give the template path, the object's
    // path inside the template, the key and what was expected.
    struct Case {
        const char* path;
        const char* message;
    } cases[] = {
        {"Nothing/Here", "missing template Nothing/Here"},
        {"Broken/NotJson", "template Broken/NotJson: not valid JSON"},
        {"Broken/WrongKind", "template Broken/WrongKind: X.position: expected [x, y] or [x, y, z]"},
        {"Broken/BadChild", "template Broken/BadChild: X/L.text.size: expected a number"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the count of one line belongs to this path alone. The count is
        // asserted because the next check reads lines()[0].
        tg.parts.log->clear();
        EXPECT_EQ(tg->instantiate(c.path), nullptr) << c.path;
        ASSERT_EQ(tg.parts.log->lines().size(), 1u) << c.path;
        EXPECT_EQ(tg.parts.log->lines()[0], c.message);
    }
    tg.parts.log->clear();
    EXPECT_NE(tg->instantiate("Broken/Unknown"), nullptr);  // the tree is made; the type is reported
    EXPECT_TRUE(tg.parts.log->contains("Unknown component type Nope in template Broken/Unknown"));
}

// Games of one store share the templates it has parsed. A game keeps the template it first got
// for a path; a put of a new text reaches every game that has not asked for that path yet, and
// every game made later.
TEST(TemplateTest, APutReachesTheGamesThatHaveNotAskedYet) {
    auto s = store();
    Runner first(1, s);
    const auto star = first->resources.getTemplate("Prefabs/Star");
    const auto popup = first->resources.getTemplate("Prefabs/Popups/WinPopup");
    ASSERT_TRUE(star && popup);
    Runner asked(1, s), notAsked(1, s);  // made with both parsed
    EXPECT_EQ(asked->resources.getTemplate("Prefabs/Star"), star);
    EXPECT_EQ(asked->resources.getTemplate("Prefabs/Star"), star);
    s->put(ResourceKind::Template, "Prefabs/Star", R"({"name": "StarSilver"})");
    Runner later(1, s);
    EXPECT_EQ(first->resources.getTemplate("Prefabs/Star"), star);
    EXPECT_EQ(asked->resources.getTemplate("Prefabs/Star"), star);
    EXPECT_EQ(notAsked->resources.getTemplate("Prefabs/Star")->root.name, "StarSilver");
    EXPECT_EQ(later->resources.getTemplate("Prefabs/Star")->root.name, "StarSilver");
    EXPECT_EQ(asked->resources.getTemplate("Prefabs/Popups/WinPopup"), popup);  // not put: still shared
    EXPECT_EQ(later->resources.getTemplate("Prefabs/Popups/WinPopup"), popup);
    // A template first parsed after a game was made is found by it too, and a missing one is
    // still reported once a call.
    s->put(ResourceKind::Template, "Prefabs/New", R"({"name": "New"})");
    EXPECT_EQ(later->resources.getTemplate("Prefabs/New"), notAsked->resources.getTemplate("Prefabs/New"));
    later.parts.log->clear();
    EXPECT_EQ(later->resources.getTemplate("Nothing/Here"), nullptr);
    EXPECT_EQ(later->resources.getTemplate("Nothing/Here"), nullptr);
    EXPECT_EQ(later.parts.log->lines().size(), 2u);
}

// A root named as it is made ends as a rename after instantiating would leave it, through an
// include at the root too; its children keep their names.
TEST(TemplateTest, ANamedRootIsTheRenamedTree) {
    auto s = store();
    s->put(ResourceKind::Template, "Prefabs/Wrapped", R"({"include": "Prefabs/Star", "name": "Wrapper", "position": [1, 2]})");
    Runner tg(1, s);
    for (const char* path : {"Prefabs/Popups/WinPopup", "Prefabs/Wrapped", "Prefabs/Star"}) {
        GameObject* renamed = tg->instantiate(path);
        ASSERT_NE(renamed, nullptr);
        renamed->setName("Given");
        GameObject& named = tg->instantiateNamed(tg->resources.getTemplate(path), nullptr, "Given");
        EXPECT_EQ(named.name(), "Given") << path;
        EXPECT_EQ(named.localPosition, renamed->localPosition) << path;
        EXPECT_EQ(named.localScale, renamed->localScale) << path;
        ASSERT_EQ(named.childCount(), renamed->childCount()) << path;
        for (std::size_t k = 0; k < named.childCount(); ++k) EXPECT_EQ(named.child(k)->name(), renamed->child(k)->name());
    }
}

TEST(TemplateTest, ResourcePathsMapToTheirFolders) {
    // This test reads the fixture files on disk. "Levels/12" resolves to levels/12.json: the
    // folder is spelled in lower case and the extension comes from the resource kind or the file
    // found.
    ResourceStore s(test::fixturesDir() / "resources");
    ASSERT_TRUE(s.resolve(ResourceKind::Text, "Levels/12"));
    EXPECT_EQ(s.resolve(ResourceKind::Text, "Levels/12")->filename(), "12.json");
    EXPECT_EQ(s.resolve(ResourceKind::Text, "Levels/12")->parent_path().filename(), "levels");
    EXPECT_EQ(s.resolve(ResourceKind::Image, "Prefabs/Cookies/blue")->extension(), ".svg");
    // A well-formed path with no image behind it resolves to nothing; loading the same path below
    // also logs one line.
    EXPECT_FALSE(s.resolve(ResourceKind::Image, "Prefabs/Cookies/green"));
    EXPECT_FALSE(s.resolve(ResourceKind::Text, "../secret"));  // never outside the package
    Runner tg(1, std::make_shared<ResourceStore>(test::fixturesDir() / "resources"));
    // Emptied first because the whole log is compared afterwards, so any line from setting up the
    // engine would fail the check.
    tg.parts.log->clear();
    EXPECT_FALSE(tg->resources.image("Prefabs/Cookies/green"));
    EXPECT_EQ(tg.parts.log->lines(), (std::vector<std::string>{"Missing image Prefabs/Cookies/green"}));
}

}  // namespace
}  // namespace cc
