/*
 * Ties the map's components to the template reader and builds the objects they live on.
 * registerMapComponents hands the registry one factory per type name; a factory runs later, when a
 * template names the type, and copies the properties into the new component. Registration
 * therefore has to come before buildMapScene instantiates its prefabs. attachPlayScene adds its
 * two components directly, without templates, and gets its picture names from the same bands
 * helper.
 */
#include "map/MapSetup.h"

#include "economy/Life.h"
#include "economy/LifePopup.h"
#include "game/Game.h"
#include "map/Help.h"
#include "map/HelpPopup.h"
#include "map/MapCamera.h"
#include "map/MapScene.h"
#include "map/MenuLevelSelections.h"
#include "map/UIBackgroudChange.h"
#include "map/UILevel.h"
#include "map/UILevelPopup.h"
#include "presentation/flow/SceneFlow.h"

namespace cc {

namespace {

// For types that take nothing from the template: the properties are ignored and the component
// keeps its own defaults.
template <class T>
void plain(ComponentRegistry& types, const char* name) {
    types.add(name, [](GameObject& o, const Properties&) { o.add<T>(); });
}

// Gives five picture names whatever the template lists: a missing entry becomes the prefix plus
// its index, and entries past the fifth are ignored. With two names given, out[2] for the
// backgrounds is "Sprites/Play/Background/bg_2".
std::array<std::string, 5> bands(const Properties& p, std::string_view key, std::string_view defaultPrefix) {
    std::array<std::string, 5> out;
    const std::vector<std::string> given = p.texts(key);
    for (std::size_t j = 0; j < 5; ++j)
        out[j] = j < given.size() ? given[j] : std::string(defaultPrefix) + std::to_string(j);
    return out;
}

}  // namespace

void registerMapComponents(Game& game) {
    auto& types = game.componentTypes;
    plain<MapScene>(types, "MapScene");
    plain<MenuLevelSelections>(types, "MenuLevelSelections");
    plain<UILevel>(types, "UILevel");
    plain<UILevelPopup>(types, "UILevelPopup");
    plain<Life>(types, "Life");
    plain<LifePopup>(types, "LifePopup");
    types.add("MapCamera", [](GameObject& o, const Properties& p) {
        auto& cam = o.add<MapCamera>();
        const std::vector<double> b = p.numbers("bounds");
        // Anything but exactly four numbers leaves the camera's built-in Bounds as they are.
        if (b.size() == 4)
            cam.Bounds = {static_cast<float>(b[0]), static_cast<float>(b[1]), static_cast<float>(b[2]),
                          static_cast<float>(b[3])};
    });
    types.add("Help", [](GameObject& o, const Properties& p) { o.add<Help>().onMap = p.flag("onMap"); });
    types.add("HelpPopup", [](GameObject& o, const Properties& p) {
        auto& h = o.add<HelpPopup>();
        h.cell = p.integer("cell", -1);
        h.direction = p.text("direction");
        const std::vector<double> hole = p.numbers("hole");
        if (hole.size() == 4) {
            h.hasHole = true;
            h.holeCentre = {static_cast<float>(hole[0]), static_cast<float>(hole[1])};
            h.holeSize = {static_cast<float>(hole[2]), static_cast<float>(hole[3])};
        }
    });
    types.add("UIBackgroudChange", [](GameObject& o, const Properties& p) {
        auto& bg = o.add<UIBackgroudChange>();
        bg.Bg_images = bands(p, "bgImages", "Sprites/Play/Background/bg_");
        bg.TopBg_images = bands(p, "topImages", "Sprites/Play/Background/top_");
    });
}

void buildMapScene(Game& game) {
    // MenuLevelSelections::start may set this flag again on a first visit, so it is cleared before
    // the objects are made.
    game.sceneFlow().popupEnabled = false;
    // The canvas first: the map's entry steps run before the grounds' first-visit hint covers it.
    game.instantiate("Prefabs/MapScene/MapCanvas");
    game.instantiate("Prefabs/MapScene/MapWorld");
    game.instantiate("Prefabs/Scenes/MapMusic");
}

void attachPlayScene(Game& game) {
    if (GameObject* canvas = game.world.find("Canvas")) {
        GameObject& help = game.world.create("Help", canvas);
        if (GameObject* popups = canvas->find("PopUps")) help.setSiblingIndex(popups->siblingIndex());
        // A step covers the whole screen, the top bar and the booster bar of "CanvasUp" included.
        help.sortingOrder = 10;
        help.add<Help>();
    }
    // A background that already got the component from its template keeps its own pictures; this
    // only fills in for one without it.
    if (GameObject* bg = game.world.find("PlayBackground"); bg && !bg->get<UIBackgroudChange>()) {
        auto& change = bg->add<UIBackgroudChange>();
        Properties none;
        change.Bg_images = bands(none, "", "Sprites/Play/Background/bg_");
        change.TopBg_images = bands(none, "", "Sprites/Play/Background/top_");
    }
}

}  // namespace cc
