// Board throughput with the full timing semantics: random standing swaps on a 9 x 9 level with six
// colours, each made through the pointer and resolved to rest in virtual time (swap, destroy
// animations, falls, cascade polls, the turn's close, the hint watch), on one core.

#include <benchmark/benchmark.h>

#include "board/Board.h"
#include "board/BoardScene.h"
#include "board/LevelLoader.h"
#include "board/runner/SwapFinder.h"
#include "game/Game.h"
#include "platform/null/NullPlatform.h"

namespace cc {
namespace {

constexpr double kFrame = 1.0 / 60.0;

std::string nineByNine() {
    // Tile ids: 0 light floor, 1 random piece (layer values are ids + 1).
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

bool idle(const Board& b) { return b.state == GAME_STATE::WAITING_USER_SWAP && !b.lockSwap && b.countersIdle(); }

// Frames actually run (a skipped stretch of quiet frames costs one run frame).
template <class Done>
void advanceUntil(Game& game, Done done, std::uint64_t& framesRun) {
    while (!done()) {
        game.advance(kFrame);
        ++framesRun;
    }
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
    std::vector<SwapMove> moves;
    const Nanos startTime = game.clock.nowNs();
    const std::uint64_t startFrames = game.clock.frameCount();
    const int startScore = board.score;
    framesRun = 0;
    for (auto _ : state) {
        findStandingSwaps(board, moves);
        if (moves.empty()) {
            // No move left: the hint watch notices within 0.1 s and recolours the board.
            advanceUntil(game, [&] {
                findStandingSwaps(board, moves);
                return board.acceptsInput() && !moves.empty();
            }, framesRun);
        }
        const SwapMove& m = moves[static_cast<std::size_t>(choice.range(0, static_cast<int>(moves.size())))];
        const int dr = m.direction == SWAP_DIRECTION::BOTTOM ? 1 : 0, dc = m.direction == SWAP_DIRECTION::RIGHT ? 1 : 0;
        const Vec2 from = game.camera.worldToCanvas(board.root().transformPoint(board.NodeLocalPosition(m.row, m.column)));
        const Vec2 to =
            game.camera.worldToCanvas(board.root().transformPoint(board.NodeLocalPosition(m.row + dr, m.column + dc)));
        game.input.pointerDown(from);
        game.frame(kFrame);
        game.input.pointerMove(to);
        game.frame(kFrame);
        game.input.pointerUp(to);
        game.frame(kFrame);
        framesRun += 3;
        advanceUntil(game, [&] { return idle(board) && board.acceptsInput(); }, framesRun);
    }
    const double moves_ = static_cast<double>(state.iterations());
    state.counters["moves/s"] = benchmark::Counter(moves_, benchmark::Counter::kIsRate);
    state.counters["virtual_s/move"] = toSeconds(game.clock.nowNs() - startTime) / moves_;
    state.counters["frames/move"] = static_cast<double>(game.clock.frameCount() - startFrames) / moves_;
    state.counters["run_frames/move"] = static_cast<double>(framesRun) / moves_;
    state.counters["points/move"] = static_cast<double>(board.score - startScore) / moves_;
}
BENCHMARK(BM_RandomSwapsToRest)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
}  // namespace cc
