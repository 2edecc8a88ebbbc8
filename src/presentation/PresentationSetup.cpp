#include "presentation/PresentationSetup.h"

#include "game/Game.h"
#include "presentation/PopupOpener.h"
#include "presentation/popups/AnimePoppup.h"
#include "presentation/popups/Popup.h"

namespace cc {

namespace {

void registerPopupComponents(Game& game) {
    auto& types = game.componentTypes;
    types.add("Popup", [](GameObject& o, const Properties& p) {
        auto& popup = o.add<Popup>();
        if (p.has("backgroundColor")) {
            Color c;
            if (parseColor(p.text("backgroundColor").c_str(), c)) popup.backgroundColor = c;
        }
    });
    types.add("PopupOpener", [](GameObject& o, const Properties& p) {
        o.add<PopupOpener>().popupPrefab = p.text("popupPrefab");
    });
    types.add("AnimePoppup", [&game](GameObject& o, const Properties& p) {
        auto& anime = o.add<AnimePoppup>();
        for (const std::string& path : p.texts("animeCharacters")) {
            if (GameObject* c = o.find(path)) anime.animeCharacters.emplace_back(c);
            else game.log().write("AnimePoppup: no character " + path + " in " + o.name());
        }
    });
}

}  // namespace

void registerPresentation(Game& game) {
    registerPopupComponents(game);
}

}  // namespace cc
