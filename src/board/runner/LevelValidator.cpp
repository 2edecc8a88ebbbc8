/*
 * Checks a level text in two stages: first its targets, read from the loaded description, then the
 * start of a real board built from it. A text the loader refuses ends the check with that one
 * error; after that, problems are collected so that one call reports them together. The target
 * check needs only a description and makes no game.
 */
#include "board/runner/LevelValidator.h"

#include "board/Board.h"
#include "board/BoardScene.h"
#include "board/LevelLoader.h"

namespace cc {

namespace {
// The level number a checked file is played under: above the numbered levels, so no tutorial.
constexpr int kCheckedLevel = 1000;
}  // namespace

std::vector<std::string> unreachableTargets(const LevelDescription& level) {
    std::vector<std::string> problems;
    bool countable = false;
    for (int slot = 1; slot <= 4; ++slot) {
        const TARGET_TYPE type = level.targetType(slot);
        const int amount = level.targetAmount(slot);
        const std::string name = "target_" + std::to_string(slot);
        // An unused slot with amount 0 passes; a score target with amount 500 is reported.
        if ((type == TARGET_TYPE::NONE || type == TARGET_TYPE::SCORE) && amount > 0)
            problems.push_back(name + " asks for " + std::to_string(amount) + " of " +
                               (type == TARGET_TYPE::SCORE ? "a score target" : "an empty target type") +
                               ", which nothing in play counts; the level can never be completed");
        // With amount 10, colours 0 and 7 are reported while 1 and 6 pass. With amount 0 the
        // colour is not looked at.
        if (type == TARGET_TYPE::COOKIE && amount > 0 && (level.targetColor(slot) < 1 || level.targetColor(slot) > 6))
            problems.push_back(name + " counts cookies of colour " + std::to_string(level.targetColor(slot)) +
                               ", which is no cookie colour (1 to 6); the level can never be completed");
        // The kind alone decides, so a cookie slot reported for its colour does not also bring the
        // message about having no goal.
        if (type != TARGET_TYPE::NONE && type != TARGET_TYPE::SCORE) countable = true;
    }
    if (!countable)
        problems.push_back("no target slot has a kind that play counts (only score or empty slots); the level has no "
                           "goal to complete");
    return problems;
}

std::vector<std::string> validateLevelText(std::string_view text, std::string_view source, const GameFactory& makeGame) {
    std::vector<std::string> errors;
    // The seed is fixed, so each check of a file asks for its game with the same one.
    std::unique_ptr<Game> game = makeGame(1);
    LevelLoader& loader = game->levelLoader();
    loader.level = kCheckedLevel;
    if (LevelLoadResult r = loader.LoadLevelText(text, source); !r) {
        errors.push_back(r.error);
        return errors;
    }
    for (const std::string& p : unreachableTargets(loader)) errors.push_back(std::string(source) + ": " + p);
    buildBarePlayScene(*game);
    game->frame(1.0 / 60);  // the board starts: builds the cells and runs the bounded start pass
    // Read only after the frame above, since the board starts in that frame.
    if (Board* board = game->board(); board && !board->startProblem.empty())
        errors.push_back(std::string(source) + ": " + board->startProblem);
    return errors;
}

}  // namespace cc
