// Board throughput with the full timing semantics: random standing swaps on a 9 x 9 level with six
// colours, each made through the pointer and resolved to rest in virtual time (swap, destroy
// animations, falls, cascade polls, the turn's close, the hint watch), on one core. And the cost
// of a frame in the busiest cascade: two rainbow pieces swapped on a full 9 x 9 board, stepped
// frame by frame (for callgrind: --toggle-collect='*RunRainbowCascade*' counts only those frames).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>

#include "board/Board.h"
#include "board/BoardScene.h"
#include "board/LevelLoader.h"
#include "board/runner/PointerSwap.h"
#include "board/runner/SwapFinder.h"
#include "game/Game.h"
#include "platform/null/NullPlatform.h"

namespace cc {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// `rainbows`: the two middle cells of the top row hold rainbow pieces.
std::string nineByNine(bool rainbows = false) {
    // Tile ids: 0 light floor, 1 random piece, 2 rainbow (layer values are ids + 1).
    std::string cells, floors, none;
    for (int k = 0; k < 81; ++k) {
        cells += k ? "," : "";
        cells += rainbows && (k == 3 || k == 4) ? "3" : "2";
        floors += k ? ",1" : "1";
        none += k ? ",0" : "0";
    }
    return R"({"width": 9, "height": 9,
      "tilesets": [{"tiles": {"0": {"image": "t/light_tile.png"}, "1": {"image": "t/random_item.png"},
                              "2": {"image": "t/rainbow.png"}}}],
      "layers": [{"name": "tile_layer", "data": [)" + floors + R"(]},
                 {"name": "waffle_layer", "data": [)" + none + R"(]},
                 {"name": "item_layer", "data": [)" + cells + R"(]},
                 {"name": "cage_layer", "data": [)" + none + R"(]}],
      "properties": {"cookies": "1,1,1,1,1,1", "cookies_weight": "10,10,10,10,10,10", "moves": 100000000,
                     "target_1": "2,100000000,1", "target_2": "", "target_3": "", "target_4": "",
                     "score_1_star": 1, "score_2_star": 2, "score_3_star": 3, "cake": 1, "target_text": ""}})";
}

bool idle(const Board& b) { return b.state == GAME_STATE::WAITING_USER_SWAP && !b.lockSwap && b.countersIdle(); }

// Frames actually run (a skipped stretch of quiet frames costs one run frame).
template <class Done>
void advanceUntil(Game& game, Done done, std::uint64_t& framesRun) {
    while (!done()) {
        game.advance(kFrame);
        ++framesRun;
    }
}

// One move of the bench: a random standing swap through the pointer, resolved to rest. Kept out of
// line so callgrind can count the moves alone: --toggle-collect='*PlayRandomMove*'.
// The finder's table is kept from move to move, as the bot keeps it.
[[gnu::noinline]] void PlayRandomMove(Game& game, Board& board, Random& choice, SwapCells& cells,
                                      std::vector<SwapMove>& moves, std::uint64_t& framesRun) {
    findStandingSwaps(board, cells, moves);
    if (moves.empty()) {
        // No move left: the hint watch notices within 0.1 s and recolours the board.
        advanceUntil(game, [&] {
            findStandingSwaps(board, cells, moves);
            return board.acceptsInput() && !moves.empty();
        }, framesRun);
    }
    const SwapMove& m = moves[static_cast<std::size_t>(choice.range(0, static_cast<int>(moves.size())))];
    swapByPointer(game, board, m.row, m.column, m.direction);
    framesRun += 3;
    advanceUntil(game, [&] { return idle(board) && board.acceptsInput(); }, framesRun);
}

