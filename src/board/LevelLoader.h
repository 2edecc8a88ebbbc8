#pragma once
// LevelLoader: the one description of the current level (a Game controller, game.levelLoader()).
// It reads the level file "Levels/<level>" into the description and draws random cookie colours
// and gingerbread kinds from the level's weights with the game's seeded random source.
//
// A file is parsed into a fresh description and committed only when all of it is sound, so a
// broken file never reaches a board and the previous level's description stays as it was.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/LevelDescription.h"

namespace cc {

class Game;

// The outcome of a load: ok, or one line naming the file, the key or layer and what is wrong.
struct LevelLoadResult {
    bool ok = false;
    std::string error;
    explicit operator bool() const { return ok; }
};

class LevelLoader : public LevelDescription {
public:
    explicit LevelLoader(Game& game) : game_(game) {}

    int level = 0;                            // the level to load, or loaded
    std::map<std::string, std::string> names; // tile-set id -> tile name; only grows

    // Loads "Levels/<level>" (with `debug`: the test level 999). A missing file logs
    // "Can not load level data" and changes nothing; a broken one logs its error and changes
    // nothing but `level`.
    LevelLoadResult LoadLevel(bool debug);
    // Loads a level file's text as LoadLevel does; `source` names it in messages.
    LevelLoadResult LoadLevelText(std::string_view text, std::string_view source);
    // Takes a description that readLevelFile found sound, with the tile names it read, as a
    // fresh loader's LoadLevelText of that file would (the names are replaced, not merged): the
    // playtest bot parses a level once and shares it read-only across its playouts.
    void useParsedLevel(const LevelDescription& parsed, const std::map<std::string, std::string>& tileNames);
    // Empties the layers and lists and zeroes the counts and targets (size, moves, stars, text,
    // cake and names stay).
    void Clear();

    // Layer values to codes: 0 is NONE; v names tile id v - 1.
    TILE_TYPE DataToTileType(int key) const;
    WAFFLE_TYPE DataToWaffleType(int key) const;
    ITEM_TYPE DataToItemType(int key) const;
    CAGE_TYPE DataToCageType(int key) const;
    static TARGET_TYPE DataToTargetType(int data);

    // Weighted draws from the level's colours in use.
    ITEM_TYPE RandomCookie();
    int RandomColor() { return ColorOfType(RandomCookie()); }
    ITEM_TYPE RandomGingerbread();

    // The pool of a weighted draw, worked out once for the lists it was made from: a new piece
    // draws its colour at every refill, and summing the weights each time was a good part of
    // its making. The lists are public and may change, so each draw checks they are the same.
    struct DrawTable {
        std::vector<ITEM_TYPE> kinds;
        std::vector<int> weights;
        std::vector<long long> ends;  // running total of the counted weights, by entry
        bool built = false;
    };

private:
    const std::string* tileName(int key) const;
    Game& game_;
    DrawTable cookieDraw_, gingerbreadDraw_;
};

// The tile name of a tile-set image path: the last part after "/", cut at its first ".".
std::string tileNameOfImage(std::string_view image);

}  // namespace cc
