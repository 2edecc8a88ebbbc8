// Every resource the game asks for by name is packaged: the catalogue's paths, the border pieces
// of the three-segment naming, the cakes of the levels, the popups of both scenes and the clips
// of the sound controller's table. Every template file parses, and every picture, font, clip or
// template it names (its sprites, particles, texts, includes and component values) exists.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <unistd.h>

#include "board/LevelFileReader.h"
#include "board/TileBorders.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/flow/LoadingScreen.h"
#include "progress/ResourceCatalogue.h"

namespace cc::test {
namespace {

namespace fs = std::filesystem;

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Collects every problem found, one line each, so a failure lists all of them at once.
class AssetCheck {
public:
    explicit AssetCheck(fs::path root) : store_(std::move(root)) {}

    void requireTemplate(const std::string& path, const std::string& namedBy) {
        if (!checked_.insert(path).second) return;
        if (!store_.resolve(ResourceKind::Template, path)) {
            problems_.push_back(namedBy + ": no template " + path);
            return;
        }
        std::string error;
        const auto t = store_.loadTemplate(path, error);
        if (!t) {
            problems_.push_back(path + ": does not parse: " + error);
            return;
        }
        walk(t->root, path);
    }
    void requireImage(const std::string& path, const std::string& namedBy) {
        if (!store_.resolve(ResourceKind::Image, path)) problems_.push_back(namedBy + ": no picture " + path);
    }
    void requireClip(std::string_view path, const std::string& namedBy) {
        if (!store_.resolve(ResourceKind::Audio, path)) problems_.push_back(namedBy + ": no clip " + std::string(path));
    }

    const std::vector<std::string>& problems() const { return problems_; }
    std::string report() const {
        std::string all;
        for (const std::string& p : problems_) all += p + "\n";
        return all;
    }

private:
    void walk(const TemplateNode& node, const std::string& path) {
        const std::string where = path + " (" + (node.name.empty() ? "?" : node.name) + ")";
        if (node.sprite && !node.sprite->image.empty()) requireImage(node.sprite->image, where);
        if (node.particles && !node.particles->image.empty()) requireImage(node.particles->image, where);
        if (node.text && !store_.resolve(ResourceKind::Font, node.text->font))
            problems_.push_back(where + ": no font " + node.text->font);
        if (!node.include.empty()) requireTemplate(node.include, where);
        for (const ComponentSpec& c : node.components) {
            for (const auto& [key, value] : c.properties.entries()) {
                if (const auto* text = std::get_if<std::string>(&value)) resourceValue(*text, where + " " + c.type + "." + key);
                if (const auto* texts = std::get_if<std::vector<std::string>>(&value))
                    for (const std::string& t : *texts) resourceValue(t, where + " " + c.type + "." + key);
            }
            if (c.type == "PopupOpener" && c.properties.has("popupPrefab"))
                requireTemplate("Prefabs/Popups/" + c.properties.text("popupPrefab"), where + " PopupOpener");
        }
        for (const TemplateNode& child : node.children) walk(child, path);
    }
    // A component value that is a resource path must name something packaged, of any kind.
    void resourceValue(const std::string& value, const std::string& where) {
        static constexpr std::string_view kFolders[] = {"Sprites/", "Prefabs/", "Effects/", "StripeAnim/",
                                                        "Cakes/",   "Audio/",   "Particles/"};
        if (std::none_of(std::begin(kFolders), std::end(kFolders), [&](auto f) { return startsWith(value, f); })) return;
        for (ResourceKind k : {ResourceKind::Template, ResourceKind::Image, ResourceKind::Audio})
            if (store_.resolve(k, value)) return;
        problems_.push_back(where + ": names " + value + ", which is not packaged");
    }

