/*
 * Turns small text grids into level-file JSON, runs them in a headless game and reads the
 * resulting board back as text. A spec goes through levelJson, where tileNames supplies the layer
 * numbers, and then through loadText into the loader. A test loads first and then calls start or
 * play, since the board comes into being with the scene and most helpers reach through it. Moves
 * are made with pointer events and frames, not by calling the board's swap code. DestroyWatch is
 * polled between frames and keeps its own record of the pieces it has seen being destroyed.
 */
#include "BoardTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "board/BoardScene.h"
#include "board/runner/SwapFinder.h"
#include "progress/Configure.h"

namespace cc::test {

namespace {

// Splits at any run of whitespace, so rows may be padded to line up, and an empty row gives no
// tokens.
std::vector<std::string> tokens(const std::string& row) {
    std::istringstream in(row);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// Gives the index plus one, because 0 in a layer stands for an empty cell: "light_tile" at index 2
// becomes 3. An unknown name fails the test without stopping it and goes on as an empty cell.
int valueOf(const std::string& name) {
    const auto& names = tileNames();
    for (std::size_t k = 0; k < names.size(); ++k)
        if (names[k] == name) return static_cast<int>(k) + 1;
    ADD_FAILURE() << "no tile named " << name;
    return 0;
}

// One layer's data from a grid; `fill` when the grid is empty.
std::string layerData(const std::vector<std::string>& grid, int cells, const std::string& fill,
                      std::string (*name)(const std::string&)) {
    // The values form one flat list, row after row. For example, "blue - ?" in the item layer
    // becomes [11,0,9]: blue has index 10, a dash is 0 without a name lookup, and the question
    // mark is looked up as random_item at index 8.
    std::vector<int> values;
    for (const std::string& row : grid)
        for (const std::string& t : tokens(row)) values.push_back(t == "-" ? 0 : valueOf(name(t)));
    // The cell count is used just for an empty grid. A grid that is given is not checked against
    // it, so it must cover the whole board itself.
    if (grid.empty()) values.assign(static_cast<std::size_t>(cells), fill.empty() ? 0 : valueOf(fill));
    std::string out = "[";
    for (std::size_t k = 0; k < values.size(); ++k) out += (k ? "," : "") + std::to_string(values[k]);
    return out + "]";
}

// Any token other than the three letters gives a hole, so a mistyped floor does not fail the test
// by itself. A hole is the named tile none_tile with value 1, not the empty value 0.
std::string floorName(const std::string& t) {
    if (t == "L") return "light_tile";
    if (t == "D") return "dark_tile";
    if (t == "P") return "pass_through_tile";
    return "none_tile";
}
std::string same(const std::string& t) { return t == "?" ? "random_item" : t; }

}  // namespace

// The order of this list is the numbering, so a name inserted anywhere but at the end shifts all
// later values. The list is built on the first call, and the returned reference stays valid after
// that.
const std::vector<std::string>& tileNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {"none_tile", "pass_through_tile", "light_tile", "dark_tile",
                                      "waffle_1",  "waffle_2",          "waffle_3",   "cage_1",
                                      "random_item", "rainbow"};
        const char* colours[] = {"blue", "green", "orange", "purple", "red", "yellow"};
        // Each colour takes four places in a row, starting at index 10. For red_row_breaker that
        // is 10 + 4 * 4 + 2 = 28, so its layer value is 29.
        for (const char* c : colours)
            for (const char* suffix : {"", "_column_breaker", "_row_breaker", "_bomb_breaker"})
                n.push_back(std::string(c) + suffix);
        n.push_back("marshmallow");
        n.push_back("generic_gingerbread");
        for (const char* c : colours) n.push_back(std::string(c) + "_gingerbread");
        for (int k = 1; k <= 6; ++k) n.push_back("chocolate_" + std::to_string(k));
        n.push_back("generic_rock_candy");
        for (const char* c : colours) n.push_back(std::string(c) + "_rock_candy");
        for (const char* c : colours) n.push_back(std::string(c) + "_x_breaker");
        for (int k = 1; k <= 20; ++k) n.push_back("collectible_" + std::to_string(k));
        return n;
    }();
    return names;
}

