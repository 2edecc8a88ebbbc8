/*
 * Gives the game's component registry one factory per template type name. A factory receives the
 * object being built and its template properties, adds the component and copies the properties it
 * knows into fields; some also call create() or begin() at once. registerPresentation runs the
 * three groups, then hands the same game to registerScenes.
 */
#include "presentation/PresentationSetup.h"

#include "game/Game.h"
#include "presentation/PopupOpener.h"
#include "presentation/audio/AudioSource.h"
#include "presentation/audio/BackgroundMusic.h"
#include "presentation/audio/SwitchButtons.h"
#include "presentation/flow/LoadingScreen.h"
#include "presentation/flow/SceneTransition.h"
#include "presentation/popups/AnimePoppup.h"
#include "presentation/popups/Popup.h"
#include "presentation/scenes/MapBasics.h"
#include "presentation/scenes/PlayMascots.h"
#include "presentation/scenes/Scenes.h"
#include "presentation/scenes/SplashScene.h"
#include "presentation/settings/ColourBlindButton.h"
#include "presentation/settings/UIRatePopup.h"
#include "presentation/settings/UISettings.h"
#include "presentation/settings/UISettingsMap.h"

namespace cc {

namespace {

// For components that take nothing from the template: the properties are ignored and no setup call
// follows, so the fields keep their defaults.
template <class T>
void plain(ComponentRegistry& types, const char* name) {
    types.add(name, [](GameObject& o, const Properties&) { o.add<T>(); });
}

void registerPopupComponents(Game& game) {
    auto& types = game.componentTypes;
    types.add("Popup", [](GameObject& o, const Properties& p) {
        auto& popup = o.add<Popup>();
        // Parsed into a local first, so a missing property or a text parseColor rejects leaves the
        // popup's own default colour.
        if (p.has("backgroundColor")) {
            Color c;
            if (parseColor(p.text("backgroundColor").c_str(), c)) popup.backgroundColor = c;
        }
    });
    types.add("PopupOpener", [](GameObject& o, const Properties& p) {
        o.add<PopupOpener>().popupPrefab = p.text("popupPrefab");
    });
    // This factory keeps a reference to the game for its log, so the game must outlive it.
    types.add("AnimePoppup", [&game](GameObject& o, const Properties& p) {
        auto& anime = o.add<AnimePoppup>();
        // Paths are looked up from this object while the factory runs, so the characters must
        // exist by then. One not found is logged and skipped without leaving a gap: with the
        // second of three missing, the list holds two entries and the third character is at index
        // 1.
        for (const std::string& path : p.texts("animeCharacters")) {
            if (GameObject* c = o.find(path)) anime.animeCharacters.emplace_back(c);
            else game.log().write("AnimePoppup: no character " + path + " in " + o.name());
        }
    });
    types.add("SceneTransition", [](GameObject& o, const Properties& p) {
        o.add<SceneTransition>().scene = p.text("scene");
    });
    plain<LoadingScreen>(types, "LoadingScreen");
}

void registerAudioComponents(Game& game) {
    auto& types = game.componentTypes;
    types.add("AudioSource", [](GameObject& o, const Properties& p) {
        auto& s = o.add<AudioSource>();
        s.player.clip = p.text("clip");
        s.player.volume = static_cast<float>(p.number("volume", 1));
        s.player.pitch = static_cast<float>(p.number("pitch", 1));
    });
    plain<SoundStatus>(types, "SoundStatus");
    types.add("BackgroundMusic", [](GameObject& o, const Properties& p) {
        auto& music = o.add<BackgroundMusic>();
        music.m_audioSource.clip = p.text("clip");
        // Comes after the clip is set, so begin() already finds it.
        music.begin();
    });
    types.add("SpriteSwapper", [](GameObject& o, const Properties& p) {
        auto& s = o.add<SpriteSwapper>();
        // Without an "enabledSprite" the picture the object already has becomes the enabled one,
        // and the assignment below then changes nothing. The sprite must therefore be on the
        // object before this factory runs.
        s.enabledSprite = p.text("enabledSprite", o.sprite ? o.sprite->image.str() : std::string());
        s.disabledSprite = p.text("disabledSprite");
        if (o.sprite) o.sprite->image = s.enabledSprite;
    });
    types.add("SoundButton", [](GameObject& o, const Properties&) { o.add<SoundButton>().create(); });
    types.add("MusicButton", [](GameObject& o, const Properties&) { o.add<MusicButton>().create(); });
    types.add("ColourBlindButton", [](GameObject& o, const Properties&) { o.add<ColourBlindButton>().create(); });
}

void registerScreenComponents(Game& game) {
    auto& types = game.componentTypes;
    plain<SplashScene>(types, "SplashScene");
    plain<MapBasics>(types, "MapBasics");
    plain<PlayMascots>(types, "PlayMascots");
    plain<UISettingsMap>(types, "UISettingsMap");
    plain<UISettingsPopupMap>(types, "UISettingsPopupMap");
    // Unlike the plain types around it, this one runs create() inside the factory, right after
    // being added.
    types.add("UIRatePopup", [](GameObject& o, const Properties&) { o.add<UIRatePopup>().create(); });
    plain<UIQuitPopup>(types, "UIQuitPopup");
    plain<UISettings>(types, "UISettings");
    plain<UISettingsPopup>(types, "UISettingsPopup");
}

}  // namespace

void registerPresentation(Game& game) {
    registerPopupComponents(game);
    registerAudioComponents(game);
    registerScreenComponents(game);
    registerScenes(game);
}

}  // namespace cc
