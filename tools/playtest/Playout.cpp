#include "Playout.h"

#include "BotPlayer.h"
#include "board/Board.h"
#include "board/BoardScene.h"
#include "board/LevelLoader.h"
#include "game/Game.h"
#include "platform/null/NullPlatform.h"

namespace cc::playtest {

namespace {
constexpr double kFrame = 1.0 / 60.0;

Vec2 canvasOf(Game& g, Board& b, int i, int j) {
    return g.camera.worldToCanvas(b.root().transformPoint(b.NodeLocalPosition(i, j)));
}
}  // namespace

PlayoutResult playLevel(const std::string& levelText, int level, std::uint64_t seed, const PlayoutOptions& options,
                        const std::shared_ptr<ResourceStore>& resources) {
    PlayoutResult result;
    EngineOptions engineOptions;
    engineOptions.seed = seed;
    engineOptions.resources = resources;
    Game game(makeNullPlatform(), std::move(engineOptions));
    LevelLoader& loader = game.levelLoader();
    loader.level = level;
    if (!loader.LoadLevelText(levelText, "Levels/" + std::to_string(level))) {
        result.stuck = true;
        return result;
    }
    if (options.moves > 0) loader.moves = options.moves;
    const int moves = loader.moves;
    buildBarePlayScene(game);
    game.frame(kFrame);
    Board* board = game.board();
    if (!board) {
        result.stuck = true;
        return result;
    }
    Board& b = *board;
    // The bot's own choices come from its own source, so the game's random draws stay the game's.
    BotPlayer bot(seed * 0x9E3779B97F4A7C15ull + 1);
    std::vector<SwapMove> swaps;
    const Nanos limit = game.clock.nowNs() + toNanos(options.virtualSecondsLimit);
    auto finish = [&] {
        result.movesUsed = moves - b.moveLeft;
        result.score = b.score;
        result.frames = game.clock.frameCount();
        return result;
    };
    for (;;) {
        // Wait for the board: input taken, the level over, or (when asked) the targets met.
        while (true) {
            if (options.stopAtCompletion && b.IsLevelCompleted()) {
                result.completed = true;
                return finish();
            }
            if (b.levelEnd != LevelEnd::None) {
                result.won = b.levelEnd == LevelEnd::Won;
                result.completed = result.won;
                result.stars = b.StarsFor(b.score);
                return finish();
            }
            if (b.acceptsInput() && b.countersIdle()) {
                findStandingSwaps(b, swaps);
                if (!swaps.empty()) break;
            }
            if (game.clock.nowNs() >= limit) {
                result.stuck = true;
                return finish();
            }
            game.advance(kFrame);
        }
        const SwapMove m = bot.choose(b, swaps);
        const int di = m.direction == SWAP_DIRECTION::BOTTOM ? 1 : 0, dj = m.direction == SWAP_DIRECTION::RIGHT ? 1 : 0;
        const Vec2 from = canvasOf(game, b, m.row, m.column), to = canvasOf(game, b, m.row + di, m.column + dj);
        game.input.pointerDown(from);
        game.frame(kFrame);
        game.input.pointerMove(to);
        game.frame(kFrame);
        game.input.pointerUp(to);
        game.frame(kFrame);
    }
}

}  // namespace cc::playtest