// The board's size comes from the item grid alone: its rows give the height and the first row's
// tokens the width. A spec therefore needs items even when all its cells are to be empty, and its
// rows should be equally long.
std::string levelJson(const LevelSpec& spec) {
    const int height = static_cast<int>(spec.items.size());
    const int width = height ? static_cast<int>(tokens(spec.items[0]).size()) : 0;
    const int cells = width * height;
    std::string tiles;
    const auto& names = tileNames();
    // The keys here are the plain indices, one lower than the values that valueOf writes into the
    // layers.
    for (std::size_t k = 0; k < names.size(); ++k)
        tiles += std::string(k ? "," : "") + "\"" + std::to_string(k) + "\": {\"image\": \"../Tiles/" + names[k] + ".png\"}";
    auto quoted = [](const std::string& s) { return "\"" + s + "\""; };
    // The strings go in without escaping, so they must not contain quotes or backslashes of their
    // own. The extra text is the exception: it is pasted in as JSON after a comma and has to be
    // complete members without a comma at either end.
    std::string json = "{\"width\": " + std::to_string(width) + ", \"height\": " + std::to_string(height) +
                       ", \"tilesets\": [{\"tiles\": {" + tiles + "}}], \"layers\": [" +
                       "{\"name\": \"tile_layer\", \"data\": " + layerData(spec.tiles, cells, "light_tile", floorName) + "}," +
                       "{\"name\": \"waffle_layer\", \"data\": " + layerData(spec.waffles, cells, "", same) + "}," +
                       "{\"name\": \"item_layer\", \"data\": " + layerData(spec.items, cells, "", same) + "}," +
                       "{\"name\": \"cage_layer\", \"data\": " + layerData(spec.cages, cells, "", same) + "}]," +
                       "\"properties\": {\"cookies\": " + quoted(spec.cookies) + ", \"cookies_weight\": " +
                       quoted(spec.weights) + ", \"moves\": " + std::to_string(spec.moves) +
                       ", \"target_1\": " + quoted(spec.target1) + ", \"target_2\": " + quoted(spec.target2) +
                       ", \"target_3\": " + quoted(spec.target3) + ", \"target_4\": " + quoted(spec.target4) +
                       ", \"score_1_star\": " + std::to_string(spec.score1) + ", \"score_2_star\": " +
                       std::to_string(spec.score2) + ", \"score_3_star\": " + std::to_string(spec.score3) +
                       ", \"cake\": 1, \"target_text\": \"Test level\"" +
                       (spec.extra.empty() ? std::string() : ", " + spec.extra) + "}}";
    return json;
}

std::string fixturePath(const std::string& name) { return (fixturesDir() / "levels" / name).string(); }

