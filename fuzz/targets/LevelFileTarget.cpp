// A level file through the level loader. A broken file must leave the description as it was
// and say why; a sound one must describe a board the game can build (a sane size, four layers of
// one entry per cell) and must feed the draws of new pieces only kinds it puts in use.

#include <algorithm>
#include <charconv>
#include <memory>

#include "FuzzHarness.h"
#include "FuzzTargets.h"
#include "board/LevelFileReader.h"
#include "board/LevelLoader.h"
#include "game/Game.h"

namespace cc::fuzz {

namespace {

constexpr std::string_view kTarget = "level_file";

using Harness = QuietGame;

Harness& harness() {
    static Harness h;  // one per process: libFuzzer calls the target millions of times
    return h;
}

template <class T>
bool contains(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

int fuzzLevelFile(const std::uint8_t* data, std::size_t size) {
    Game& game = *harness().game;
    LevelLoader loader(game);  // fresh: its tile names only grow
    const LevelLoadResult result = loader.LoadLevelText(text(data, size), "Levels/fuzz");
    if (!result) {
        check(!result.error.empty(), kTarget, "a refused level file gave no reason");
        check(loader.column == 0 && loader.row == 0 && loader.tileLayerData.empty() && loader.names.empty(), kTarget,
              "a refused level file changed the level description");
        return 0;
    }

    check(loader.column >= 1 && loader.row >= 1 && loader.column <= kMaxBoardSide && loader.row <= kMaxBoardSide,
          kTarget, "an accepted level has a board size no board can have");
    const std::size_t cells = std::size_t(loader.column) * std::size_t(loader.row);
    check(loader.tileLayerData.size() == cells && loader.waffleLayerData.size() == cells &&
              loader.itemLayerData.size() == cells && loader.cageLayerData.size() == cells,
          kTarget, "an accepted level has a layer without exactly one entry per cell");
    check(loader.usingCookies.size() == loader.usingColors.size(), kTarget,
          "colours in use and cookies in use differ in number");

    for (int i = 0; i < 16; ++i) {
        const ITEM_TYPE cookie = loader.RandomCookie();
        check(contains(loader.usingCookies, cookie), kTarget, "a new piece was drawn of a kind the level does not use");
        const int colour = loader.RandomColor();
        check(contains(loader.usingColors, colour), kTarget, "a colour was drawn that the level does not use");
        const ITEM_TYPE ginger = loader.RandomGingerbread();
        check(ginger == ITEM_TYPE::NONE || contains(loader.usingGingerbreads, ginger), kTarget,
              "a gingerbread was drawn of a kind the level does not use");
    }
    // The codes of every tile id the file names, as the board asks for them.
    for (const auto& [id, name] : loader.names) {
        int n = 0;
        const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), n);
        if (ec != std::errc() || end != id.data() + id.size() || n < 0 || n == INT32_MAX) continue;
        loader.DataToTileType(n + 1);
        loader.DataToWaffleType(n + 1);
        loader.DataToItemType(n + 1);
        loader.DataToCageType(n + 1);
    }
    for (int slot = 1; slot <= 4; ++slot) LevelLoader::DataToTargetType(static_cast<int>(loader.targetType(slot)));
    return 0;
}

}  // namespace cc::fuzz
