#include "board/BoardComponents.h"

#include "board/UITarget.h"
#include "board/UITop.h"
#include "game/Game.h"

namespace cc {

void registerBoardComponents(Game& game) {
    ComponentRegistry& types = game.componentTypes;
    types.add("UITop", [](GameObject& o, const Properties& p) {
        UITop& top = o.add<UITop>();
        top.progress1 = static_cast<float>(p.number("progress1", top.progress1));
        top.progress2 = static_cast<float>(p.number("progress2", top.progress2));
        top.progress3 = static_cast<float>(p.number("progress3", top.progress3));
        top.duration = static_cast<float>(p.number("duration", top.duration));
    });
    types.add("UITarget", [](GameObject& o, const Properties& p) {
        UITarget& panel = o.add<UITarget>();
        panel.spacing = static_cast<float>(p.number("spacing", panel.spacing));
    });
    types.add("TargetImage", [](GameObject& o, const Properties&) { o.add<TargetImage>(); });
}

}  // namespace cc
