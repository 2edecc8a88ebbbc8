#include "HandLevels.h"

#include "GridText.h"

namespace cc::levels {

namespace {

// Colours by letter position: blue, green, orange, purple, red, yellow.
void useColours(LevelSpec& l, std::array<int, 6> weights, std::array<int, 6> inUse) {
    l.cookies = inUse;
    l.cookieWeights = weights;
}

bool draw(LevelSpec& l, int w, int h, const std::vector<std::string>& floors, const std::vector<std::string>& pieces,
          std::string& error) {
    l.resize(w, h);
    if (!floors.empty() && !drawFloors(l, floors, error)) return false;
    return drawPieces(l, pieces, error);
}

// Level 1: the first swap (row 0 column 5 down) lines up three red cookies in row 1; the taught
// cells and their neighbours are fixed so the lesson is the same on every board.
bool level1(LevelSpec& l, std::string& e) {
    if (!draw(l, 9, 9, {},
              {". . g b y r g y .", ". . b r r b y g .", ". . y g b g b r .", ". . . . . . . . .", ". . . . . . . . .",
               ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
              e))
        return false;
    useColours(l, {10, 10, 0, 0, 10, 10}, {1, 1, 0, 0, 1, 1});
    l.targets[0] = {TARGET_TYPE::COOKIE, 12, 5};  // the first level: a short one
    l.targetText = "Collect 12 red cookies";
    return true;
}

// Level 2 teaches the striped cookie. Step 1 (row 1 column 3 down) lines up four red in row 1;
// step 2 swaps the green striped cookie below row 2 into a green run. Green and yellow never
// drop in (weight 0), so the second lesson's cells, drawn in those colours, cannot be taken by
// the cascades the first lesson starts. The yellow at the top of column 3 splits the new pieces of
// row 0 in two, so they never line up four or five (a special piece there could reach lower rows).
bool level2(LevelSpec& l, std::string& e) {
    if (!draw(l, 7, 8, {},
              {"o b o y b p o", "b r r y r o b", "g y g r g y g", "y g y g y g- y", "g y g y g y g", "y g y g y g y",
               "g y g y g y g", "y g y g y g y"},
              e))
        return false;
    useColours(l, {10, 0, 10, 10, 10, 0}, {1, 1, 1, 1, 1, 1});
    l.targets[0] = {TARGET_TYPE::COLUMN_ROW_BREAKER, 4, 0};
    l.targets[1] = {TARGET_TYPE::COOKIE, 30, 5};
    l.targetText = "Blast 4 striped cookies and collect 30 red cookies";
    return true;
}

// Level 3 teaches the bomb and the rainbow cookie: an L of red (row 2 and column 6) makes a bomb
// that falls to row 4; swapped down it goes off in a red row; then five purple in row 3 make a
// rainbow, swapped with the red cookie below it. Red and purple never drop in, and every drawn
// piece the first two lessons move is red or purple, so their new pieces can only match one
// another. The holes under the bomb's blast keep the blast to five pieces, which leaves at most
// three new pieces in column 5 and five in column 6: the only special those can make is a row
// breaker from four of a colour in column 6, and it reaches the third lesson only when two more of
// its colour land on it (about one board in a thousand; the lesson's Skip button is the way out).
bool level3(LevelSpec& l, std::string& e) {
    if (!draw(l, 8, 8, {"........", "........", "........", "........", ".......#", "........", ".....###", ".....###"},
              {"p r p r p r r p", "r p r p r p r r", "p r p o r r p p", "p p r p p r r p", "r p r p r p r _",
               "p r p r p r p r", "r p r p r _ _ _", "p r p r p _ _ _"},
              e))
        return false;
    useColours(l, {10, 10, 10, 0, 0, 10}, {1, 1, 1, 1, 1, 1});
    l.targets[0] = {TARGET_TYPE::BOMB_BREAKER, 3, 0};
    l.targets[1] = {TARGET_TYPE::RAINBOW, 1, 0};
    l.targets[2] = {TARGET_TYPE::COOKIE, 30, 1};
    l.targetText = "Blast 3 bombs and a rainbow cookie, collect 30 blue cookies";
    return true;
}

// Level 4 brings the marshmallows: each taught swap (row 4 and row 6, columns 4 to 5) makes a
// run beside two of them. Blue and green never drop in, so the second lesson's row stays as
// drawn.
bool level4(LevelSpec& l, std::string& e) {
    if (!draw(l, 8, 9, {},
              {"g b g b g b g b", "b g b g b o g g", "b g b g b b M g", "g b g b g b M b", "b g b g b g b g",
               "g b g b b g g b", "b g b g g b g g", "g b g b g b M M", "b g b g b g b g"},
              e))
        return false;
    useColours(l, {0, 0, 10, 10, 10, 10}, {1, 1, 1, 1, 1, 1});
    l.targets[0] = {TARGET_TYPE::MARSHMALLOW, 16, 0};
    l.targets[1] = {TARGET_TYPE::COOKIE, 25, 5};
    l.targetText = "Clear 16 marshmallows and collect 25 red cookies";
    return true;
}

// Level 5 brings the waffles: the taught swap (row 4, columns 6 to 7) makes a red column on the
// waffle band.
bool level5(LevelSpec& l, std::string& e) {
    if (!draw(l, 9, 9, {},
              {". . . . . . . . .", ". . . . . . . . .", ". . . . . g y b o", ". . . . . y b r g", ". . . . . o r b y",
               ". . . . . b g r o", ". . . . . y o g b", ". . . . . . . . .", ". . . . . . . . ."},
              e))
        return false;
    if (!drawWaffles(l, {"000000000", "000000000", "000000000", "011111110", "011111110", "011111110", "000000000",
                         "000000000", "000000000"},
                     e))
        return false;
    useColours(l, {10, 10, 10, 0, 10, 10}, {1, 1, 1, 0, 1, 1});
    l.targets[0] = {TARGET_TYPE::WAFFLE, 21, 0};
    l.targetText = "Crunch all 21 waffles";
    return true;
}

// Level 6 is the first without a lesson; its opening swap (row 5, columns 0 to 1) is still the
// one the filter table names, a red column.
bool level6(LevelSpec& l, std::string& e) {
    if (!draw(l, 9, 9, {"#.......#", ".........", ".........", ".........", ".........", ".........", ".........",
                        ".........", "........."},
              {"_ . . . . . . . _", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "g b y . . . . . .",
               "r y g . . . . . .", "b r o . . . . . .", "y r b . . . . . .", "o g y . . . . . ."},
              e))
        return false;
    useColours(l, {10, 10, 10, 0, 10, 10}, {1, 1, 1, 0, 1, 1});
    l.targets[0] = {TARGET_TYPE::BOMB_BREAKER, 3, 0};
    l.targets[1] = {TARGET_TYPE::COOKIE, 35, 3};
    l.targetText = "Blast 3 bombs and collect 35 orange cookies";
    return true;
}

// Level 999, the board's test level: every cookie, every breaker of every colour, the rainbow,
// marshmallow, gingerbread, chocolate of one to six layers, rock candy and all twenty
// collectibles, over waffles of one to three layers and under cages, on a board with holes and
// pass-through cells. Matchable pieces follow the colour cycle along board order, which on a
// board 9 wide never puts two of a colour side by side or one above the other.
bool level999(LevelSpec& l, std::string& e) {
    (void)e;
    l.resize(9, 11);
    std::vector<ITEM_TYPE> kinds;
    for (int c = 1; c <= 6; ++c) kinds.push_back(CookieOfColor(c));
    for (ITEM_TYPE (*make)(int) : {ColumnBreakerOfColor, RowBreakerOfColor, BombBreakerOfColor, XBreakerOfColor})
        for (int c = 1; c <= 6; ++c) kinds.push_back(make(c));
    for (int c = 1; c <= 6; ++c) kinds.push_back(itemType(28 + c));  // gingerbread
    for (int c = 1; c <= 6; ++c) kinds.push_back(itemType(41 + c));  // rock candy
    for (int n = 1; n <= 6; ++n) kinds.push_back(itemType(34 + n));  // chocolate
    for (int n = 1; n <= 20; ++n) kinds.push_back(itemType(53 + n)); // collectibles
    kinds.push_back(ITEM_TYPE::COOKIE_RAINBOW);
    kinds.push_back(ITEM_TYPE::MARSHMALLOW);
    kinds.push_back(ITEM_TYPE::GINGERBREAD_RANDOM);
    kinds.push_back(ITEM_TYPE::ROCK_CANDY_RANDOM);
    // Holes in the top corners, a pass-through pair in the middle of the board.
    for (int k : {l.order(0, 0), l.order(0, 8), l.order(5, 4), l.order(6, 4)})
        l.tiles[static_cast<std::size_t>(k)] = k < l.order(5, 0) ? TILE_TYPE::NONE : TILE_TYPE::PASS_THROUGH;
    l.paintChecker();
    // Matchable kinds go where their colour fits the cycle; the others anywhere.
    std::vector<ITEM_TYPE> matchable, others;
    for (ITEM_TYPE t : kinds) {
        const int c = FamilyColor(t) ? FamilyColor(t) : (IsGingerbreadType(t) ? toInt(t) - 28 : 0);
        (c ? matchable : others).push_back(t);
    }
    std::size_t nextOther = 0;
    std::array<std::vector<ITEM_TYPE>, 7> byColour;
    for (ITEM_TYPE t : matchable) byColour[static_cast<std::size_t>(FamilyColor(t) ? FamilyColor(t) : toInt(t) - 28)].push_back(t);
    for (int k = 0; k < l.width * l.height; ++k) {
        const auto u = static_cast<std::size_t>(k);
        if (l.tiles[u] == TILE_TYPE::NONE || l.tiles[u] == TILE_TYPE::PASS_THROUGH) {
            l.items[u] = ITEM_TYPE::NONE;
            continue;
        }
        auto& pool = byColour[static_cast<std::size_t>(k % 6 + 1)];
        if (!pool.empty() && (k % 2 == 0 || nextOther >= others.size())) {
            l.items[u] = pool.front();
            pool.erase(pool.begin());
        } else if (nextOther < others.size()) {
            l.items[u] = others[nextOther++];
        } else {
            l.items[u] = ITEM_TYPE::COOKIE_RAMDOM;
        }
    }
    // Waffles of every thickness under the lower rows, cages over a few pieces.
    for (int j = 0; j < l.width; ++j) {
        l.waffles[static_cast<std::size_t>(l.order(8, j))] = static_cast<WAFFLE_TYPE>(j % 3 + 1);
        l.waffles[static_cast<std::size_t>(l.order(9, j))] = WAFFLE_TYPE::WAFFLE_1;
    }
    for (int j : {1, 3, 5, 7}) l.cages[static_cast<std::size_t>(l.order(7, j))] = CAGE_TYPE::CAGE_1;
    l.cookies = {1, 1, 1, 1, 1, 1};
    l.cookieWeights = {10, 10, 10, 10, 10, 10};
    l.gingerbread = {1, 1, 1, 1, 1, 1};
    l.gingerbreadWeights = {10, 10, 10, 10, 10, 10};
    l.gingerbreadMax = 3;
    l.gingerbreadMarkers = {1, 3, 5, 7};
    l.targets[0] = {TARGET_TYPE::COOKIE, 10, 1};
    l.targets[1] = {TARGET_TYPE::WAFFLE, 12, 0};
    l.targets[2] = {TARGET_TYPE::MARSHMALLOW, 1, 0};
    l.targets[3] = {TARGET_TYPE::COLLECTIBLE, 1, 1};
    l.collectColumns = {0, 2, 4, 6, 8};
    l.collectibleMax = 2;
    l.targetText = "The test level: every piece, blocker and special";
    l.moves = 50;
    l.stars = {1000, 3000, 6000};
    return true;
}

}  // namespace

std::optional<LevelSpec> handLevel(int number, std::string& error) {
    LevelSpec l;
    l.number = number;
    bool ok = false;
    switch (number) {
        case 1: ok = level1(l, error); break;
        case 2: ok = level2(l, error); break;
        case 3: ok = level3(l, error); break;
        case 4: ok = level4(l, error); break;
        case 5: ok = level5(l, error); break;
        case 6: ok = level6(l, error); break;
        case 999: ok = level999(l, error); break;
        default: return std::nullopt;
    }
    if (!ok) return std::nullopt;
    l.cake = number == 999 ? 10 : number;
    return l;
}

}  // namespace cc::levels
