// Heap allocations of the steady frame path: a 9 x 9 board at rest, stepped every frame (the hint
// watch polling, the hint shown and hidden again), and the same board during random swaps.
//
// The count comes from replacing the global operator new of this program, which is why this bench
// has a program of its own; the counter is the one global it needs.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "board/Board.h"
#include "board/BoardScene.h"
#include "board/LevelLoader.h"
#include "board/runner/SwapFinder.h"
#include "game/Game.h"
#include "platform/null/NullPlatform.h"

namespace {
// Constant-initialised, so allocations made by static constructors before main find a valid
// counter. Relaxed order is enough because only the total is read, and it guards no other data.
std::atomic<std::uint64_t> allocations{0};
}  // namespace

// The default array and nothrow forms of new forward here, so they are counted too; the
// over-aligned forms do not and stay out of the count.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for exhausted memory, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the replaced new comes from malloc, so both this and the sized form must hand it
// back to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace cc {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Each layer lists 81 cells, and a cell holds a tile id plus one: 2 in the item layer is tile "1",
// the random item, and 1 in the tile layer is tile "0", the light floor.
std::string nineByNine() {
    std::string cells, floors, none;
    for (int k = 0; k < 81; ++k) {
        cells += k ? ",2" : "2";
        floors += k ? ",1" : "1";
        none += k ? ",0" : "0";
    }
    return R"({"width": 9, "height": 9,
      "tilesets": [{"tiles": {"0": {"image": "t/light_tile.png"}, "1": {"image": "t/random_item.png"}}}],
      "layers": [{"name": "tile_layer", "data": [)" + floors + R"(]},
                 {"name": "waffle_layer", "data": [)" + none + R"(]},
                 {"name": "item_layer", "data": [)" + cells + R"(]},
                 {"name": "cage_layer", "data": [)" + none + R"(]}],
      "properties": {"cookies": "1,1,1,1,1,1", "cookies_weight": "10,10,10,10,10,10", "moves": 100000000,
                     "target_1": "2,100000000,1", "target_2": "", "target_3": "", "target_4": "",
                     "score_1_star": 1, "score_2_star": 2, "score_3_star": 3, "cake": 1, "target_text": ""}})";
}

// Returns null if the level is refused, which callers must check. Otherwise the board has accepted
// input and then run 1200 more frames, 20 seconds of game time.
std::unique_ptr<Game> restingBoard() {
    EngineOptions options;
    options.seed = 11;
    options.resources = std::make_shared<ResourceStore>(defaultResourceRoot());
    auto game = std::make_unique<Game>(makeNullPlatform(), std::move(options));
    game->levelLoader().level = 1000;
    if (!game->levelLoader().LoadLevelText(nineByNine(), "bench")) return nullptr;
    buildBarePlayScene(*game);
    game->frame(kFrame);
    while (!game->board()->acceptsInput()) game->frame(kFrame);
    // Through a first round of the hint watch, so what it loads once is loaded.
    for (int k = 0; k < 60 * 20; ++k) game->frame(kFrame);
    return game;
}

void BM_IdleBoardFrame(benchmark::State& state) {
    auto game = restingBoard();
    if (!game) {
        state.SkipWithError("the bench level does not load");
        return;
    }
    // Read after restingBoard returns, so loading, scene building and warm-up stay out of the
    // result.
    const std::uint64_t before = allocations.load();
    for (auto _ : state) game->frame(kFrame);
    state.counters["allocs/frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IdleBoardFrame)->Unit(benchmark::kMicrosecond)->Iterations(60 * 60);  // a minute at rest

void BM_SwapFrames(benchmark::State& state) {
    auto game = restingBoard();
    if (!game) {
        state.SkipWithError("the bench level does not load");
        return;
    }
    Board& board = *game->board();
    Random choice(5);
    std::vector<SwapMove> moves;
    std::uint64_t frames = 0, made = 0;
    const std::uint64_t before = allocations.load();
    for (auto _ : state) {
        // The vector is reused between iterations and keeps its capacity; anything the search
        // itself allocates is still counted.
        findStandingSwaps(board, moves);
        // An iteration that finds no swap, or a board not ready for one, steps a single frame and
        // makes no move, so made can end below the iteration count.
        if (moves.empty() || !board.acceptsInput()) {
            game->frame(kFrame);
            ++frames;
            continue;
        }
        const SwapMove& m = moves[static_cast<std::size_t>(choice.range(0, static_cast<int>(moves.size())))];
        // A swap at row 4, column 4 towards RIGHT gives dr 0 and dc 1, so the drag ends on row 4,
        // column 5.
        const int dr = m.direction == SWAP_DIRECTION::BOTTOM ? 1 : 0, dc = m.direction == SWAP_DIRECTION::RIGHT ? 1 : 0;
        const Vec2 from = game->camera.worldToCanvas(board.root().transformPoint(board.NodeLocalPosition(m.row, m.column)));
        const Vec2 to = game->camera.worldToCanvas(board.root().transformPoint(board.NodeLocalPosition(m.row + dr, m.column + dc)));
        // Press, drag and release each get a frame of their own, so the game handles them one
        // after another.
        for (int step = 0; step < 3; ++step) {
            if (step == 0) game->input.pointerDown(from);
            else if (step == 1) game->input.pointerMove(to);
            else game->input.pointerUp(to);
            game->frame(kFrame);
            ++frames;
        }
        // Frames spent settling count towards allocs/frame, and the next search starts from a
        // board at rest.
        while (!(board.acceptsInput() && !board.lockSwap && board.countersIdle())) {
            game->frame(kFrame);
            ++frames;
        }
        ++made;
    }
    // The floor of one avoids a division by zero. Both counters share one numerator: 1000
    // allocations over 500 frames and 10 moves read as 2 per frame and 100 per move.
    const double n = static_cast<double>(std::max<std::uint64_t>(frames, 1));
    state.counters["allocs/frame"] = static_cast<double>(allocations.load() - before) / n;
    state.counters["allocs/move"] = static_cast<double>(allocations.load() - before) / static_cast<double>(std::max<std::uint64_t>(made, 1));
}
BENCHMARK(BM_SwapFrames)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace
}  // namespace cc
