#include "presentation/popups/AnimePoppup.h"

#include "progress/Configure.h"

namespace cc {

namespace {
constexpr std::string_view kShowTask = "AnimePoppup.DelayMakeTrue";
}

void AnimePoppup::MakeTrue() {
    game().tasks.stop(objectId(), kShowTask);
    game().tasks.start(objectId(), std::string(kShowTask), DelayMakeTrue());
}

void AnimePoppup::MakeFalse() {
    // A showing still pending would bring the characters back on a popup that is no longer the
    // newest, so it is cancelled with the hiding.
    game().tasks.stop(objectId(), kShowTask);
    for (const ObjectRef& c : animeCharacters)
        if (GameObject* o = c.get(); o && o->activeSelf()) o->setActive(false);
}

Task AnimePoppup::DelayMakeTrue() {
    co_await Seconds(kShowDelay);
    for (const ObjectRef& c : animeCharacters)
        if (GameObject* o = c.get()) o->setActive(true);
}

void checkPopUps(Game& game) {
    auto& list = game.configure().uiPopups;
    for (std::size_t i = 0; i < list.size(); ++i) {
        GameObject* popup = list[i].get();
        if (!popup) {
            list.clear();
            return;
        }
        if (auto* anime = popup->get<AnimePoppup>()) {
            if (i + 1 == list.size()) anime->MakeTrue();
            else anime->MakeFalse();
        }
    }
}

}  // namespace cc
