/*
 * Switches the board's background picture, top strip and sky to the band of the loaded level;
 * start finds by name the parts not already set, then passes the loader's level to showLevel.
 */
#include "map/UIBackgroudChange.h"

#include "board/LevelLoader.h"
#include "map/MapRules.h"
#include "progress/Configure.h"

namespace cc {

void UIBackgroudChange::start() {
    GameObject& o = gameObject();
    if (!TopBg) TopBg = o.find("TopBg");
    for (std::size_t j = 0; j < 5; ++j)
        if (!SkyBg_images[j]) SkyBg_images[j] = o.find("Sky" + std::to_string(j));
    showLevel(game().levelLoader().level);
}

void UIBackgroudChange::showLevel(int level) {
    const int band = backgroundBand(level, game().configure().maxLevel);
    if (band < 0) return;
    const auto j = static_cast<std::size_t>(band);
    GameObject& o = gameObject();
    // An empty picture name leaves the sprite's current image in place.
    if (o.sprite && !Bg_images[j].empty()) o.sprite->image = Bg_images[j];
    if (GameObject* top = TopBg.get(); top && top->sprite && !TopBg_images[j].empty()) top->sprite->image = TopBg_images[j];
    for (std::size_t k = 0; k < 5; ++k)
        if (GameObject* sky = SkyBg_images[k].get()) sky->setActive(k == j);
}

}  // namespace cc
