#include "SoakPlay.h"

#include <random>

#include "BoardInvariants.h"
#include "board/runner/PointerSwap.h"
#include "board/Board.h"
#include "board/BoardScene.h"
#include "board/LevelLoader.h"
#include "board/runner/LevelRun.h"
#include "board/runner/SwapFinder.h"
#include "game/Game.h"
#include "platform/null/CapturedLog.h"

namespace cc::soak {

namespace {

constexpr double kFrame = 1.0 / 60.0;
// How long a board without a move is given to start mixing itself anew, and how many times in a
// row it may do so before the play stops.
constexpr double kRegenerateSeconds = 5;
constexpr int kMaxRegenerations = 5;

struct Play {
    Game& game;
    const SoakOptions& options;
    SoakReport report;

    Board* board() { return game.board(); }
    bool full() const { return report.violations.size() >= options.maxViolations; }

    void note(const std::string& when, const std::vector<std::string>& broken) {
        for (const auto& b : broken) {
            if (full()) return;
            report.violations.push_back(when + ": " + b);
        }
    }
    std::string when() const {
        return "move " + std::to_string(report.moves + 1) + ", frame " + std::to_string(game.clock.frameCount());
    }

    // Advances virtual time until `done`, checking the cell links after every frame; false when
    // the board is gone, a rule broke or the settle time ran out.
    template <class Done>
    bool runUntil(Done done, const char* what) {
        const Nanos end = game.clock.nowNs() + toNanos(options.settleSeconds);
        for (;;) {
            Board* b = board();
            if (!b) {
                note(when(), {"the board is gone"});
                return false;
            }
            note(when(), checkCellLinks(*b));
            if (full()) return false;
            if (done(*b)) return true;
            if (game.clock.nowNs() >= end) {
                note(when(), {std::string("the board did not ") + what + " within " +
                              std::to_string(static_cast<int>(options.settleSeconds)) + " s of virtual time"});
                return false;
            }
            game.advance(kFrame);
        }
    }

    // The board takes input with no swap to make and has not mixed itself anew. That is right
    // only when mixing cannot help: no plain cookie to recolour, or recolouring found no move
    // (the board says so in the log). Otherwise the player is stuck: a broken rule.
    void noMove(const Board& b) {
        const std::string after = "no standing swap after move " + std::to_string(report.moves);
        bool recolourable = false;
        for (const Node& n : b.nodes) recolourable = recolourable || (n.item && n.item->Movable() && n.item->IsCookie());
        const auto* log = dynamic_cast<const CapturedLog*>(&game.log());
        if (!recolourable) report.stopped = after + " (no plain cookie to mix anew)";
        else if (!log) report.stopped = after;
        else if (log->contains("no possible move even after recolouring")) report.stopped = after + " (mixing found none)";
        else note(when() + " (at rest)", {"no swap to make and the board was not mixed anew within " +
                                          std::to_string(static_cast<int>(kRegenerateSeconds)) + " s"});
    }

    void swap(Board& b, const SwapMove& m) {
        swapByPointer(game, b, m.row, m.column, m.direction);
    }
};

bool resting(const Board& b) {
    return b.levelEnd != LevelEnd::None || (b.state == GAME_STATE::WAITING_USER_SWAP && !b.lockSwap && b.countersIdle());
}

}  // namespace

SoakReport soakLevel(Game& game, std::string_view levelText, std::string_view source, const SoakOptions& options) {
    Play p{game, options, {}};
    LevelLoader& loader = game.levelLoader();
    loader.level = kRunnerDefaultLevel;  // past the numbered levels: no tutorial
    if (LevelLoadResult r = loader.LoadLevelText(levelText, source); !r) {
        p.report.problem = r.error;
        return p.report;
    }
    if (game.scenes.has("Play") && game.scenes.load("Play")) game.frame(kFrame);
    buildBarePlayScene(game);
    game.frame(kFrame);  // the board starts
    if (!p.board()) {
        p.report.problem = std::string(source) + ": the play scene has no board";
        return p.report;
    }
    if (const std::string& why = p.board()->startProblem; !why.empty()) {
        p.report.problem = std::string(source) + ": " + why;  // the level check refuses it too
        return p.report;
    }

    std::mt19937_64 choose(options.seed);
    std::vector<SwapMove> swaps;
    int regenerations = 0;
    while (p.report.moves < options.maxMoves) {
        // A held swap lock shows here as a board that never takes input again within the settle time.
        if (!p.runUntil([](const Board& b) { return b.acceptsInput() || b.levelEnd != LevelEnd::None || b.moveLeft <= 0; },
                        "take input"))
            break;
        if (p.board()->levelEnd == LevelEnd::None && !p.board()->acceptsInput()) {
            // Out of moves: the level-failed chain runs to its end screen. The lock is held on
            // purpose meanwhile, so the rules of a board at rest do not apply yet.
            if (!p.runUntil([](const Board& bb) { return bb.levelEnd != LevelEnd::None; }, "end the level")) break;
        }
        Board& b = *p.board();
        if (b.levelEnd != LevelEnd::None) {
            p.note(p.when() + " (level over)", checkLevelOver(b));
            p.note(p.when() + " (level over)", checkStocks(game));
            break;
        }
        p.note(p.when() + " (at rest)", checkAtRest(b));
        p.note(p.when() + " (at rest)", checkStocks(game));
        if (p.full()) break;
        swaps.clear();
        findStandingSwaps(b, swaps);
        if (swaps.empty()) {
            // The hint watch sees a board without a move a moment after it takes input and mixes
            // it anew; a board it cannot mix (no plain cookie, or mixing already failed) stays.
            const Nanos wait = game.clock.nowNs() + toNanos(kRegenerateSeconds);
            if (++regenerations <= kMaxRegenerations &&
                p.runUntil([&](const Board& bb) { return !bb.acceptsInput() || game.clock.nowNs() >= wait; },
                           "leave the board without a move") &&
                !p.board()->acceptsInput())
                continue;
            if (!p.full() && p.board()) p.noMove(*p.board());
            break;
        }
        const std::size_t pick = options.choose ? options.choose(b, swaps) : choose() % swaps.size();
        p.swap(b, swaps[pick < swaps.size() ? pick : 0]);
        ++p.report.moves;
        regenerations = 0;
        if (!p.runUntil(resting, "come to rest")) break;
    }
    if (Board* b = p.board()) {
        p.report.ended = b->levelEnd != LevelEnd::None;
        p.report.won = b->levelEnd == LevelEnd::Won;
    }
    p.report.frames = game.clock.frameCount();
    return p.report;
}

}  // namespace cc::soak
