/*
 * Plays one level with no person at the screen, from a list of boosters and swaps or from a
 * recorded replay. Both entry points start with open, which makes the game, loads the level and
 * builds the scene; they then queue pointer events, step the game in 1/60 second frames and let
 * finish write the report. A Session carries the game, its board and the growing result through
 * these steps. Each event is stored with the number of the frame that takes it, which is what lets
 * a run be repeated.
 */
#include "board/runner/LevelRun.h"

#include "board/Board.h"
#include "board/BoardScene.h"
#include "board/LevelLoader.h"
#include "board/Booster.h"
#include "board/runner/BoardStateJson.h"
#include "economy/BoosterStock.h"
#include "progress/Configure.h"
#include "progress/GameData.h"

namespace cc {

namespace {

// Recording and playback share this step. A replay stores frame numbers and no times, so a
// different step would put its events at other moments of play.
constexpr double kFrame = 1.0 / 60.0;

// A game with the level loaded and the play scene built; the board has started.
struct Session {
    // Owns the game that `board` below points into, so the board may be used only while the
    // session lives. The result is returned by value and outlasts both.
    std::unique_ptr<Game> game;
    Board* board = nullptr;
    RunResult result;
};

// A level that has ended counts as at rest, whatever the state says, so that waits finish there
// too. Otherwise the board must be waiting for a swap, with swapping unlocked and its counters
// idle.
bool boardIdle(const Board& b) {
    return b.levelEnd != LevelEnd::None ||
           (b.state == GAME_STATE::WAITING_USER_SWAP && !b.lockSwap && b.countersIdle());
}

// The level is loaded before the scene is built, and the board exists only after that. Each
// failure returns with `board` null and the status and message already set, so callers test just
// the pointer.
Session open(int level, const std::string& text, const std::string& source, std::uint64_t seed,
             const GameFactory& makeGame, bool throwawayPlayer = true) {
    Session s;
    s.game = makeGame(seed);
    Game& game = *s.game;
    if (throwawayPlayer) {
        GameData& data = game.gameData();
        // Capped at the last numbered level and only ever raised: if maxLevel were 300, playing
        // level 1000 would save 300, and a player already at 300 is left alone.
        const int reached = std::min(level, game.configure().maxLevel);
        if (data.GetOpendedLevel() < reached) data.SaveOpendedLevel(reached);
    }
    LevelLoader& loader = game.levelLoader();
    loader.level = level;
    std::string levelText = text;
    std::string name = source.empty() ? "Levels/" + std::to_string(level) : source;
    // Text handed in by the caller wins; the game's store is read only when there is none. The
    // store is asked by level number, while `name` serves the messages and the replay.
    if (levelText.empty()) {
        auto stored = game.resources.store().readText(ResourceKind::Text, "Levels/" + std::to_string(level));
        if (!stored) {
            s.result.status = RunStatus::BadLevel;
            s.result.message = name + ": Can not load level data";
            return s;
        }
        levelText = *stored;
    }
    if (LevelLoadResult r = loader.LoadLevelText(levelText, name); !r) {
        s.result.status = RunStatus::BadLevel;
        s.result.message = r.error;
        return s;
    }
    // Recorded once the level has loaded, with the text really used, so a level read from the
    // store ends up in the replay in full.
    s.result.replay.level = level;
    s.result.replay.levelSource = name;
    s.result.replay.levelText = levelText;
    s.result.replay.seed = seed;
    // The game's own play scene when it has one (its popups, top bar and board), made complete
    // with bare roots where a template is missing.
    if (game.scenes.has("Play") && game.scenes.load("Play")) game.frame(kFrame);
    buildBarePlayScene(game);
    game.frame(kFrame);  // the board starts
    s.board = game.board();
    if (!s.board) {
        s.result.status = RunStatus::BadLevel;
        s.result.message = name + ": the play scene has no board";
    }
    return s;
}

// Advances virtual time until `done`, skipping quiet frames; false after the settle limit.
template <class Done>
bool runUntil(Game& game, Done done) {
    // Fixed when the wait begins, so each wait has its own 600 virtual seconds, not a share of one
    // limit for the run.
    const Nanos end = game.clock.nowNs() + toNanos(kRunnerSettleSeconds);
    // The condition is tested before the limit: one that already holds costs no frame, and one met
    // by the last step still counts.
    while (!done()) {
        if (game.clock.nowNs() >= end) return false;
        game.advance(kFrame);
    }
    return true;
}

// Only hands the event to the input. The caller must run a frame afterwards, and it is the caller
// that matches `in.frame` to the clock.
void queue(Game& game, const ReplayInput& in) {
    const Vec2 at{in.x, in.y};
    switch (in.kind) {
        case ReplayInput::Kind::Down: game.input.pointerDown(at); break;
        case ReplayInput::Kind::Move: game.input.pointerMove(at); break;
        case ReplayInput::Kind::Up: game.input.pointerUp(at); break;
    }
}

// Goes from the board's own space to the world and then through the camera. It is worked out at
// each call, so it follows the root and camera as they stand at that moment.
Vec2 canvasOf(Game& game, Board& b, int row, int column) {
    return game.camera.worldToCanvas(b.root().transformPoint(b.NodeLocalPosition(row, column)));
}

bool cellOnBoard(const Board& b, int row, int column) {
    return row >= 0 && row < b.rows() && column >= 0 && column < b.columns();
}

// Gives the booster's name and cell, such as "name,2,3", or "name,2,3,2,4" with a second cell. A
// negative row2 means there is none.
std::string boosterUseName(const BoosterUse& u) {
    std::string out = std::string(boosterTypeName(u.type)) + "," + std::to_string(u.row) + "," + std::to_string(u.column);
    if (u.row2 >= 0) out += "," + std::to_string(u.row2) + "," + std::to_string(u.column2);
    return out;
}

// A press and release at a canvas point, one frame each, recorded in the replay.
void tap(Game& game, Session& s, Vec2 at) {
    for (ReplayInput in : {ReplayInput{0, ReplayInput::Kind::Down, at.x, at.y}, ReplayInput{0, ReplayInput::Kind::Up, at.x, at.y}}) {
        // Stamped with the frame about to run: after 40 frames the press gets 41 and the release
        // 42.
        in.frame = game.clock.frameCount() + 1;
        queue(game, in);
        s.result.replay.inputs.push_back(in);
        game.frame(kFrame);
    }
}

std::string swapName(const SwapMove& m) {
    return std::to_string(m.row) + "," + std::to_string(m.column) + "," + std::string(swapDirectionName(m.direction));
}

// Reached only after the waits have succeeded, so a failed run keeps its json and text empty and
// its endFrame at 0. Level and seed are taken from the replay that open filled in.
void finish(Session& s) {
    s.result.replay.endFrame = s.game->clock.frameCount();
    s.result.json = boardStateJson(*s.board, s.result.replay.level, s.result.replay.seed);
    s.result.text = boardStateText(*s.board, s.result.replay.level, s.result.replay.seed);
}

}  // namespace

// All swaps and booster cells are checked against the board before the first input, so a mistyped
// request stops the run before anything is played. Boosters then go first, followed by the swaps.
RunResult runLevel(const RunRequest& request, const GameFactory& makeGame) {
    Session s = open(request.level, request.levelText, request.levelSource, request.seed, makeGame, request.throwawayPlayer);
    if (!s.board) return s.result;
    Game& game = *s.game;
    Board& b = *s.board;
    for (const SwapMove& m : request.swaps) {
        if (m.row < 0 || m.row >= b.rows() || m.column < 0 || m.column >= b.columns() ||
            m.direction == SWAP_DIRECTION::NONE) {
            s.result.status = RunStatus::BadSwap;
            s.result.message = "--swap " + swapName(m) + ": no such cell or direction on the " +
                               std::to_string(b.rows()) + " x " + std::to_string(b.columns()) + " board";
            return s.result;
        }
    }
    for (const BoosterUse& use : request.boosters) {
        const std::string name = boosterUseName(use);
        // The middle test compares two yes-or-no facts, so the oven must have a second cell and no
        // other booster may. An oven with row2 at -1 gives true != false and is refused; another
        // type with row2 at 3 gives false != true and is refused as well.
        if (!cellOnBoard(b, use.row, use.column) || (use.type == BOOSTER_TYPE::OVEN_BREAKER) != (use.row2 >= 0) ||
            (use.row2 >= 0 && !cellOnBoard(b, use.row2, use.column2))) {
            s.result.status = RunStatus::BadSwap;
            s.result.message = "--booster " + name + ": no such cell on the " + std::to_string(b.rows()) + " x " +
                               std::to_string(b.columns()) + " board" +
                               (use.type == BOOSTER_TYPE::OVEN_BREAKER ? " (the oven takes two cells)" : "");
            return s.result;
        }
    }
    for (const BoosterUse& use : request.boosters) {
        const std::string name = boosterUseName(use);
        // The wait also stops when the level has ended or no moves are left, since a board in that
        // condition may take no more input and the wait would run to its limit.
        if (!runUntil(game, [&] { return b.acceptsInput() || b.levelEnd != LevelEnd::None || b.moveLeft <= 0; })) {
            s.result.status = RunStatus::Timeout;
            s.result.message = "timeout: the board did not take input before --booster " + name;
            return s.result;
        }
        // The wait ended because play is over, not because the board is ready. That leaves a note
        // and the status stays Ok.
        if (!b.acceptsInput()) {
            s.result.notes.push_back("the level ended before --booster " + name + "; it was not used");
            break;
        }
        Booster* bar = findBoosterBar(game);
        GameObject* button = bar ? bar->button[static_cast<std::size_t>(use.type)].get() : nullptr;
        if (!button) {
            s.result.status = RunStatus::BadSwap;
            s.result.message = "--booster " + name + ": the play scene has no booster bar";
            return s.result;
        }
        if (!bar->unlocked(use.type)) {
            s.result.status = RunStatus::BadSwap;
            s.result.message = "--booster " + name + ": locked until level " + std::to_string(Booster::unlockLevel(use.type)) +
                               " (the player has opened level " + std::to_string(game.gameData().GetOpendedLevel()) + ")";
            return s.result;
        }
        // Tested before the press, because with none in stock the button opens a popup and the
        // board taps below would no longer use a booster.
        if (boosterStock(game.gameData(), use.type) < 1) {
            s.result.status = RunStatus::BadSwap;
            s.result.message = "--booster " + name + ": none in stock (pressing it opens its purchase popup)";
            return s.result;
        }
        // The button must come first, as it selects the booster that the cell press then uses.
        // Each tap runs two frames, so this takes four, or six with a second cell.
        tap(game, s, button->position().xy());
        tap(game, s, canvasOf(game, b, use.row, use.column));
        if (use.row2 >= 0) tap(game, s, canvasOf(game, b, use.row2, use.column2));
        // Rest alone is not enough: the board can be idle with the booster still selected when the
        // cell gave it nothing to act on.
        if (!runUntil(game, [&] { return boardIdle(b) && b.booster == BOOSTER_TYPE::NONE; })) {
            s.result.status = RunStatus::Timeout;
            s.result.message = "timeout: the board did not settle within " +
                               std::to_string(static_cast<int>(kRunnerSettleSeconds)) + " s after --booster " + name +
                               (b.booster != BOOSTER_TYPE::NONE ? " (the booster is still selected: nothing it acts on there)" : "");
            return s.result;
        }
    }
    for (std::size_t k = 0; k < request.swaps.size(); ++k) {
        const SwapMove& m = request.swaps[k];
        if (!runUntil(game, [&] { return b.acceptsInput() || b.levelEnd != LevelEnd::None || b.moveLeft <= 0; })) {
            s.result.status = RunStatus::Timeout;
            s.result.message = "timeout: the board did not take input within " +
                               std::to_string(static_cast<int>(kRunnerSettleSeconds)) + " s before swap " +
                               std::to_string(k + 1) + " (" + swapName(m) + ")";
            return s.result;
        }
        // Leaves the loop but not the run: the board is still reported below, and swaps are
        // numbered from 1 in the note.
        if (!b.acceptsInput()) {
            s.result.notes.push_back("the level ended before swap " + std::to_string(k + 1) + " (" + swapName(m) +
                                     "); the remaining swaps were not made");
            break;
        }
        // Rows grow downward, so a swap of cell 2,3 to the TOP heads for 1,3 and one to the RIGHT
        // for 2,4.
        int dr = 0, dc = 0;
        switch (m.direction) {
            case SWAP_DIRECTION::TOP: dr = -1; break;
            case SWAP_DIRECTION::BOTTOM: dr = 1; break;
            case SWAP_DIRECTION::LEFT: dc = -1; break;
            case SWAP_DIRECTION::RIGHT: dc = 1; break;
            case SWAP_DIRECTION::NONE: break;
        }
        // Toward the neighbour by one cell: past the drag threshold, as a finger would go.
        const Vec2 from = canvasOf(game, b, m.row, m.column);
        const Vec2 to = canvasOf(game, b, m.row + dr, m.column + dc);
        for (ReplayInput in : {ReplayInput{0, ReplayInput::Kind::Down, from.x, from.y},
                               ReplayInput{0, ReplayInput::Kind::Move, to.x, to.y},
                               ReplayInput{0, ReplayInput::Kind::Up, to.x, to.y}}) {
            // The stamp is taken anew for each event because every pass runs a frame: after 100
            // frames the three events get 101, 102 and 103.
            in.frame = game.clock.frameCount() + 1;
            queue(game, in);
            s.result.replay.inputs.push_back(in);
            game.frame(kFrame);
        }
        // Lets everything the swap set off play out, so that the next swap, or the report, meets a
        // board at rest.
        if (!runUntil(game, [&] { return boardIdle(b); })) {
            s.result.status = RunStatus::Timeout;
            s.result.message = "timeout: the board did not settle within " +
                               std::to_string(static_cast<int>(kRunnerSettleSeconds)) + " s after swap " +
                               std::to_string(k + 1) + " (" + swapName(m) + ")";
            return s.result;
        }
    }
    // With neither swaps nor boosters nothing has waited for the board yet, so its start is given
    // time to settle before it is reported.
    if (request.swaps.empty() && !runUntil(game, [&] { return boardIdle(b); })) {
        s.result.status = RunStatus::Timeout;
        s.result.message = "timeout: the board did not settle within " +
                           std::to_string(static_cast<int>(kRunnerSettleSeconds)) + " s";
        return s.result;
    }
    finish(s);
    return s.result;
}

// Inputs go in by frame number alone, without asking whether the board is ready. This relies on
// the same level text, seed and frame step as in the recording. They are copied into a new replay,
// so the result carries its own record.
RunResult replayLevel(const Replay& replay, const GameFactory& makeGame, bool throwawayPlayer) {
    Session s = open(replay.level, replay.levelText, replay.levelSource, replay.seed, makeGame, throwawayPlayer);
    if (!s.board) return s.result;
    Game& game = *s.game;
    Board& b = *s.board;
    // Frame by frame: each input is taken in exactly the frame it was taken in when recorded.
    for (const ReplayInput& in : replay.inputs) {
        // Opening has already run a frame or two, and those cannot take an input any more: with
        // the clock at 2, an input for frame 2 is refused and frame 3 is the earliest possible.
        if (in.frame <= game.clock.frameCount()) {
            s.result.status = RunStatus::BadSwap;
            s.result.message = "the replay's input at frame " + std::to_string(in.frame) +
                               " comes before the board's first frames; it was not recorded by this game";
            return s.result;
        }
        while (game.clock.frameCount() + 1 < in.frame) game.frame(kFrame);
        // The clock now stands one short of the input's frame. From 10, with an input at 50, the
        // loop above runs 39 quiet frames and the frame below is the 50th.
        queue(game, in);
        s.result.replay.inputs.push_back(in);
        game.frame(kFrame);
    }
    if (!runUntil(game, [&] { return boardIdle(b); })) {
        s.result.status = RunStatus::Timeout;
        s.result.message = "timeout: the board did not settle within " +
                           std::to_string(static_cast<int>(kRunnerSettleSeconds)) + " s after the last input";
        return s.result;
    }
    finish(s);
    // An endFrame of 0 means that none was recorded, so there is nothing to compare. A difference
    // is only noted and the status stays Ok.
    if (replay.endFrame && s.result.replay.endFrame != replay.endFrame)
        s.result.notes.push_back("the replay ended at frame " + std::to_string(s.result.replay.endFrame) +
                                 ", the recorded run at frame " + std::to_string(replay.endFrame));
    return s.result;
}

}  // namespace cc
