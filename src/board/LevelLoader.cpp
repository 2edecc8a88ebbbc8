/*
 * Turns level text into the current level description and answers queries against it. A load goes
 * from the resource store through readLevelFile into temporaries, which replace the live
 * description and the tile names together once no error came back. Layer codes are then resolved
 * through those names, so a lookup is meaningful only after a load or useParsedLevel. Random draws
 * read the description's kind and weight lists and keep running totals between calls.
 */
#include "board/LevelLoader.h"

#include "board/LevelFileReader.h"
#include "game/Game.h"

namespace cc {

// Slots run from 1 to 4; any other number also lands on slot 4, so callers must keep to the range.
// The result is a reference, which lets Clear write through it.
TARGET_TYPE& LevelDescription::targetType(int slot) {
    switch (slot) {
        case 1: return target1Type;
        case 2: return target2Type;
        case 3: return target3Type;
        default: return target4Type;
    }
}
int& LevelDescription::targetAmount(int slot) {
    switch (slot) {
        case 1: return target1Amount;
        case 2: return target2Amount;
        case 3: return target3Amount;
        default: return target4Amount;
    }
}
int& LevelDescription::targetColor(int slot) {
    switch (slot) {
        case 1: return target1Color;
        case 2: return target2Color;
        case 3: return target3Color;
        default: return target4Color;
    }
}

// "a/b/tile_1.9.png" gives "tile_1": the directory goes first, so a dot in a folder name cannot
// cut the result short.
std::string tileNameOfImage(std::string_view image) {
    if (const auto slash = image.rfind('/'); slash != std::string_view::npos) image.remove_prefix(slash + 1);
    if (const auto dot = image.find('.'); dot != std::string_view::npos) image = image.substr(0, dot);
    return std::string(image);
}

LevelLoadResult LevelLoader::LoadLevel(bool debug) {
    // The change to `level` outlasts the call, even when the read below fails.
    if (debug) level = 999;
    const std::string path = "Levels/" + std::to_string(level);
    const auto text = game_.resources.store().readText(ResourceKind::Text, path);
    if (!text) {
        game_.log().write("Can not load level data");
        return {false, path + ": Can not load level data"};
    }
    return LoadLevelText(*text, path);
}

LevelLoadResult LevelLoader::LoadLevelText(std::string_view text, std::string_view source) {
    // Parse into a fresh description; commit only a sound file.
    LevelDescription parsed;
    // Starts from the known names, so ids read earlier keep theirs, while a failed parse spoils
    // just this copy.
    auto tentativeNames = names;
    std::string error = readLevelFile(text, source, tentativeNames, parsed);
    if (!error.empty()) {
        game_.log().write(error);
        return {false, std::move(error)};
    }
    // The cast assigns the base part alone; `level`, the game reference and the draw tables stay.
    // The tables notice changed lists at the next draw.
    static_cast<LevelDescription&>(*this) = std::move(parsed);
    names = std::move(tentativeNames);
    return {true, {}};
}

void LevelLoader::useParsedLevel(const LevelDescription& parsed, const std::map<std::string, std::string>& tileNames) {
    static_cast<LevelDescription&>(*this) = parsed;
    names = tileNames;
}

void LevelLoader::Clear() {
    tileLayerData.clear();
    waffleLayerData.clear();
    itemLayerData.clear();
    cageLayerData.clear();
    usingCookies.clear();
    usingColors.clear();
    cookieWeight.clear();
    usingGingerbreads.clear();
    gingerbreadWeight.clear();
    gingerbreadMarkers.clear();
    collectibleCollectColumnMarkers.clear();
    collectibleCollectNodeMarkers.clear();
    collectibleGenerateMarkers.clear();
    maxGingerbread = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        targetType(slot) = TARGET_TYPE::NONE;
        targetAmount(slot) = 0;
        targetColor(slot) = 0;
    }
    collectibleMaxOnBoard = 0;
    marshmallowMoreThanTarget = 0;
}

// Layer values are one higher than tile ids, so 5 looks up "4". The pointer refers into `names`
// and must not be kept across a load.
const std::string* LevelLoader::tileName(int key) const {
    if (key <= 0) return nullptr;
    auto it = names.find(std::to_string(key - 1));
    return it == names.end() ? nullptr : &it->second;
}

TILE_TYPE LevelLoader::DataToTileType(int key) const {
    const std::string* n = tileName(key);
    return n ? tileTypeFromFileName(*n) : TILE_TYPE::NONE;
}
WAFFLE_TYPE LevelLoader::DataToWaffleType(int key) const {
    const std::string* n = tileName(key);
    return n ? waffleTypeFromFileName(*n) : WAFFLE_TYPE::NONE;
}
ITEM_TYPE LevelLoader::DataToItemType(int key) const {
    const std::string* n = tileName(key);
    return n ? itemTypeFromFileName(*n) : ITEM_TYPE::NONE;
}
CAGE_TYPE LevelLoader::DataToCageType(int key) const {
    const std::string* n = tileName(key);
    return n ? cageTypeFromFileName(*n) : CAGE_TYPE::NONE;
}

TARGET_TYPE LevelLoader::DataToTargetType(int data) {
    return data >= 1 && data <= 13 ? static_cast<TARGET_TYPE>(data) : TARGET_TYPE::NONE;
}

namespace {
// A uniform draw from the pool in which entry i of `kinds` appears weights[i] times (only the
// kinds `admit` accepts count), without building the pool: the first entry whose running total
// passes the drawn number, which is where subtracting the counts in turn would stop.
ITEM_TYPE weightedDraw(Random& random, const std::vector<ITEM_TYPE>& kinds, const std::vector<int>& weights,
                       bool (*admit)(ITEM_TYPE), LevelLoader::DrawTable& table) {
    // `admit` is not compared, so a table must always be used with the same filter; cookies and
    // gingerbreads each have their own.
    if (!table.built || table.kinds != kinds || table.weights != weights) {
        table.kinds = kinds;
        table.weights = weights;
        table.ends.clear();
        long long total = 0;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            // An entry that is refused, lacks a weight or has none above zero adds nothing, but
            // its total is still stored to keep `ends` aligned with `kinds`.
            if (admit(kinds[i]) && i < weights.size() && weights[i] > 0) total += weights[i];
            table.ends.push_back(total);
        }
        table.built = true;
    }
    const long long pool = table.ends.empty() ? 0 : table.ends.back();
    if (pool <= 0) return ITEM_TYPE::NONE;  // no colour in use with a weight: a sound file never gets here
    const long long at = random.range(0, static_cast<int>(pool));
    // Weights 3, 0, 2 give totals 3, 3, 5: a draw of 2 picks the first entry and 3 picks the
    // third, since the strict comparison passes over zero-width entries.
    for (std::size_t i = 0; i < table.ends.size(); ++i)
        if (at < table.ends[i]) return kinds[i];
    return ITEM_TYPE::NONE;
}
}  // namespace

ITEM_TYPE LevelLoader::RandomCookie() {
    return weightedDraw(game_.random, usingCookies, cookieWeight, [](ITEM_TYPE t) { return IsCookieType(t); },
                        cookieDraw_);
}

ITEM_TYPE LevelLoader::RandomGingerbread() {
    return weightedDraw(game_.random, usingGingerbreads, gingerbreadWeight,
                        [](ITEM_TYPE t) { return IsGingerbreadType(t); }, gingerbreadDraw_);
}

}  // namespace cc
