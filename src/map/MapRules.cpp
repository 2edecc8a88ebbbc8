#include "map/MapRules.h"

#include <cmath>

#include "progress/Ticks.h"

namespace cc {

LevelButtonLook levelButtonLook(int level, int opened, int stars, int maxLevel) {
    LevelButtonLook look;
    auto earned = [&] {
        if (stars >= 3) look.stars = {StarLook::Gold, StarLook::Gold, StarLook::Gold};
        else if (stars == 2) look.stars = {StarLook::Gold, StarLook::Gold, StarLook::Grey};
        else if (stars == 1) look.stars = {StarLook::Gold, StarLook::Grey, StarLook::Grey};
    };
    if (level == opened) {
        look.status = MAP_LEVEL_STATUS::CURRENT;
        look.yellowRibbon = look.purpleRibbon = true;
        // The level being worked on has no result yet, except the very last one, replayed.
        if (level == maxLevel) earned();
        else look.stars = {StarLook::Hidden, StarLook::Hidden, StarLook::Hidden};
    } else if (level < opened) {
        look.status = MAP_LEVEL_STATUS::OPENED;
        look.purpleRibbon = true;
        earned();
    } else {
        look.status = MAP_LEVEL_STATUS::LOCKED;
        look.numberShown = false;
        look.lockShown = true;
        look.pressAnimation = false;
        look.stars = {StarLook::Hidden, StarLook::Hidden, StarLook::Hidden};
    }
    return look;
}

std::string starTotalText(int earned, int openedLevel) {
    return std::to_string(earned) + "/" + std::to_string(3 * openedLevel);
}

float zoomForScreen(double heightOverWidth) {
    // Compared in hundredths so 2.00 and 2.2 mean what they say.
    const long r = std::lround(heightOverWidth * 100);
    float size = 8;
    if (r == 133) size = 8;
    if (r == 200) size = 8.86f;
    else if ((r >= 150 && r <= 186) || r == 211) size = 8;
    else if (r >= 204 && r <= 209) size = 9.13f;
    else if (r == 217) size = 9.66f;
    if (r == 215) size = 10.4f;
    if (r > 218 && r < 260) size = 10.4f;
    if (r > 240 && r < 270) size = 10.6f;
    if (r == 222) size = 10.4f;
    return size;
}

int backgroundBand(int level, int maxLevel) {
    for (int start = 1; start < maxLevel; start += 100) {
        if (level < start || level >= start + 100) continue;
        for (int j = 0; j < 5; ++j)
            if (level < start + 20 * (j + 1)) return j;
    }
    return -1;
}

bool dayNotYetPassed(std::int64_t stored, std::int64_t now) {
    const std::int64_t left = stored + ticks::kPerDay - now;
    // Hours, minutes and seconds of the span, each taken on its own as a time span's parts are:
    // any of them above zero means not yet. Whole days are not looked at.
    const std::int64_t withinDay = left % ticks::kPerDay;
    const std::int64_t h = withinDay / ticks::kPerHour;
    const std::int64_t m = (withinDay % ticks::kPerHour) / ticks::kPerMinute;
    const std::int64_t s = (withinDay % ticks::kPerMinute) / ticks::kPerSecond;
    return h > 0 || m > 0 || s > 0;
}

}  // namespace cc
