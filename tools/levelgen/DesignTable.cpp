/*
 * Builds a complete level from its number, a seed and an amount percentage. generateLevel sizes
 * and shapes the board, chooses the colours, then places a main theme and sometimes a second one,
 * each adding its blockers and targets to the same LevelSpec; the popup text is written last, from
 * those targets. The order matters, because placement reads the tiles, items and colours set
 * before it. One random stream runs through all these steps, so an added, removed or moved draw
 * changes everything drawn after it for the same seed.
 */
#include "DesignTable.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "engine/Random.h"

namespace cc::levels {

namespace {

// First levels of the mechanics the generator uses (the lessons teach them on the same levels).
constexpr int kHolesFrom = 8;
constexpr int kPassThroughFrom = 30;
constexpr int kXBreakerFrom = 35;
// This and the next level only deepen the waffle theme, which is itself available from level 1.
constexpr int kWaffle2From = 40;
constexpr int kWaffle3From = 60;
constexpr int kCageFrom = 100;
constexpr int kChocolateFrom = 150;
constexpr int kCollectibleFrom = 200;
constexpr int kRockCandyFrom = 300;
// Adds no theme of its own: from here, part of the rock candy takes a fixed colour.
constexpr int kColouredRockFrom = 350;
constexpr int kGingerbreadFrom = 400;
// Adds no theme either: from here, some cages get a waffle beneath them.
constexpr int kWaffleUnderCageFrom = 450;

// Scrambles seed and level number into one value, so that neighbouring levels do not start from
// neighbouring seeds. Unsigned arithmetic wraps, and the steps can be undone, so two level numbers
// never give the same result under one seed.
std::uint64_t mix(std::uint64_t seed, std::uint64_t n) {
    std::uint64_t z = seed * 0x9E3779B97F4A7C15ull + n * 0xBF58476D1CE4E5B9ull + 0x94D049BB133111EBull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct Themes {
    std::vector<Theme> list;
};

// The first four themes are there for every level, so the list is never empty and an index can be
// drawn from it. Themes are picked by position: reordering the list changes the levels a seed
// gives.
Themes availableThemes(int n) {
    Themes t;
    t.list = {Theme::Cookies, Theme::Breakers, Theme::Marshmallow, Theme::Waffle};
    if (n >= kCageFrom) t.list.push_back(Theme::Cage);
    if (n >= kChocolateFrom) t.list.push_back(Theme::Chocolate);
    if (n >= kCollectibleFrom) t.list.push_back(Theme::Collectible);
    if (n >= kRockCandyFrom) t.list.push_back(Theme::RockCandy);
    if (n >= kGingerbreadFrom) t.list.push_back(Theme::Gingerbread);
    return t;
}

// The newest mechanic is featured for the fifteen levels after its lesson.
std::optional<Theme> newestTheme(int n) {
    struct Fresh {
        int from;
        Theme theme;
    };
    static constexpr Fresh fresh[] = {{kGingerbreadFrom, Theme::Gingerbread}, {kRockCandyFrom, Theme::RockCandy},
                                      {kCollectibleFrom, Theme::Collectible}, {kChocolateFrom, Theme::Chocolate},
                                      {kCageFrom, Theme::Cage}};
    // Two levels in every three feature the mechanic and the third is left to the draw: for cages
    // that is 100, 101, 103, 104 and so on up to 113, while 102 is free.
    for (const Fresh& f : fresh)
        if (n >= f.from && n < f.from + 15 && (n - f.from) % 3 != 2) return f.theme;
    // Coloured rock and waffles under cages are variants of older themes, so those themes are
    // featured again, for two levels each.
    if (n == kColouredRockFrom || n == kColouredRockFrom + 1) return Theme::RockCandy;
    if (n == kWaffleUnderCageFrom || n == kWaffleUnderCageFrom + 1) return Theme::Cage;
    return std::nullopt;
}

// Level-specific lessons: the booster levels get boards where that booster shines.
std::optional<Theme> lessonTheme(int n) {
    switch (n) {
        case 7: return Theme::Marshmallow;   // the hammer
        case 10: return Theme::Cookies;      // five extra moves
        case 12: return Theme::Waffle;       // the row clearer
        case 15: return Theme::Marshmallow;  // the column clearer
        case 18: return Theme::Cookies;      // the colour clearer
        case 20: return Theme::Breakers;     // the start rainbow
        case 23: return Theme::Breakers;     // the start bomb
        case 25: return Theme::Waffle;       // the exchanger
        default: return std::nullopt;
    }
}

// Both ends are included, while Random::range leaves out its upper end: pick(r, 7, 8) gives 7 or
// 8.
int pick(Random& r, int lo, int hi) { return r.range(lo, hi + 1); }

// Board shapes: holes and pass-through cells, mirrored left to right.
void shapeBoard(LevelSpec& l, int n, Random& r) {
    // Shape 0 is the plain full board. Choices are only added as levels rise, up to ten shapes
    // from level 50.
    std::vector<int> shapes = {0};
    if (n >= kHolesFrom) shapes.insert(shapes.end(), {1, 2, 3, 4, 5, 6});
    if (n >= kPassThroughFrom) shapes.insert(shapes.end(), {7, 8});
    if (n >= 50) shapes.push_back(9);
    const int shape = shapes[static_cast<std::size_t>(r.range(0, static_cast<int>(shapes.size())))];
    const int w = l.width, h = l.height;
    // Cuts a square and its mirror image. Squares outside the board are ignored, and the middle
    // column of an odd width is its own mirror.
    auto hole = [&](int i, int j) {
        if (!l.inside(i, j)) return;
        l.tiles[static_cast<std::size_t>(l.order(i, j))] = TILE_TYPE::NONE;
        l.tiles[static_cast<std::size_t>(l.order(i, w - 1 - j))] = TILE_TYPE::NONE;
    };
    auto pass = [&](int i, int j) {
        if (!l.inside(i, j)) return;
        l.tiles[static_cast<std::size_t>(l.order(i, j))] = TILE_TYPE::PASS_THROUGH;
        l.tiles[static_cast<std::size_t>(l.order(i, w - 1 - j))] = TILE_TYPE::PASS_THROUGH;
    };
    switch (shape) {
        case 1: hole(0, 0); if (w >= 8) hole(0, 1); break;                 // top corners cut
        case 2: hole(h - 1, 0); hole(h - 1, 1); hole(h - 2, 0); break;     // bottom corners cut
        case 3: hole(0, 0); hole(h - 1, 0); break;                         // all four corners
        // The pillar is two squares wide on an even width (columns 4 and 3 of 8) and one wide on
        // an odd width (column 4 of 9).
        case 4: hole(h / 2, w / 2); hole(h / 2 - 1, w / 2); break;         // a pillar in the middle
        case 5: hole(h / 2, 0); hole(h / 2 - 1, 0); break;                 // notches at the sides
        case 6: hole(h - 1, w / 2); hole(h - 1, w / 2 - 1); hole(0, w / 2); break;  // bites top and bottom
        // The outer columns stay normal, and so does the middle one on an odd width: with 9
        // columns the band covers 1 to 3 and 5 to 7.
        case 7: for (int j = 1; j < w / 2; ++j) pass(h / 2, j); break;      // a pass-through band
        case 8: pass(2, w / 2); pass(3, w / 2); pass(h - 3, 0); break;      // pass-through shafts
        case 9:                                                            // a diamond
            hole(0, 0); hole(0, 1); hole(1, 0); hole(h - 1, 0); hole(h - 1, 1); hole(h - 2, 0);
            break;
        default: break;
    }
    l.paintChecker();
    for (std::size_t k = 0; k < l.tiles.size(); ++k)
        if (l.tiles[k] == TILE_TYPE::NONE || l.tiles[k] == TILE_TYPE::PASS_THROUGH) l.items[k] = ITEM_TYPE::NONE;
}

// Cells of a mirrored pattern inside the playable squares of rows [top, bottom].
std::vector<int> patternCells(const LevelSpec& l, Random& r, int count, int top, int bottom, bool immovable) {
    std::vector<int> cells;
    const int w = l.width;
    // The limit on tries ends the search when the rows have too few free squares. The result can
    // then be shorter than count, which is why callers set their targets from the cells returned.
    for (int tries = 0; tries < 400 && static_cast<int>(cells.size()) < count; ++tries) {
        // Draws from the left half only, middle column included: 0 to 4 for a width of 9, 0 to 3
        // for 8. The loop below adds the mirror image.
        const int i = pick(r, top, bottom), j = pick(r, 0, (w - 1) / 2);
        for (int jj : {j, w - 1 - j}) {
            const int k = l.order(i, jj);
            if (!l.playable(i, jj) || std::find(cells.begin(), cells.end(), k) != cells.end()) continue;
            // Immovable blockers never sit under a hole-free shaft with nothing to refill them.
            if (immovable && i == 0) continue;
            // Only squares still holding an ordinary random cookie are taken, so a second theme
            // cannot overwrite the blockers of the first.
            if (l.items[static_cast<std::size_t>(k)] != ITEM_TYPE::COOKIE_RAMDOM) continue;
            cells.push_back(k);
        }
    }
    // Cells come in pairs, so an odd count can be passed by one; the last one is then dropped and
    // its partner stands alone.
    if (static_cast<int>(cells.size()) > count) cells.resize(static_cast<std::size_t>(count));
    return cells;
}

// How much a target of level n asks for: grows with the level, more on hard levels, less after.
// The level's tuning can scale it down (bot play found the design table's amount out of reach).
int amount(const LevelSpec& l, int base, int n, double perLevel, int cap) {
    // With base 40 and 0.12 a level, level 100 gives 52, raised to 65 as a hard level; level 101
    // gives 52.12, lowered to 41. The cap comes before the percentage, so 50 percent of that 65 is
    // 32, and the result is at least 1.
    double a = base + perLevel * n;
    if (isHardLevel(n)) a *= 1.25;
    if (isReliefLevel(n)) a *= 0.8;
    return std::max(1, std::min(cap, static_cast<int>(a)) * l.amountPercent / 100);
}

// Fills the first free slot, so targets keep the order in which themes add them. When no slot is
// free, the target is dropped without notice.
void addTarget(LevelSpec& l, TARGET_TYPE type, int amountNeeded, int colour = 0) {
    for (TargetSpec& t : l.targets)
        if (t.type == TARGET_TYPE::NONE) {
            t = {type, amountNeeded, colour};
            return;
        }
}

const char* colourWord(int c) {
    static constexpr const char* words[] = {"", "blue", "green", "orange", "purple", "red", "yellow"};
    return c >= 1 && c <= 6 ? words[c] : "";
}

// Every phrase must start with a lower-case letter a to z, because generateLevel capitalises the
// joined text by arithmetic on its first character.
std::string describe(const TargetSpec& t) {
    const std::string a = std::to_string(t.amount);
    switch (t.type) {
        case TARGET_TYPE::COOKIE: return "collect " + a + " " + colourWord(t.color) + " cookies";
        case TARGET_TYPE::MARSHMALLOW: return "clear " + a + " marshmallows";
        case TARGET_TYPE::WAFFLE: return "crunch " + a + " waffles";
        case TARGET_TYPE::COLLECTIBLE: return "bring down " + a + " treasure" + (t.amount > 1 ? "s" : "");
        case TARGET_TYPE::COLUMN_ROW_BREAKER: return "blast " + a + " striped cookies";
        case TARGET_TYPE::BOMB_BREAKER: return "blast " + a + " bombs";
        case TARGET_TYPE::X_BREAKER: return "blast " + a + " cross cookies";
        case TARGET_TYPE::CAGE: return "break " + a + " cages";
        case TARGET_TYPE::RAINBOW: return "use " + a + " rainbow cookie" + (t.amount > 1 ? "s" : "");
        case TARGET_TYPE::GINGERBREAD: return "catch " + a + " gingerbread men";
        case TARGET_TYPE::CHOCOLATE: return "melt " + a + " chocolate layers";
        case TARGET_TYPE::ROCK_CANDY: return "crack " + a + " rock candies";
        default: return "";
    }
}

// Writes one theme's blockers and targets into the level. It needs a shaped board and the colours
// already switched on. A secondary theme uses 0.6 of the base in most amounts and leaves out the
// extra cookie targets.
void placeTheme(LevelSpec& l, Theme theme, int n, Random& r, bool secondary) {
    const int h = l.height, w = l.width;
    const double scale = secondary ? 0.6 : 1.0;
    // Colours count from 1 but their flags from 0. With no colour switched on there would be
    // nothing to draw from.
    auto colourInUse = [&](Random& rr) {
        std::vector<int> used;
        for (int c = 1; c <= 6; ++c)
            if (l.cookies[static_cast<std::size_t>(c - 1)]) used.push_back(c);
        return used[static_cast<std::size_t>(rr.range(0, static_cast<int>(used.size())))];
    };
    switch (theme) {
        case Theme::Cookies: {
            const int c1 = colourInUse(r);
            int c2 = colourInUse(r);
            addTarget(l, TARGET_TYPE::COOKIE, amount(l, static_cast<int>(40 * scale), n, 0.12 * scale, 95), c1);
            // The two draws can give the same colour; then, and on levels divisible by 3, there is
            // one cookie target only.
            if (!secondary && c2 != c1 && n % 3 != 0)
                addTarget(l, TARGET_TYPE::COOKIE, amount(l, 25, n, 0.10, 80), c2);
            break;
        }
        case Theme::Breakers: {
            std::vector<TARGET_TYPE> kinds = {TARGET_TYPE::COLUMN_ROW_BREAKER, TARGET_TYPE::BOMB_BREAKER, TARGET_TYPE::RAINBOW};
            if (n >= kXBreakerFrom) kinds.push_back(TARGET_TYPE::X_BREAKER);
            const TARGET_TYPE k = kinds[static_cast<std::size_t>(r.range(0, static_cast<int>(kinds.size())))];
            // These amounts ignore the scale, so a secondary theme asks for as many. Striped
            // cookies at level 200: 4 + 4 = 8, times 1.25 on a hard level, gives 10.
            const int a = k == TARGET_TYPE::COLUMN_ROW_BREAKER ? amount(l, 4, n, 0.02, 14)
                        : k == TARGET_TYPE::RAINBOW            ? amount(l, 1, n, 0.003, 2)
                        : k == TARGET_TYPE::X_BREAKER          ? amount(l, 1, n, 0.006, 4)
                                                               : amount(l, 2, n, 0.01, 7);
            addTarget(l, k, a);
            if (!secondary) addTarget(l, TARGET_TYPE::COOKIE, amount(l, 25, n, 0.10, 80), colourInUse(r));
            break;
        }
        case Theme::Marshmallow: {
            const int m = amount(l, static_cast<int>(10 * scale), n, 0.05 * scale, 30);
            // Patterns start at row 1 or lower, which keeps the top row free for the treasure of
            // the collectible theme.
            const auto cells = patternCells(l, r, m, 1, h - 1, false);
            for (int k : cells) l.items[static_cast<std::size_t>(k)] = ITEM_TYPE::MARSHMALLOW;
            // From level 40 the main theme asks for more marshmallows than it places: level 45 at
            // 100 percent places up to 12 and adds 7 to the target. The flag marshmallowMore is
            // set together with this extra.
            const int extra = n >= 40 && !secondary ? amount(l, 6, n, 0.03, 24) : 0;
            addTarget(l, TARGET_TYPE::MARSHMALLOW, static_cast<int>(cells.size()) + extra);
            if (extra) l.marshmallowMore = 1;
            if (!secondary) addTarget(l, TARGET_TYPE::COOKIE, amount(l, 20, n, 0.08, 60), colourInUse(r));
            break;
        }
        case Theme::Waffle: {
            const int maxLayer = n >= kWaffle3From ? 3 : n >= kWaffle2From ? 2 : 1;
            // On a board 9 high, starting at row 3 leaves 6 rows; a secondary theme covers 3 of
            // them (6 * 0.6, rounded down).
            const int top = pick(r, h / 3, h / 2), rowsTall = std::max(2, static_cast<int>((h - top) * scale));
            const int inset = pick(r, 0, 1);
            int layers = 0;
            for (int i = top; i < std::min(h, top + rowsTall); ++i)
                for (int j = inset; j < w - inset; ++j) {
                    if (!l.playable(i, j)) continue;
                    // Only the central columns get the full depth, the rest one layer. The test
                    // picks columns 3 to 5 for a width of 9, and 3 and 4 for 8.
                    const int layer = maxLayer == 1 ? 1 : 1 + (std::abs(2 * j - (w - 1)) <= 2 ? maxLayer - 1 : 0);
                    auto& cell = l.waffles[static_cast<std::size_t>(l.order(i, j))];
                    // A waffle already laid under a cage stays as it is and is not counted again
                    // here.
                    if (cell != WAFFLE_TYPE::NONE) continue;
                    cell = static_cast<WAFFLE_TYPE>(layer);
                    layers += layer;
                }
            // The target counts layers, not squares: a three-layer waffle adds 3.
            addTarget(l, TARGET_TYPE::WAFFLE, layers);
            break;
        }
        case Theme::Cage: {
            const int m = amount(l, static_cast<int>(8 * scale), n, 0.03 * scale, 24);
            const auto cells = patternCells(l, r, m, 1, h - 1, false);
            for (int k : cells) {
                l.cages[static_cast<std::size_t>(k)] = CAGE_TYPE::CAGE_1;
                // Only cages on even cell indexes get a waffle, and a square that already has one
                // keeps it.
                if (n >= kWaffleUnderCageFrom && l.waffles[static_cast<std::size_t>(k)] == WAFFLE_TYPE::NONE && k % 2 == 0)
                    l.waffles[static_cast<std::size_t>(k)] = WAFFLE_TYPE::WAFFLE_1;
            }
            addTarget(l, TARGET_TYPE::CAGE, static_cast<int>(cells.size()));
            int waffles = 0;
            // The enum value of a waffle is its number of layers, so the sum is in layers, as in
            // the waffle theme.
            for (int k : cells) waffles += static_cast<int>(l.waffles[static_cast<std::size_t>(k)]);
            if (n >= kWaffleUnderCageFrom && waffles > 0 && !secondary) addTarget(l, TARGET_TYPE::WAFFLE, waffles);
            break;
        }
        case Theme::Chocolate: {
            const int m = amount(l, static_cast<int>(6 * scale), n, 0.012 * scale, 14);
            // One layer more every 60 levels: 1 at level 150, 2 at 210, and the limit of 6 from
            // 450.
            const int maxLayers = std::min(6, 1 + (n - kChocolateFrom) / 60);
            const auto cells = patternCells(l, r, m, h / 2, h - 1, true);
            int layers = 0;
            for (int k : cells) {
                const int layer = pick(r, 1, maxLayers);
                // Layers 1 to 6 become item numbers 35 to 40, so this relies on those items
                // standing in a row in the enum.
                l.items[static_cast<std::size_t>(k)] = itemType(34 + layer);
                layers += layer;
            }
            addTarget(l, TARGET_TYPE::CHOCOLATE, layers);
            break;
        }
        case Theme::Collectible: {
            const int kinds = n < 260 ? 1 : pick(r, 1, 2);
            // The kind of treasure travels in the target's colour field, so two kinds make two
            // separate targets.
            for (int k = 1; k <= kinds; ++k) addTarget(l, TARGET_TYPE::COLLECTIBLE, amount(l, 2, n, 0.006, 5), k);
            for (int j = 0; j < w; ++j)
                if (l.playable(h - 1, j)) l.collectColumns.push_back(j);
            // A treasure stops for good on a square above a hole (it falls straight down), so
            // every such square is an exit too; without it a board with a bite out of its bottom
            // row or a pillar could hold a treasure where it can never be brought down.
            for (int i = 0; i + 1 < h; ++i)
                for (int j = 0; j < w; ++j)
                    if (l.playable(i, j) && l.tiles[static_cast<std::size_t>(l.order(i + 1, j))] == TILE_TYPE::NONE)
                        l.collectNodes.push_back(l.order(i, j));
            l.collectibleMax = kinds + 1;
            // Puts one treasure on the top row near the middle, trying column w / 2 - 1 before w /
            // 2. If both are holes, as with shape 6 on a width of 8, none is placed here.
            for (int j = 0; j < w; ++j)
                if (l.playable(0, j) && (j == w / 2 || j == w / 2 - 1)) {
                    l.items[static_cast<std::size_t>(l.order(0, j))] = itemType(54);
                    break;
                }
            break;
        }
        case Theme::RockCandy: {
            const int m = amount(l, static_cast<int>(6 * scale), n, 0.015 * scale, 16);
            const auto cells = patternCells(l, r, m, h / 2, h - 1, true);
            // From level 350 the rocks on even cell indexes get a colour the level uses (item
            // numbers 42 to 47); the others stay random.
            for (int k : cells)
                l.items[static_cast<std::size_t>(k)] =
                    n >= kColouredRockFrom && k % 2 == 0 ? itemType(41 + colourInUse(r)) : ITEM_TYPE::ROCK_CANDY_RANDOM;
            addTarget(l, TARGET_TYPE::ROCK_CANDY, static_cast<int>(cells.size()));
            break;
        }
        case Theme::Gingerbread: {
            // Copies the level's colours and weights, so these must be final before the theme is
            // placed.
            l.gingerbread = l.cookies;
            l.gingerbreadWeights = l.cookieWeights;
            l.gingerbreadMax = 2;
            // Marks the odd columns whose bottom square is playable: at most 1, 3, 5 and 7 on a
            // width of 9.
            for (int j = 0; j < w; ++j)
                if (l.playable(h - 1, j) && j % 2 == 1) l.gingerbreadMarkers.push_back(j);
            addTarget(l, TARGET_TYPE::GINGERBREAD, amount(l, 3, n, 0.006, 7));
            break;
        }
    }
}

}  // namespace

// Built on the first call and kept, so the reference stays valid. The levels written as plain
// numbers must be kept in step with lessonTheme by hand, and the returning marshmallows of the
// two-layer waffle entry with the literal 40 in placeTheme.
const std::vector<Introduction>& introductions() {
    static const std::vector<Introduction> table = {
        {1, "swaps and cookie targets (lesson)"},
        {2, "striped cookies, striped target (lesson)"},
        {3, "bombs and rainbow cookies, their targets (lesson)"},
        {4, "marshmallows (lesson)"},
        {5, "waffles (lesson)"},
        {6, "first level without a lesson: bombs and cookies"},
        {7, "hammer booster (lesson)"},
        {kHolesFrom, "boards with holes"},
        {10, "start booster: five extra moves (map lesson)"},
        {12, "row clearer booster (lesson)"},
        {15, "column clearer booster (lesson)"},
        {18, "colour clearer booster (lesson)"},
        {20, "start booster: rainbow (map lesson); the first harder level of a ten"},
        {23, "start booster: bomb (map lesson)"},
        {25, "exchanger booster (lesson)"},
        {kPassThroughFrom, "pass-through cells"},
        {kXBreakerFrom, "cross cookie (X breaker) targets"},
        {kWaffle2From, "two-layer waffles; marshmallows that come back"},
        {kWaffle3From, "three-layer waffles"},
        {kCageFrom, "cages (lesson)"},
        {kChocolateFrom, "chocolate (lesson)"},
        {kCollectibleFrom, "collectibles and their exits (lesson)"},
        {kRockCandyFrom, "rock candy (lesson)"},
        {kColouredRockFrom, "rock candy of a colour (lesson)"},
        {kGingerbreadFrom, "gingerbread (lesson)"},
        {kWaffleUnderCageFrom, "waffles under cages (lesson)"},
    };
    return table;
}

// Level 20 is the first hard level and 21 the first relief level, then 30 and 31, and so on.
bool isHardLevel(int n) { return n >= 20 && n % 10 == 0; }
bool isReliefLevel(int n) { return n >= 21 && n % 10 == 1; }

const char* themeName(Theme t) {
    switch (t) {
        case Theme::Cookies: return "cookies";
        case Theme::Breakers: return "breakers";
        case Theme::Marshmallow: return "marshmallow";
        case Theme::Waffle: return "waffle";
        case Theme::Cage: return "cage";
        case Theme::Chocolate: return "chocolate";
        case Theme::Collectible: return "collectible";
        case Theme::RockCandy: return "rock candy";
        case Theme::Gingerbread: return "gingerbread";
    }
    return "";
}

// A lesson comes before the newest mechanic, and that before a free draw. The draw has its own
// random stream, so asking for a level's theme takes nothing from generateLevel's stream and gives
// the same answer anywhere.
Theme featuredTheme(int n, std::uint64_t seed) {
    if (auto t = lessonTheme(n)) return *t;
    if (auto t = newestTheme(n)) return *t;
    Random r(mix(seed, static_cast<std::uint64_t>(n) + 7777));
    const Themes themes = availableThemes(n);
    return themes.list[static_cast<std::size_t>(r.range(0, static_cast<int>(themes.list.size())))];
}

LevelSpec generateLevel(int n, std::uint64_t seed, int amountPercent) {
    Random r(mix(seed, static_cast<std::uint64_t>(n)));
    LevelSpec l;
    l.number = n;
    // Must be set before any theme is placed, since amount reads it.
    l.amountPercent = amountPercent;
    const int w = n < 20 ? pick(r, 7, 8) : pick(r, 7, 9);
    const int h = n < 20 ? pick(r, 7, 8) : pick(r, 7, 9);
    l.resize(w, h);
    shapeBoard(l, n, r);
    // Colours in use: four at first, five from 25, six on some later levels (more colours, fewer
    // chance matches).
    int colours = n < 25 ? 4 : 5;
    // Six colours come on levels such as 120, 123, 126 and 130.
    if (n >= 120 && (isHardLevel(n) || n % 3 == 0)) colours = 6;
    std::array<int, 6> order = {1, 2, 3, 4, 5, 6};
    // A shuffle from the back: each place swaps with itself or an earlier one. The first entries
    // are then distinct colours, so exactly the wanted number is switched on.
    for (int k = 5; k > 0; --k) std::swap(order[static_cast<std::size_t>(k)], order[static_cast<std::size_t>(r.range(0, k + 1))]);
    for (int k = 0; k < colours; ++k) {
        l.cookies[static_cast<std::size_t>(order[static_cast<std::size_t>(k)] - 1)] = 1;
        l.cookieWeights[static_cast<std::size_t>(order[static_cast<std::size_t>(k)] - 1)] = 10;
    }
    const Theme main = featuredTheme(n, seed);
    placeTheme(l, main, n, r, false);
    // A second mechanic joins on later levels, more often as the game goes on.
    const Themes themes = availableThemes(n);
    // Below level 30 there is no second theme. A hard level skips the draw; otherwise the chance
    // is n / 5 percent, 30 at level 150, and stops at 70 from level 350.
    const bool second = n >= 30 && (isHardLevel(n) || r.range(0, 100) < std::min(70, n / 5));
    if (second && !isReliefLevel(n)) {
        Theme other = main;
        // After eight tries the pick may still be the main theme or Cookies. The check below then
        // places nothing, so even a hard level can end up with one theme.
        for (int tries = 0; tries < 8 && (other == main || other == Theme::Cookies); ++tries)
            other = themes.list[static_cast<std::size_t>(r.range(0, static_cast<int>(themes.list.size())))];
        // Collectibles and gingerbread both use the bottom row for their exits or markers, so they
        // never share a board.
        const bool exclusive = (other == Theme::Collectible || other == Theme::Gingerbread) &&
                               (main == Theme::Collectible || main == Theme::Gingerbread);
        if (other != main && other != Theme::Cookies && !exclusive) placeTheme(l, other, n, r, true);
    }
    // The text the level popup shows.
    std::string text;
    for (const TargetSpec& t : l.targets) {
        if (t.type == TARGET_TYPE::NONE) continue;
        text += text.empty() ? "" : ", ";
        text += describe(t);
    }
    if (!text.empty()) text[0] = static_cast<char>(text[0] - 'a' + 'A');
    l.targetText = text;
    // Runs from 1 to 10 and starts again: level 10 gives 10, level 11 gives 1.
    l.cake = (n - 1) % 10 + 1;
    l.moves = 25;
    l.stars = {500, 1500, 3000};
    return l;
}

}  // namespace cc::levels
