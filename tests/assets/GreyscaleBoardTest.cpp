// The six cookie colours told apart without colour: a board of the six plain cookies is drawn by
// the game's renderer, turned to greyscale, and each colour's pieces are measured there, their
// silhouette (a 24 x 24 coverage grid) and their mean brightness. Every pair of colours must
// differ clearly in shape or in brightness. The greyscale picture is left in
// build/.../tests/assets/screenshots/greyscale for people to look at.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cmath>
#include <cstdio>

#include "../presentation/WindowCamera.h"
#include "board/Board.h"
#include "board/LevelLoader.h"
#include "progress/Configure.h"
#include "progress/StoredSettingKeys.h"
#include "support/TestGame.h"

namespace cc::test {
namespace {

constexpr int kSide = 6;
constexpr int kGrid = 24;

// Six rows of the six colours, each row shifted by two: no three alike in a line anywhere.
std::string sixColourLevel() {
    std::string items;
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j) items += (items.empty() ? "" : ",") + std::to_string(3 + (j + 2 * i) % kSide);
    std::string tiles;
    for (int k = 0; k < kSide * kSide; ++k) tiles += (k ? "," : "") + std::string(((k / kSide + k % kSide) % 2) ? "2" : "1");
    std::string zeros;
    for (int k = 0; k < kSide * kSide; ++k) zeros += k ? ",0" : "0";
    return R"({"width": 6, "height": 6, "tilesets": [{"tiles": {
        "0": {"image": "light_tile.png"}, "1": {"image": "dark_tile.png"}, "2": {"image": "blue.png"},
        "3": {"image": "green.png"}, "4": {"image": "orange.png"}, "5": {"image": "purple.png"},
        "6": {"image": "red.png"}, "7": {"image": "yellow.png"}}}],
      "layers": [{"name": "tile_layer", "data": [)" + tiles + R"(]},
                 {"name": "waffle_layer", "data": [)" + zeros + R"(]},
                 {"name": "item_layer", "data": [)" + items + R"(]},
                 {"name": "cage_layer", "data": [)" + zeros + R"(]}],
      "properties": {"cookies": "1,1,1,1,1,1", "cookies_weight": "1,1,1,1,1,1", "moves": 20,
                     "target_1": "2,10,1", "target_2": "", "target_3": "", "target_4": "",
                     "target_text": "Collect 10 blue cookies", "score_1_star": 1000, "score_2_star": 2000, "score_3_star": 3000, "cake": 1}})";
}

struct Measure {
    std::array<float, kGrid * kGrid> coverage{};  // share of piece pixels in each grid square
    double brightness = 0;                        // mean grey level of the piece pixels
    int pieces = 0;
};

// Grey level of pixel (x, y) of an RGBA surface.
double grey(const SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch + 4 * x;
    return 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
}

// Adds the piece drawn in the square of `size` px around (cx, cy): its pixels are those that
// differ from the floor around it, found at the square's corners.
void measurePiece(const SDL_Surface* s, int cx, int cy, int size, Measure& m) {
    const int x0 = cx - size / 2, y0 = cy - size / 2;
    double floor = 0;
    for (auto [dx, dy] : {std::pair{2, 2}, {size - 3, 2}, {2, size - 3}, {size - 3, size - 3}}) floor += grey(s, x0 + dx, y0 + dy);
    floor /= 4;
    std::array<int, kGrid * kGrid> inside{}, all{};
    double sum = 0;
    int count = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double g = grey(s, x0 + x, y0 + y);
            const int cell = (y * kGrid / size) * kGrid + x * kGrid / size;
            ++all[static_cast<std::size_t>(cell)];
            if (std::abs(g - floor) > 20) {
                ++inside[static_cast<std::size_t>(cell)];
                sum += g;
                ++count;
            }
        }
    for (std::size_t k = 0; k < all.size(); ++k)
        m.coverage[k] += all[k] ? static_cast<float>(inside[k]) / static_cast<float>(all[k]) : 0.0f;
    m.brightness += count ? sum / count : 0;
    ++m.pieces;
}

// Overlap of two silhouettes: 1 for the same shape, lower the more they differ.
double overlap(const Measure& a, const Measure& b) {
    double both = 0, either = 0;
    for (std::size_t k = 0; k < a.coverage.size(); ++k) {
        const bool ia = a.coverage[k] / static_cast<float>(a.pieces) > 0.5f;
        const bool ib = b.coverage[k] / static_cast<float>(b.pieces) > 0.5f;
        both += ia && ib;
        either += ia || ib;
    }
    return either ? both / either : 1;
}

TEST(GreyscaleBoard, TheSixCookiesDifferInShapeOrBrightnessWithoutTheirColours) {
    auto store = sourceResources();
    store->put(ResourceKind::Text, "Levels/40", sixColourLevel());
    TestGame tg(5, store);
    Game& game = tg.game();
    game.settings().setInt(keys::Welcome, 1);
    game.configure().showHint = false;
    WindowCamera camera(game, "greyscale");
    ASSERT_TRUE(camera.ok());
    game.levelLoader().level = 40;
    game.levelLoader().LoadLevel(false);
    game.scenes.load("Play");
    tg.runFrames(2);
    Board* board = game.board();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(tg.runUntil([&] { return board->state == GAME_STATE::WAITING_USER_SWAP && !board->lockSwap; }, 15));
    tg.runSeconds(1);
    const auto file = camera.shot("six_colours");
    ASSERT_FALSE(file.empty());

    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);

    std::array<Measure, 7> byColour{};
    const float ppu = game.camera.pixelsPerUnit();
    const int size = static_cast<int>(0.9f * ppu);
    for (Item* item : board->GetListItems()) {
        ASSERT_NE(item, nullptr);
        const int colour = FamilyColor(item->type);
        ASSERT_TRUE(colour >= 1 && colour <= 6) << itemFileName(item->type);
        GameObject* view = game.world.get(item->view);
        ASSERT_NE(view, nullptr);
        const Vec2 c = game.camera.worldToCanvas(view->transformPoint({0, 0, 0}));
        measurePiece(s, static_cast<int>(std::lround(540 + c.x)), static_cast<int>(std::lround(960 - c.y)), size,
                     byColour[static_cast<std::size_t>(colour)]);
    }

    // The greyscale board for people to look at.
    auto* px = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint8* p = px + static_cast<std::ptrdiff_t>(y) * s->pitch + 4 * x;
            p[0] = p[1] = p[2] = static_cast<Uint8>(std::lround(grey(s, x, y)));
        }
    EXPECT_EQ(IMG_SavePNG(s, (camera.folder() / "six_colours_greyscale.png").c_str()), 0);
    SDL_FreeSurface(s);

    for (int a = 1; a <= 6; ++a) {
        ASSERT_EQ(byColour[static_cast<std::size_t>(a)].pieces, kSide) << a;
        for (int b = a + 1; b <= 6; ++b) {
            const Measure& ma = byColour[static_cast<std::size_t>(a)];
            const Measure& mb = byColour[static_cast<std::size_t>(b)];
            const double shape = overlap(ma, mb);
            const double light = std::abs(ma.brightness / ma.pieces - mb.brightness / mb.pieces);
            std::printf("colours %d and %d: silhouette overlap %.2f, brightness apart %.0f\n", a, b, shape, light);
            EXPECT_TRUE(shape < 0.8 || light > 40) << "colours " << a << " and " << b << " look alike in greyscale: overlap "
                                                   << shape << ", brightness apart " << light;
        }
    }
}

}  // namespace
}  // namespace cc::test