    ResourceStore store_;
    std::set<std::string> checked_;
    std::vector<std::string> problems_;
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The cake numbers the level files use; every cake the art offers (1..10) while there are none.
// Cake 1 is always asked for: the level popup falls back to it.
std::set<int> cakesOfLevels(const fs::path& root, std::vector<std::string>& unreadable) {
    std::set<int> cakes{1};
    const fs::path levels = root / "data" / "levels";
    bool any = false;
    if (fs::is_directory(levels)) {
        for (const auto& e : fs::directory_iterator(levels)) {
            if (e.path().extension() != ".json") continue;
            any = true;
            std::map<std::string, std::string> names;
            LevelDescription level;
            const std::string error = readLevelFile(readFile(e.path()), e.path().filename().string(), names, level);
            if (!error.empty()) unreadable.push_back(error);
            else if (level.cake >= 1) cakes.insert(level.cake);
        }
    }
    if (!any)
        for (int n = 1; n <= 10; ++n) cakes.insert(n);
    return cakes;
}

TEST(Assets, EveryNamedResourceIsPackaged) {
    const fs::path root = defaultResourceRoot();
    AssetCheck check(root);
    for (const std::string& p : ResourceCatalogue::allTemplatePaths()) check.requireTemplate(p, "catalogue");
    for (const std::string& p : allTileBorderPaths()) check.requireTemplate(p, "border naming");
    for (const std::string& name : mapPopupTemplates()) check.requireTemplate("Prefabs/Popups/" + name, "map popups");
    for (const std::string& name : boardPopupTemplates()) check.requireTemplate("Prefabs/Popups/" + name, "board popups");
    for (std::string_view clip : clipTablePaths()) check.requireClip(clip, "clip table");

    std::vector<std::string> unreadable;
    for (int cake : cakesOfLevels(root, unreadable))
        for (int stage = 1; stage <= 4; ++stage)
            check.requireImage(ResourceCatalogue::Cake("cake_" + std::to_string(cake) + "_" + std::to_string(stage)),
                               "level cakes");
    EXPECT_TRUE(unreadable.empty()) << unreadable.front();
    EXPECT_TRUE(check.problems().empty()) << check.report();

    // The named lists are the sizes the game relies on.
    EXPECT_EQ(ResourceCatalogue::helpStepNames().size(), 37u);
    EXPECT_EQ(allTileBorderPaths().size(), 36u);
    EXPECT_EQ(mapPopupTemplates().size() + boardPopupTemplates().size(), 32u);
}

TEST(Assets, EveryTemplateFileParsesAndNamesOnlyPackagedFiles) {
    const fs::path assets = defaultResourceRoot() / "assets";
    AssetCheck check(defaultResourceRoot());
    int templates = 0;
    for (const auto& e : fs::recursive_directory_iterator(assets)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        const std::string rel = fs::relative(e.path(), assets).replace_extension().generic_string();
        // config/ holds settings and Sprites/ the map's layout data: neither is a template.
        if (startsWith(rel, "config/") || startsWith(rel, "Sprites/")) continue;
        check.requireTemplate(rel, "assets folder");
        ++templates;
    }
    EXPECT_GT(templates, 200);
    EXPECT_TRUE(check.problems().empty()) << check.report();
}

// The map's 500 level buttons: each at its own place on the road, none within touching distance of
// another (a button is as wide as its touch area), so no tap can land on the wrong level.
TEST(Assets, NoTwoLevelButtonsOfTheMapOverlap) {
    ResourceStore store(defaultResourceRoot());
    std::string error;
    const auto button = store.loadTemplate("Prefabs/MapScene/LevelButton", error);
    const auto world = store.loadTemplate("Prefabs/MapScene/MapWorld", error);
    ASSERT_TRUE(button && world) << error;
    ASSERT_TRUE(button->root.button);
    const float touch = std::max(button->root.button->size.x, button->root.button->size.y);
    struct Place {
        std::string name;
        Vec3 at;
    };
    std::vector<Place> places;
    for (const TemplateNode& part : world->root.children) {
        if (part.name != "Grounds") continue;
        for (const TemplateNode& ground : part.children)
            for (const TemplateNode& levels : ground.children)
                if (levels.name == "Levels")
                    for (const TemplateNode& slot : levels.children)
                        places.push_back({slot.name, ground.position + levels.position + slot.position});
    }
    ASSERT_EQ(places.size(), 500u);
    for (std::size_t a = 0; a < places.size(); ++a)
        for (std::size_t b = a + 1; b < places.size(); ++b) {
            const float dx = places[a].at.x - places[b].at.x, dy = places[a].at.y - places[b].at.y;
            EXPECT_GE(std::sqrt(dx * dx + dy * dy), touch) << places[a].name << " and " << places[b].name << " overlap";
        }
}

// The check itself finds each kind of fault: a template that does not parse, a sprite without
// its picture, an include and a component value naming nothing, a missing clip.
TEST(Assets, TheCheckReportsEachKindOfFault) {
    const fs::path root = fs::temp_directory_path() / ("cc-asset-check-" + std::to_string(::getpid()));
    fs::create_directories(root / "assets" / "Prefabs");
    fs::create_directories(root / "assets" / "Sprites");
    std::ofstream(root / "assets" / "Sprites" / "here.svg") << "<svg xmlns='http://www.w3.org/2000/svg'/>";
    std::ofstream(root / "assets" / "Prefabs" / "Broken.json") << R"({"name": "Broken", "children": [)";
    std::ofstream(root / "assets" / "Prefabs" / "Good.json")
        << R"({"name": "Good", "sprite": {"image": "Sprites/here"}, "children": [{"name": "Part", "sprite": {"image": "Sprites/here"}}]})";
    std::ofstream(root / "assets" / "Prefabs" / "Holes.json")
        << R"({"name": "Holes", "children": [{"name": "Icon", "sprite": {"image": "Sprites/gone"}},
              {"name": "Inner", "include": "Prefabs/Nowhere"},
              {"name": "Swap", "components": [{"type": "SpriteSwapper", "enabledSprite": "Sprites/here",
                                                "disabledSprite": "Sprites/off"}]}]})";
    AssetCheck check(root);
    check.requireTemplate("Prefabs/Good", "test");
    EXPECT_TRUE(check.problems().empty()) << check.report();
    check.requireTemplate("Prefabs/Broken", "test");
    check.requireTemplate("Prefabs/Holes", "test");
    check.requireTemplate("Prefabs/Absent", "test");
    check.requireClip("Audio/none", "test");
    const std::string report = check.report();
    for (const char* expected : {"Prefabs/Broken: does not parse", "(Icon): no picture Sprites/gone",
                                 "(Inner): no template Prefabs/Nowhere", "SpriteSwapper.disabledSprite: names Sprites/off",
                                 "test: no template Prefabs/Absent", "test: no clip Audio/none"})
        EXPECT_NE(report.find(expected), std::string::npos) << expected << "\n" << report;
    EXPECT_EQ(check.problems().size(), 6u) << report;
    fs::remove_all(root);
}

}  // namespace
}  // namespace cc::test