void BM_RandomSwapsToRest(benchmark::State& state) {
    EngineOptions options;
    options.seed = 11;
    options.resources = std::make_shared<ResourceStore>(defaultResourceRoot());
    Game game(makeNullPlatform(), std::move(options));
    game.levelLoader().level = 1000;
    if (!game.levelLoader().LoadLevelText(nineByNine(), "bench")) {
        state.SkipWithError("the bench level does not load");
        return;
    }
    buildBarePlayScene(game);
    game.frame(kFrame);
    Board& board = *game.board();
    std::uint64_t framesRun = 0;
    advanceUntil(game, [&] { return board.acceptsInput(); }, framesRun);

    Random choice(5);  // picks the moves; the game's own source stays the game's
    SwapCells cells;
    std::vector<SwapMove> moves;
    const Nanos startTime = game.clock.nowNs();
    const std::uint64_t startFrames = game.clock.frameCount();
    const int startScore = board.score;
    framesRun = 0;
    for (auto _ : state) PlayRandomMove(game, board, choice, cells, moves, framesRun);
    const double moves_ = static_cast<double>(state.iterations());
    state.counters["moves/s"] = benchmark::Counter(moves_, benchmark::Counter::kIsRate);
    state.counters["virtual_s/move"] = toSeconds(game.clock.nowNs() - startTime) / moves_;
    state.counters["frames/move"] = static_cast<double>(game.clock.frameCount() - startFrames) / moves_;
    state.counters["run_frames/move"] = static_cast<double>(framesRun) / moves_;
    state.counters["points/move"] = static_cast<double>(board.score - startScore) / moves_;
}
BENCHMARK(BM_RandomSwapsToRest)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
// The same 2,000 moves every run, for instruction counts that compare between builds:
// valgrind --tool=callgrind --toggle-collect='*PlayRandomMove*' board_bench --benchmark_filter=iterations
BENCHMARK(BM_RandomSwapsToRest)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// Swaps the two rainbows and steps every frame until the board rests again; the wall time of each
// frame goes to `frameSeconds`. Kept out of line so callgrind can count these frames alone.
[[gnu::noinline]] std::uint64_t RunRainbowCascade(Game& game, Board& board, std::vector<double>& frameSeconds) {
    const Vec2 from = game.camera.worldToCanvas(board.root().transformPoint(board.NodeLocalPosition(0, 3)));
    const Vec2 to = game.camera.worldToCanvas(board.root().transformPoint(board.NodeLocalPosition(0, 4)));
    std::uint64_t frames = 0;
    auto step = [&] {
        const auto t0 = std::chrono::steady_clock::now();
        game.frame(kFrame);
        frameSeconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        ++frames;
    };
    game.input.pointerDown(from);
    step();
    game.input.pointerMove(to);
    step();
    game.input.pointerUp(to);
    step();
    while (!(idle(board) && board.acceptsInput()) && frames < 100000) step();
    return frames;
}

void BM_RainbowPairCascadeFrame(benchmark::State& state) {
    std::vector<double> frameSeconds;
    std::vector<std::vector<double>> byFrame;  // [frame of the cascade][cascade]
    std::uint64_t frames = 0, cleared = 0;
    std::unique_ptr<Game> game;
    for (auto _ : state) {
        state.PauseTiming();
        game.reset();  // the last cascade's game goes outside the timing
        EngineOptions options;
        options.seed = 11;
        options.resources = std::make_shared<ResourceStore>(defaultResourceRoot());
        game = std::make_unique<Game>(makeNullPlatform(), std::move(options));
        game->levelLoader().level = 1000;
        if (!game->levelLoader().LoadLevelText(nineByNine(true), "bench")) {
            state.SkipWithError("the bench level does not load");
            return;
        }
        buildBarePlayScene(*game);
        game->frame(kFrame);
        Board& board = *game->board();
        while (!board.acceptsInput()) game->frame(kFrame);
        const int before = board.score;
        const std::size_t first = frameSeconds.size();
        state.ResumeTiming();
        frames += RunRainbowCascade(*game, board, frameSeconds);
        cleared += board.score > before ? 1 : 0;
        for (std::size_t k = first; k < frameSeconds.size(); ++k) {
            if (byFrame.size() <= k - first) byFrame.emplace_back();
            byFrame[k - first].push_back(frameSeconds[k]);
        }
    }
    // The busiest frame: the frame of the cascade whose median over the cascades is highest
    // (a median per frame keeps out the odd frame that the machine's other work delayed).
    double busiest = 0;
    for (std::vector<double>& times : byFrame) {
        std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
        busiest = std::max(busiest, times[times.size() / 2]);
    }
    std::sort(frameSeconds.begin(), frameSeconds.end());
    const double n = static_cast<double>(std::max<std::uint64_t>(frames, 1));
    state.counters["frames/cascade"] = n / static_cast<double>(state.iterations());
    state.counters["us/frame_mean"] = 1e6 * std::accumulate(frameSeconds.begin(), frameSeconds.end(), 0.0) / n;
    state.counters["us/frame_p50"] = frameSeconds.empty() ? 0 : 1e6 * frameSeconds[frameSeconds.size() / 2];
    state.counters["us/frame_p99"] = frameSeconds.empty() ? 0 : 1e6 * frameSeconds[frameSeconds.size() * 99 / 100];
    state.counters["us/busiest_frame"] = 1e6 * busiest;
    state.counters["scored"] = static_cast<double>(cleared) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RainbowPairCascadeFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace cc