std::string fixtureText(const std::string& name) {
    // Binary mode keeps the bytes as they are on disk. When the file cannot be opened the test
    // fails but continues, and the result is an empty string.
    std::ifstream in(fixturePath(name), std::ios::binary);
    EXPECT_TRUE(in) << "missing fixture " << name;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string shippedLevelText(const std::string& name) {
    std::ifstream in(defaultResourceRoot() / "data" / "levels" / (name + ".json"), std::ios::binary);
    EXPECT_TRUE(in) << "missing level " << name;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The same seed drives the game and, through a separate generator, the choice of swaps, so a
// failing run can be repeated. The function returns nothing because the fatal assertion inside
// needs that, and such a failure leaves this function but not its caller.
void playRandomSwaps(const std::string& level, std::uint64_t seed, int moves,
                     const std::function<void(Board&, int move, int frame)>& look) {
    BoardKit kit(seed, true);
    const LevelLoadResult loaded = kit.loadText(level);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    kit.play();
    Board& b = kit.board();
    Random choice(seed);
    std::vector<SwapMove> swaps;
    for (int m = 0; m < moves && b.levelEnd == LevelEnd::None; ++m) {
        look(b, m, -1);
        findStandingSwaps(b, swaps);
        if (swaps.empty()) break;
        // The upper bound is not part of the range, so the size itself can be passed; the check
        // above keeps it from being zero.
        const SwapMove& s = swaps[static_cast<std::size_t>(choice.range(0, static_cast<int>(swaps.size())))];
        // The swap list names a pair by its upper or left cell, so just down and right need an
        // offset. The drag is the difference of two canvas points, which takes care of rows going
        // down while canvas y goes up.
        const int dr = s.direction == SWAP_DIRECTION::BOTTOM ? 1 : 0, dc = s.direction == SWAP_DIRECTION::RIGHT ? 1 : 0;
        kit.drag(s.row, s.column, kit.canvasOfCell(s.row + dr, s.column + dc) - kit.canvasOfCell(s.row, s.column));
        // Waits at most 60 * 60 frames, one minute of game time. Rest alone is not enough, because
        // the next drag also needs the board to accept input, except when the level has ended.
        // Frame 0 comes after the frames that the drag has run itself.
        for (int f = 0; f < 60 * 60 && !(kit.idle() && (b.acceptsInput() || b.levelEnd != LevelEnd::None)); ++f) {
            kit.game().frame(1.0 / 60.0);
            look(b, m, f);
        }
    }
}

std::shared_ptr<ResourceStore> boardResources() {
    auto store = sourceResources();
    for (const char* name : {"TargetPopup", "CompletedPopup", "SucessPopup", "WinPopup", "LosePopup",
                             "levelFaildAnimPopup", "NoMatchesdPopup", "Plus5MovesPopup", "AmazingPopup",
                             "ExcellentPopup", "GreatPopup", "SettingsPopup", "RewardedPopup", "ShopPopupPlay"})
        store->put(ResourceKind::Template, std::string("Prefabs/Popups/") + name,
                   std::string(R"({"name": ")") + name + R"(", "components": [{"type": "Popup"}]})");
    return store;
}

// Compares x and y in board space and leaves z out. The piece's node is read just for the failure
// message.
void expectAt(const Item& piece, Vec3 at) {
    const GameObject* v = piece.gameObject();
    ASSERT_NE(v, nullptr);
    EXPECT_NEAR(v->localPosition.x, at.x, 1e-4) << "piece at " << piece.node->i << "," << piece.node->j;
    EXPECT_NEAR(v->localPosition.y, at.y, 1e-4) << "piece at " << piece.node->i << "," << piece.node->j;
}

BoardKit::BoardKit(std::uint64_t seed, bool hints) : tg(seed, boardResources()) {
    game().configure().showHint = hints;
}

LevelLoadResult BoardKit::load(const LevelSpec& spec, int level) { return loadText(levelJson(spec), level); }

// The level number is set before the text is parsed, and the same number forms the resource name,
// for example "Levels/33".
LevelLoadResult BoardKit::loadText(const std::string& json, int level) {
    loader().level = level;
    return loader().LoadLevelText(json, "Levels/" + std::to_string(level));
}

Board& BoardKit::start() {
    buildBarePlayScene(game());
    tg.runFrames(1);
    return board();
}

// A time-out is a non-fatal failure, so the caller gets the board back even when it does not take
// input yet.
Board& BoardKit::play() {
    Board& b = start();
    EXPECT_TRUE(tg.runUntil([&] { return b.acceptsInput(); }, 10)) << "the opening sequence did not end";
    return b;
}

Vec2 BoardKit::canvasOf(Vec3 boardPosition) {
    return game().camera.worldToCanvas(board().root().transformPoint(boardPosition));
}

Vec2 BoardKit::canvasOfCell(int r, int c) { return canvasOf(board().NodeLocalPosition(r, c)); }

// A frame runs after each pointer event, so the game meets press, move and release one at a time.
// The start point is worked out once, before the press, and move and release both refer to it.
void BoardKit::drag(int r, int c, Vec2 offset) {
    const Vec2 at = canvasOfCell(r, c);
    game().input.pointerDown(at);
    tg.runFrames(1);
    game().input.pointerMove(at + offset);
    tg.runFrames(1);
    game().input.pointerUp(at + offset);
    tg.runFrames(1);
}

// A true result says that the drag was made, not that the pieces matched or stayed exchanged.
// False means that the board took no input within 30 seconds.
bool BoardKit::swap(int r, int c, SWAP_DIRECTION direction) {
    if (!tg.runUntil([&] { return board().acceptsInput(); }, 30)) return false;
    const float cell = board().NodeSize() * game().camera.pixelsPerUnit();
    Vec2 offset{};
    switch (direction) {
        case SWAP_DIRECTION::TOP: offset = {0, cell}; break;
        case SWAP_DIRECTION::BOTTOM: offset = {0, -cell}; break;
        case SWAP_DIRECTION::LEFT: offset = {-cell, 0}; break;
        case SWAP_DIRECTION::RIGHT: offset = {cell, 0}; break;
        case SWAP_DIRECTION::NONE: break;
    }
    drag(r, c, offset);
    return true;
}

// An ended level counts as rest, since the board need not return to waiting for a swap then and a
// waiting test would run into its limit.
bool BoardKit::idle() {
    Board& b = board();
    return b.levelEnd != LevelEnd::None ||
           (b.state == GAME_STATE::WAITING_USER_SWAP && !b.lockSwap && b.countersIdle());
}

bool BoardKit::runUntilIdle(double limitSeconds) {
    return tg.runUntil([&] { return idle(); }, limitSeconds);
}

void BoardKit::clearCell(int r, int c) {
    Node* n = board().GetNode(r, c);
    if (n && n->item) board().ReleaseItem(*n->item);
}

std::pair<int, int> BoardKit::runUntilAppears(ITEM_TYPE type, double limitSeconds) {
    // Keeps this value when the time runs out, which is why the result of the wait can be ignored.
    // With several such pieces on the board the first in node order is reported.
    std::pair<int, int> at{-1, -1};
    (void)tg.runUntil(
        [&] {
            for (const Node& n : board().nodes)
                if (n.item && n.item->type == type) {
                    at = {n.i, n.j};
                    return true;
                }
            return false;
        },
        limitSeconds);
    return at;
}

void DestroyWatch::look() {
    for (const Node& n : board_.nodes) {
        const Item* p = n.item;
        if (!p || !p->destroying) continue;
        // A piece can stay in destruction over several frames, so its reference is remembered and
        // it is recorded once. The three lists below grow together: index k is the same piece in
        // all of them, and its time is that of the look that found it.
        if (std::find(seen_.begin(), seen_.end(), p->ref()) != seen_.end()) continue;
        seen_.push_back(p->ref());
        cells_.emplace_back(n.i, n.j);
        order_.emplace_back(itemFileName(p->type));
        times_.push_back(board_.engine().clock.time());
    }
}

bool DestroyWatch::until(TestGame& tg, const std::function<bool()>& done, double limit) {
    return tg.runUntil(
        [&] {
            // Looks before asking, so the condition may depend on this watch and the last frame is
            // still recorded.
            look();
            return done();
        },
        limit);
}

std::vector<std::string> DestroyWatch::mask() const {
    std::vector<std::string> rows(static_cast<std::size_t>(board_.rows()));
    for (int i = 0; i < board_.rows(); ++i)
        for (int j = 0; j < board_.columns(); ++j) {
            // A cell where several pieces went one after another still shows a single x.
            const bool hit = std::find(cells_.begin(), cells_.end(), std::pair{i, j}) != cells_.end();
            rows[static_cast<std::size_t>(i)] += std::string(j ? " " : "") + (hit ? "x" : ".");
        }
    return rows;
}

// Writes the same names and blanks that a LevelSpec row uses, so a board can be compared directly
// with the grid it came from, as in "blue - -".
std::string BoardKit::row(int r) {
    std::string out;
    Board& b = board();
    for (int j = 0; j < b.columns(); ++j) {
        const Node* n = b.GetNode(r, j);
        const std::string_view name = n && n->item ? itemFileName(n->item->type) : std::string_view("-");
        out += (j ? " " : "") + std::string(name);
    }
    return out;
}

std::vector<std::string> BoardKit::rows() {
    std::vector<std::string> out;
    for (int r = 0; r < board().rows(); ++r) out.push_back(row(r));
    return out;
}

}  // namespace cc::test
