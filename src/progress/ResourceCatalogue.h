#pragma once
// The catalogue of the game's visual resources: one operation per resource, returning the path
// under which it is packaged. Colour numbers: 1 blue, 2 green, 3 orange, 4 purple, 5 red, 6 yellow.
// The numbered operations (Cookie1 ... Cookie6) are the named forms of the colour-taking ones.

#include <string>
#include <string_view>
#include <vector>

namespace cc {

class ResourceCatalogue {
public:
    // The colour's name in resource paths ("blue"); empty outside 1..6.
    static std::string_view colorName(int color);
    // The colour's name in effect names ("Blue"); empty outside 1..6.
    static std::string_view colorTitle(int color);

    static std::string NodePrefab() { return "Prefabs/PlayScene/Node"; }
    static std::string LightTilePrefab() { return "Prefabs/PlayScene/TileLayer/LightTile"; }
    static std::string DarkTilePrefab() { return "Prefabs/PlayScene/TileLayer/DarkTile"; }
    static std::string NoneTilePrefab() { return "Prefabs/PlayScene/TileLayer/NoneTile"; }
    // Folders: the caller appends the border piece's name.
    static std::string TileBorderTop() { return "Prefabs/PlayScene/TileLayer/Top/"; }
    static std::string TileBorderBottom() { return "Prefabs/PlayScene/TileLayer/Bottom/"; }
    static std::string TileBorderLeft() { return "Prefabs/PlayScene/TileLayer/Left/"; }
    static std::string TileBorderRight() { return "Prefabs/PlayScene/TileLayer/Right/"; }

    static std::string Cookie(int color);
    static std::string BombBreaker(int color) { return Cookie(color) + "_bomb_breaker"; }
    static std::string ColumnBreaker(int color) { return Cookie(color) + "_column_breaker"; }
    static std::string RowBreaker(int color) { return Cookie(color) + "_row_breaker"; }
    static std::string XBreaker(int color) { return Cookie(color) + "_x_breaker"; }
    static std::string Cookie1() { return Cookie(1); }
    static std::string Cookie2() { return Cookie(2); }
    static std::string Cookie3() { return Cookie(3); }
    static std::string Cookie4() { return Cookie(4); }
    static std::string Cookie5() { return Cookie(5); }
    static std::string Cookie6() { return Cookie(6); }
    static std::string CookieRainbow() { return "Prefabs/Cookies/rainbow"; }

    static std::string Marshmallow() { return "Prefabs/Items/marshmallow"; }
    static std::string Gingerbread(int color) { return "Prefabs/Items/gingerbread_" + std::to_string(color); }
    static std::string GingerbreadGeneric() { return "Prefabs/Items/gingerbread_generic"; }
    static std::string Chocolate(int layers) { return "Prefabs/Items/chocolate_" + std::to_string(layers); }
    static std::string RockCandy(int color) { return "Prefabs/Items/rock_candy_" + std::to_string(color); }
    static std::string RockCandyGeneric() { return "Prefabs/Items/rock_candy_generic"; }
    static std::string Collectible(int number) { return "Prefabs/Items/collectible_" + std::to_string(number); }
    static std::string CollectibleBox() { return "Prefabs/Items/collectible_box"; }

    static std::string CookieExplosion(int color);   // "Effects/Cookie Explosion (Blue)"
    static std::string BreakerExplosion(int color);  // "Effects/Explosion (Blue)"
    static std::string ColRowBreaker(int color);     // "Effects/Striped (Blue)"
    static std::string ColumnBreakerAnimation(int color) { return "StripeAnim/StripeAnim" + std::to_string(color); }
    static std::string BigColumnBreakerAnimation(int color) { return "StripeAnim/BigStripeAnim" + std::to_string(color); }
    static std::string BlueCookieExplosion() { return CookieExplosion(1); }
    static std::string GreenCookieExplosion() { return CookieExplosion(2); }
    static std::string OrangeCookieExplosion() { return CookieExplosion(3); }
    static std::string PurpleCookieExplosion() { return CookieExplosion(4); }
    static std::string RedCookieExplosion() { return CookieExplosion(5); }
    static std::string YellowCookieExplosion() { return CookieExplosion(6); }

    static std::string ColumnRowBreaker() { return "Prefabs/Items/column_row_breaker"; }
    static std::string GenericBombBreaker() { return "Prefabs/Items/generic_bomb_breaker"; }
    static std::string GenericXBreaker() { return "Prefabs/Items/generic_x_breaker"; }
    static std::string RainbowExplosion() { return "Effects/Rainbow"; }
    static std::string RingExplosion() { return "Effects/Moves Ring"; }
    static std::string MarshmallowExplosion() { return "Effects/Marshmallow Explosion"; }
    static std::string ChocolateExplosion() { return "Effects/Chocolate Explosion"; }
    static std::string BoosterActive() { return "Effects/Booster Active"; }
    static std::string Waffle(int layers) { return "Prefabs/Items/waffle_" + std::to_string(layers); }
    static std::string Waffle1() { return Waffle(1); }
    static std::string Waffle2() { return Waffle(2); }
    static std::string Waffle3() { return Waffle(3); }
    static std::string Cage1() { return "Prefabs/Items/cage_1"; }
    static std::string Cake(std::string_view name) { return "Cakes/" + std::string(name); }
    static std::string StarGold() { return "Prefabs/PlayScene/UI/StarGold"; }
    static std::string ProgressGoldStar() { return StarGold(); }
    static std::string Mask() { return "Prefabs/PlayScene/Mask"; }
    static std::string StarExplode() { return "Effects/StarExplode"; }
    static std::string FireWorkExplode() { return "Effects/2D_Firework_01"; }
    static std::string LoadingImage() { return "Prefabs/MapScene/Loading Image"; }

    // Tutorial steps: "Prefabs/PlayScene/Help/" + the step's name ("Level1Step1").
    static std::string HelpStep(std::string_view name) { return "Prefabs/PlayScene/Help/" + std::string(name); }
    // The 37 step names; the "Begin" ones are shown on the map, the others on the board.
    static const std::vector<std::string_view>& helpStepNames();

    // Every path above with its arguments spelled out (colours 1..6, layers 1..6, collectibles
    // 1..20, waffles 1..3, the tutorial steps), for the asset check. Border pieces and cakes are
    // listed by those who name them.
    static std::vector<std::string> allTemplatePaths();
};

}  // namespace cc
