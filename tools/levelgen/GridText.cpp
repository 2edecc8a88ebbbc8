/*
 * Turns rows of text into the tiles, pieces, waffles and cages of a LevelSpec that already has its
 * size. Floors, waffles and cages go through drawChars, one character per cell; pieces are split
 * at spaces and looked up by pieceOfToken. Floors come before pieces, since drawPieces checks each
 * piece against the squares. A draw that fails part way leaves the rows before the error written.
 */
#include "GridText.h"

#include <sstream>

namespace cc::levels {

namespace {

// Gives 1 to 6, the numbers the colour helpers and the itemType offsets below count from; 0 means
// no colour, so callers can test the result as a condition.
int colourOfLetter(char c) {
    switch (c) {
        case 'b': return 1;
        case 'g': return 2;
        case 'o': return 3;
        case 'p': return 4;
        case 'r': return 5;
        case 'y': return 6;
        default: return 0;
    }
}

bool sized(const LevelSpec& l, const std::vector<std::string>& rows, std::string& error) {
    if (static_cast<int>(rows.size()) == l.height) return true;
    error = "level " + std::to_string(l.number) + ": the picture has " + std::to_string(rows.size()) +
            " rows, the board " + std::to_string(l.height);
    return false;
}

// Hands put the board index and the character of each cell. A row's width is checked before its
// cells are read, so a short row is not indexed past its end.
template <class Put>
bool drawChars(LevelSpec& l, const std::vector<std::string>& rows, std::string& error, Put put) {
    if (!sized(l, rows, error)) return false;
    for (int i = 0; i < l.height; ++i) {
        const std::string& row = rows[static_cast<std::size_t>(i)];
        if (static_cast<int>(row.size()) != l.width) {
            error = "level " + std::to_string(l.number) + " row " + std::to_string(i) + ": " + std::to_string(row.size()) +
                    " cells, the board is " + std::to_string(l.width) + " wide";
            return false;
        }
        for (int j = 0; j < l.width; ++j) put(static_cast<std::size_t>(l.order(i, j)), row[static_cast<std::size_t>(j)]);
    }
    return true;
}

}  // namespace

ITEM_TYPE pieceOfToken(const std::string& t, bool& ok) {
    ok = true;
    if (t == ".") return ITEM_TYPE::COOKIE_RAMDOM;
    if (t == "_") return ITEM_TYPE::NONE;
    if (t == "*") return ITEM_TYPE::COOKIE_RAINBOW;
    if (t == "M") return ITEM_TYPE::MARSHMALLOW;
    if (t == "G") return ITEM_TYPE::GINGERBREAD_RANDOM;
    if (t == "K") return ITEM_TYPE::ROCK_CANDY_RANDOM;
    // A lone "C" or "c" skips this branch and ends as unknown, as neither is a colour letter. The
    // number picks the type by offset: "C3" gives 34 + 3 = 37 and "c12" gives 53 + 12 = 65, while
    // "C0", "C7" and "c21" are refused.
    if (t.size() >= 2 && (t[0] == 'C' || t[0] == 'c')) {
        int n = 0;
        for (std::size_t k = 1; k < t.size(); ++k) {
            if (t[k] < '0' || t[k] > '9') {
                ok = false;
                return ITEM_TYPE::NONE;
            }
            n = n * 10 + (t[k] - '0');
        }
        if (t[0] == 'C' && n >= 1 && n <= 6) return itemType(34 + n);
        if (t[0] == 'c' && n >= 1 && n <= 20) return itemType(53 + n);
        ok = false;
        return ITEM_TYPE::NONE;
    }
    const int c = t.empty() ? 0 : colourOfLetter(t[0]);
    if (c && t.size() == 1) return CookieOfColor(c);
    if (c && t.size() == 2) {
        switch (t[1]) {
            case '|': return ColumnBreakerOfColor(c);
            case '-': return RowBreakerOfColor(c);
            case '+': return BombBreakerOfColor(c);
            case 'x': return XBreakerOfColor(c);
            // Red is colour 5, so "rG" gives 28 + 5 = 33 and "rK" gives 41 + 5 = 46.
            case 'G': return itemType(28 + c);
            case 'K': return itemType(41 + c);
            default: break;
        }
    }
    ok = false;
    return ITEM_TYPE::NONE;
}

bool drawFloors(LevelSpec& l, const std::vector<std::string>& rows, std::string& error) {
    if (!drawChars(l, rows, error, [&](std::size_t k, char c) {
            l.tiles[k] = c == '#' ? TILE_TYPE::NONE : c == '~' ? TILE_TYPE::PASS_THROUGH : TILE_TYPE::LIGHT_TILE;
        }))
        return false;
    l.paintChecker();
    // Holes and pass-through cells hold no piece, so whatever was there is cleared; the other
    // cells keep theirs.
    for (std::size_t k = 0; k < l.tiles.size(); ++k)
        if (l.tiles[k] == TILE_TYPE::NONE || l.tiles[k] == TILE_TYPE::PASS_THROUGH) l.items[k] = ITEM_TYPE::NONE;
    return true;
}

bool drawPieces(LevelSpec& l, const std::vector<std::string>& rows, std::string& error) {
    if (!sized(l, rows, error)) return false;
    for (int i = 0; i < l.height; ++i) {
        std::istringstream in(rows[static_cast<std::size_t>(i)]);
        std::string token;
        int j = 0;
        while (in >> token) {
            bool ok = false;
            const ITEM_TYPE t = pieceOfToken(token, ok);
            // The column is tested before the cell is used, so on a board 9 wide the tenth token
            // is refused before it gets a board index. A token that is both unknown and too many
            // is reported as unknown.
            if (!ok || j >= l.width) {
                error = "level " + std::to_string(l.number) + " row " + std::to_string(i) + ": " +
                        (ok ? "more pieces than the board is wide" : "no piece is called \"" + token + "\"");
                return false;
            }
            const auto k = static_cast<std::size_t>(l.order(i, j));
            // "_" is accepted on any cell, so a hole still takes a token and the columns after it
            // stay in line.
            if (!l.playable(i, j) && t != ITEM_TYPE::NONE) {
                error = "level " + std::to_string(l.number) + " row " + std::to_string(i) + " column " + std::to_string(j) +
                        ": a piece on a cell without a square";
                return false;
            }
            l.items[k] = t;
            ++j;
        }
        if (j != l.width) {
            error = "level " + std::to_string(l.number) + " row " + std::to_string(i) + ": " + std::to_string(j) +
                    " pieces, the board is " + std::to_string(l.width) + " wide";
            return false;
        }
    }
    return true;
}

bool drawWaffles(LevelSpec& l, const std::vector<std::string>& rows, std::string& error) {
    return drawChars(l, rows, error, [&](std::size_t k, char c) {
        // '2' - '0' is 2, the enum value stored; any character outside '1' to '3' clears the cell,
        // so a redraw leaves nothing of the old picture.
        l.waffles[k] = c >= '1' && c <= '3' ? static_cast<WAFFLE_TYPE>(c - '0') : WAFFLE_TYPE::NONE;
    });
}

bool drawCages(LevelSpec& l, const std::vector<std::string>& rows, std::string& error) {
    return drawChars(l, rows, error, [&](std::size_t k, char c) { l.cages[k] = c == 'x' ? CAGE_TYPE::CAGE_1 : CAGE_TYPE::NONE; });
}

}  // namespace cc::levels
