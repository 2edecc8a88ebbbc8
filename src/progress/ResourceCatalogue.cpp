/*
 * Builds the path strings under which the game's prefabs, effects and help steps are found. Colour
 * numbers from 1 to 6 are turned into words and set into fixed patterns, lower case for cookie
 * prefabs and capitalised for the effects built here. allTemplatePaths runs through the path
 * functions over their number ranges to give one flat list.
 */
#include "progress/ResourceCatalogue.h"

namespace cc {

std::string_view ResourceCatalogue::colorName(int color) {
    static constexpr std::string_view names[] = {"blue", "green", "orange", "purple", "red", "yellow"};
    // Colours count from 1 and the array from 0, so 3 gives "orange". Other numbers give an empty
    // name rather than reading outside the array.
    return color >= 1 && color <= 6 ? names[color - 1] : std::string_view{};
}

std::string_view ResourceCatalogue::colorTitle(int color) {
    static constexpr std::string_view names[] = {"Blue", "Green", "Orange", "Purple", "Red", "Yellow"};
    return color >= 1 && color <= 6 ? names[color - 1] : std::string_view{};
}

// A colour outside 1 to 6 is not reported: the result is the bare folder "Prefabs/Cookies/".
std::string ResourceCatalogue::Cookie(int color) { return "Prefabs/Cookies/" + std::string(colorName(color)); }

std::string ResourceCatalogue::CookieExplosion(int color) {
    // The capitalised title is used here, so colour 5 gives "Effects/Cookie Explosion (Red)".
    return "Effects/Cookie Explosion (" + std::string(colorTitle(color)) + ")";
}
std::string ResourceCatalogue::BreakerExplosion(int color) {
    return "Effects/Explosion (" + std::string(colorTitle(color)) + ")";
}
std::string ResourceCatalogue::ColRowBreaker(int color) {
    return "Effects/Striped (" + std::string(colorTitle(color)) + ")";
}

const std::vector<std::string_view>& ResourceCatalogue::helpStepNames() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string_view> names = {
        "Level1Step1",  "Level1Step2",  "Level1Step3",  "Level2Step1",       "Level2Step2",
        "Level2Step3",  "Level3Step1",  "Level3Step2",  "Level3Step3",       "Level3Step4",
        "Level3Step5",  "Level4Step1",  "Level4Step2",  "Level4Step3",       "Level5Step1",
        "Level5Step2",  "Level6Step1",  "Level7Step1",  "Level7Step2",       "Level9Step1",
        "Level10BeginStep1", "Level12Step1", "Level12Step2", "Level13Step1", "Level13Step2",
        "Level15Step1", "Level15Step2", "Level16Step1", "Level18Step1",      "Level18Step2",
        "Level20BeginStep1", "Level23BeginStep1", "Level25Step1", "Level25Step2", "Level31Step1",
        "Level61Step1", "Level76Step1",
    };
    return names;
}

// The order is fixed templates, colours, collectibles, waffles, help steps. The list is built anew
// on every call and returned by value.
std::vector<std::string> ResourceCatalogue::allTemplatePaths() {
    std::vector<std::string> p = {NodePrefab(), LightTilePrefab(), DarkTilePrefab(), NoneTilePrefab(),
                                  CookieRainbow(), Marshmallow(), GingerbreadGeneric(), RockCandyGeneric(),
                                  CollectibleBox(), ColumnRowBreaker(), GenericBombBreaker(), GenericXBreaker(),
                                  RainbowExplosion(), RingExplosion(), MarshmallowExplosion(),
                                  ChocolateExplosion(), BoosterActive(), Cage1(), StarGold(), Mask(),
                                  StarExplode(), FireWorkExplode(), LoadingImage()};
    for (int c = 1; c <= 6; ++c) {
        // Thirteen paths for each of six colours, 78 in all. A new path function that takes a
        // colour has to be added here to appear in the list.
        for (const auto& s : {Cookie(c), BombBreaker(c), ColumnBreaker(c), RowBreaker(c), XBreaker(c),
                              Gingerbread(c), Chocolate(c), RockCandy(c), CookieExplosion(c), BreakerExplosion(c),
                              ColRowBreaker(c), ColumnBreakerAnimation(c), BigColumnBreakerAnimation(c)})
            p.push_back(s);
    }
    // The upper bounds 20 and 3 are written out here, so further collectibles or waffles need them
    // raised.
    for (int n = 1; n <= 20; ++n) p.push_back(Collectible(n));
    for (int w = 1; w <= 3; ++w) p.push_back(Waffle(w));
    for (auto name : helpStepNames()) p.push_back(HelpStep(name));
    return p;
}

}  // namespace cc
