/*
 * Renders a board twice over, as a compact JSON object and as a few lines of text. Live values
 * such as moves, score and what is left of each target come from the board, while the goals come
 * from its level loader; level and seed are the caller's and are printed as given. Both functions
 * go through target slots 1 to 4 and then the cells row by row.
 */
#include "board/runner/BoardStateJson.h"

#include <nlohmann/json.hpp>

#include "board/Board.h"
#include "board/LevelLoader.h"

namespace cc {

using json = nlohmann::ordered_json;

// The ordered JSON type keeps keys in the order they are first assigned, so moving these
// assignments changes the order in the output.
std::string boardStateJson(Board& board, int level, std::uint64_t seed) {
    const LevelLoader& loader = board.levelLoader();
    json doc;
    doc["level"] = level;
    doc["seed"] = seed;
    doc["state"] = std::string(gameStateName(board.state));
    doc["moveLeft"] = board.moveLeft;
    doc["score"] = board.score;
    doc["star"] = board.star;
    // A finished level says how it ended.
    if (board.levelEnd == LevelEnd::Won) doc["result"] = "won";
    else if (board.levelEnd == LevelEnd::Lost) doc["result"] = "lost";
    json targets = json::array();
    // Slots count from 1, and all four are written even when empty, so slot n is found at index n
    // - 1.
    for (int slot = 1; slot <= 4; ++slot)
        targets.push_back({{"type", static_cast<int>(loader.targetType(slot))},
                           {"color", loader.targetColor(slot)},
                           {"amount", loader.targetAmount(slot)},
                           {"left", board.targetLeft(slot)}});
    doc["targets"] = std::move(targets);
    doc["rows"] = board.rows();
    doc["columns"] = board.columns();
    json rows = json::array();
    for (int i = 0; i < board.rows(); ++i) {
        json row = json::array();
        for (int j = 0; j < board.columns(); ++j) {
            const Node& n = *board.GetNode(i, j);
            json cell;
            cell["tile"] = static_cast<int>(n.tile.type);
            cell["waffle"] = static_cast<int>(n.waffle.type);
            cell["cage"] = static_cast<int>(n.cage.type);
            // The key is written in either case: null marks a cell without a piece.
            if (n.item) cell["item"] = std::string(itemFileName(n.item->type));
            else cell["item"] = nullptr;
            row.push_back(std::move(cell));
        }
        rows.push_back(std::move(row));
    }
    doc["board"] = std::move(rows);
    return doc.dump();
}

std::string boardStateText(Board& board, int level, std::uint64_t seed) {
    const LevelLoader& loader = board.levelLoader();
    std::string out = "level " + std::to_string(level) + ", seed " + std::to_string(seed) + ": " +
                      std::string(gameStateName(board.state)) + ", " + std::to_string(board.moveLeft) +
                      " moves left, score " + std::to_string(board.score) + ", " + std::to_string(board.star) +
                      " stars" +
                      (board.levelEnd == LevelEnd::Won ? ": won" : board.levelEnd == LevelEnd::Lost ? ": lost" : "") + "\n";
    for (int slot = 1; slot <= 4; ++slot) {
        // The printed number stays the slot's own: with slot 2 empty, the lines read target 1,
        // target 3.
        if (loader.targetType(slot) == TARGET_TYPE::NONE) continue;
        out += "target " + std::to_string(slot) + ": type " + std::to_string(static_cast<int>(loader.targetType(slot))) +
               ", colour " + std::to_string(loader.targetColor(slot)) + ", " + std::to_string(board.targetLeft(slot)) +
               " of " + std::to_string(loader.targetAmount(slot)) + " left\n";
    }
    for (int i = 0; i < board.rows(); ++i) {
        for (int j = 0; j < board.columns(); ++j) {
            const Node& n = *board.GetNode(i, j);
            out += j ? " " : "  ";
            // An empty cell shows "-" when it could hold a piece and "#" when it could not.
            out += n.item ? std::string(itemFileName(n.item->type)) : n.CanStoreItem() ? "-" : "#";
        }
        out += "\n";
    }
    return out;
}

}  // namespace cc
