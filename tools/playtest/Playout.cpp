#include "Playout.h"

#include "BotPlayer.h"
#include "board/Board.h"
#include "board/BoardScene.h"
#include "board/runner/PointerSwap.h"
#include "board/LevelLoader.h"
#include "game/Game.h"
#include "platform/null/NullPlatform.h"
#include "progress/StoredSettingKeys.h"

namespace cc::playtest {

namespace {
constexpr double kFrame = 1.0 / 60.0;

// Every cell's piece is a live piece that knows it is in that cell.
bool linksSound(const Board& b) {
    for (const Node& n : b.nodes)
        if (n.item && (!n.item->live() || n.item->node != &n)) return false;
    return true;
}

}  // namespace

PlayoutResult playLevel(const ParsedLevel& level, std::uint64_t seed, const PlayoutOptions& options,
                        const std::shared_ptr<ResourceStore>& resources) {
    PlayoutResult result;
    if (!level.error.empty()) {
        result.stuck = true;
        return result;
    }
    EngineOptions engineOptions;
    engineOptions.seed = seed;
    engineOptions.resources = resources;
    Platform platform = makeNullPlatform();
    // Sound off, as a player may set it: the rules take the same time and draw the same numbers
    // either way (the sound guards run regardless), and a silent game skips looking up its clips.
    platform.settings->setInt(keys::sound_on, 0);
    Game game(std::move(platform), std::move(engineOptions));
    LevelLoader& loader = game.levelLoader();
    loader.level = level.level;
    loader.useParsedLevel(level.description, level.names);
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
    SwapCells cells;  // the finder's table of the settled board, which the bot weighs the swaps on
    int refused = 0;
    const bool checkLinks = b.IsGingerbreadTarget();
    const Nanos limit = game.clock.nowNs() + toNanos(options.virtualSecondsLimit);
    auto finish = [&] {
        result.movesUsed = moves - b.moveLeft;
        result.score = b.score;
        result.frames = game.clock.frameCount();
        return result;
    };
    for (;;) {
        // A board that takes input but offers no swap (the recolouring found none) for this long
        // is stuck.
        Nanos noMoveSince = -1;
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
                findStandingSwaps(b, cells, swaps);
                if (!swaps.empty()) break;
                if (noMoveSince < 0) noMoveSince = game.clock.nowNs();
            }
            if (game.clock.nowNs() >= limit || (noMoveSince >= 0 && game.clock.nowNs() - noMoveSince > toNanos(30))) {
                result.stuck = true;
                return finish();
            }
            // Gingerbread levels step every frame and check the cells' links as they go: the board
            // can leave a released piece in a cell there, which a later step trips over.
            if (checkLinks) game.frame(kFrame);
            else game.advance(kFrame);
            if (checkLinks && !linksSound(b)) {
                result.broken = true;
                return finish();
            }
        }
        // A swap the board did not take (the pieces were not where the finger went) is tried
        // again a little later; a board that keeps refusing is stuck.
        if (game.clock.nowNs() >= limit || refused > 50) {
            result.stuck = true;
            return finish();
        }
        const SwapMove m = bot.choose(b, cells, swaps);
        const int movesBefore = b.moveLeft;
        swapByPointer(game, b, m.row, m.column, m.direction);
        if (b.moveLeft == movesBefore && !b.lockSwap && b.acceptsInput()) {
            ++refused;
            game.advance(0.25);
        } else {
            refused = 0;
        }
    }
}

}  // namespace cc::playtest
