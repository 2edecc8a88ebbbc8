#pragma once
// UIBackgroudChange: the board scene's background, in five bands for every hundred levels (levels
// 1-20, 21-40, ... of each hundred). The background picture, the top strip and the sky of the
// level's band are shown. Designer data: the five pictures of each kind and the five sky objects
// (children "Sky0" .. "Sky4"); the picture is this object's sprite, the strip the child "TopBg".

#include <array>
#include <string>

#include "game/Game.h"

namespace cc {

class UIBackgroudChange : public GameComponent {
public:
    std::array<std::string, 5> Bg_images, TopBg_images;
    std::array<ObjectRef, 5> SkyBg_images;
    ObjectRef TopBg;

    void start() override;
    // Shows the band of `level`; nothing when the map has no such level.
    void showLevel(int level);
};

}  // namespace cc
