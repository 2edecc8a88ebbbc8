/*
 * Registers builders that turn template entries into the board's top bar, target panel, target
 * pictures and end popups. Numeric properties pass through one shared limiter, so a template
 * cannot push a gauge or duration out of range.
 */
#include "board/BoardComponents.h"

#include <algorithm>
#include <cmath>

#include "board/UITarget.h"
#include "board/UITop.h"
#include "game/Game.h"
#include "presentation/popups/UILosePopup.h"
#include "presentation/popups/UIWinPopup.h"

namespace cc {

void registerBoardComponents(Game& game) {
    ComponentRegistry& types = game.componentTypes;
    // Gauge fills lie between 0 and 1; the count-up lasts at most a minute.
    auto within = [](const Properties& p, std::string_view key, float fallback, double lo, double hi) {
        // A gauge of 1.5 becomes 1. NaN and infinity give the default instead, because clamp would
        // let NaN through.
        const double v = p.number(key, fallback);
        return static_cast<float>(std::isfinite(v) ? std::clamp(v, lo, hi) : fallback);
    };
    // The limiter is captured by copy because the builders run after this function has returned.
    types.add("UITop", [within](GameObject& o, const Properties& p) {
        UITop& top = o.add<UITop>();
        top.progress1 = within(p, "progress1", top.progress1, 0, 1);
        top.progress2 = within(p, "progress2", top.progress2, 0, 1);
        top.progress3 = within(p, "progress3", top.progress3, 0, 1);
        top.duration = within(p, "duration", top.duration, 0, 60);
    });
    types.add("UITarget", [within](GameObject& o, const Properties& p) {
        UITarget& panel = o.add<UITarget>();
        panel.spacing = within(p, "spacing", panel.spacing, 0, 1080);
    });
    types.add("TargetImage", [](GameObject& o, const Properties&) { o.add<TargetImage>(); });
    // The level's end screens.
    types.add("UIWinPopup", [](GameObject& o, const Properties&) { o.add<UIWinPopup>(); });
    types.add("UILosePopup", [](GameObject& o, const Properties&) { o.add<UILosePopup>(); });
}

}  // namespace cc
